# fish completion for moneda: its subcommands, each one's options, and the
# values of the options that take a known set: genders, cases and the rates
# the calculator lists.

set -l subcommands desglose letras importe fecha leer texto nif cif ccc nss nie iban

complete -c moneda -f
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -l json -d 'responde en JSON Lines'
complete -c moneda -s h -l help -d 'muestra la ayuda y termina'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -l version -d 'muestra la versión y termina'

complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a desglose -d 'base, IVA, RE e IRPF de un total (o de una base)'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a letras -d 'un número entero en palabras'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a importe -d 'un importe en euros, en letras'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a fecha -d 'una fecha AAAA-MM-DD en cifras o en letras'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a leer -d 'un importe o un número escrito en letras, en cifras'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a texto -d 'un importe en notación española; euros y pesetas'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a nif -d 'la letra del NIF de un DNI, o comprueba un NIF'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a cif -d 'comprueba un CIF y dice el tipo de entidad'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a ccc -d 'comprueba un código cuenta cliente (CCC)'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a nss -d 'comprueba un número de la Seguridad Social'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a nie -d 'comprueba un NIE'
complete -c moneda -n "not __fish_seen_subcommand_from $subcommands" -a iban -d 'comprueba un IBAN y lo escribe en grupos de cuatro'

complete -c moneda -n "__fish_seen_subcommand_from desglose" -l iva -x -a '0 4 7 10 16 21' -d 'tipo de IVA en %'
complete -c moneda -n "__fish_seen_subcommand_from desglose" -l re -x -a '0 0,5 1 1,4 1,75 4 5,2' -d 'tipo del recargo de equivalencia en %'
complete -c moneda -n "__fish_seen_subcommand_from desglose" -l irpf -x -a '0 7 15 18 19' -d 'retención de IRPF en %'
complete -c moneda -n "__fish_seen_subcommand_from desglose" -l base -d 'el valor es la base imponible'
complete -c moneda -n "__fish_seen_subcommand_from desglose" -l cuadrar -d 'la base cuyas cuotas suman el total exacto'
complete -c moneda -n "__fish_seen_subcommand_from letras" -l genero -x -a 'aislado masculino femenino' -d 'el género de las palabras'
complete -c moneda -n "__fish_seen_subcommand_from letras importe fecha" -l caso -x -a 'minusculas mayusculas iniciales' -d 'minúsculas, mayúsculas o iniciales'
complete -c moneda -n "__fish_seen_subcommand_from importe texto" -l pesetas -d 'en pesetas (166,386 el euro)'
complete -c moneda -n "__fish_seen_subcommand_from texto" -l euros -d 'de pesetas a euros'
complete -c moneda -n "__fish_seen_subcommand_from fecha" -l letras -d 'la fecha en letras'
complete -c moneda -n "__fish_seen_subcommand_from letras importe fecha" -l mayusculas -d 'todo en mayúsculas'
complete -c moneda -n "__fish_seen_subcommand_from letras importe fecha" -l compatible -d 'el texto de siempre de la biblioteca'
complete -c moneda -n "__fish_seen_subcommand_from importe leer" -l moneda -x -a 'euro peseta' -d 'las palabras de la unidad'
complete -c moneda -n "__fish_seen_subcommand_from importe leer" -l centimos -x -d 'las palabras de la centésima parte'
complete -c moneda -n "__fish_seen_subcommand_from leer" -l numero -d 'un número, sin unidad'
