# bash completion for moneda: its subcommands, each one's options, and the
# values of the options that take a known set: genders, cases and the rates
# the calculator lists. Loaded by bash-completion on the first "moneda <Tab>";
# it needs none of bash-completion's helpers.

_moneda() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--iva=16": bash splits at "=", so the option is before the "=".
    if [[ $cur == = ]]; then
        cur=""
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    local values=""
    case $prev in
        --iva) values="0 4 7 10 16 21" ;;
        --re) values="0 0,5 1 1,4 1,75 4 5,2" ;;
        --irpf) values="0 7 15 18 19" ;;
        --genero) values="aislado masculino femenino" ;;
        --caso) values="minusculas mayusculas iniciales" ;;
        --moneda) values="euro peseta" ;;
    esac
    if [[ -n $values ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$values" -- "$cur")
        return
    fi

    # The subcommand is the first word that is not an option: the options
    # before it take no value.
    local subcommand="" i
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} != -* ]]; then
            subcommand=${COMP_WORDS[i]}
            break
        fi
    done

    local words
    if [[ -z $subcommand ]]; then
        if [[ $cur == -* ]]; then
            words="--json --help --version"
        else
            words="desglose letras importe fecha leer texto nif cif ccc nss nie iban"
        fi
    elif [[ $cur == -* ]]; then
        case $subcommand in
            desglose) words="--iva --re --irpf --base --cuadrar" ;;
            letras) words="--genero --caso --mayusculas --compatible" ;;
            importe) words="--pesetas --moneda --centimos --caso --mayusculas --compatible" ;;
            leer) words="--numero --moneda --centimos" ;;
            texto) words="--pesetas --euros" ;;
            fecha) words="--letras --caso --mayusculas --compatible" ;;
        esac
        words+=" --help"
    else
        # A value: an amount, a number, a date or a code, which nothing
        # can guess.
        COMPREPLY=()
        return
    fi
    mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}

complete -F _moneda moneda
