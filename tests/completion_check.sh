#!/usr/bin/env bash
# The shell completions of moneda, driven as each shell drives them.
#   tests/completion_check.sh MONEDA COMPLETIONS_FOLDER
# bash: the completion function is called with COMP_WORDS, COMP_CWORD,
# COMP_LINE and COMP_POINT set as bash sets them, and its COMPREPLY read.
# fish: `complete -C` completes a command line. zsh: a line typed with Tab
# into an interactive zsh (tests/zsh_complete.zsh).
# Then what bash offers is held against what `moneda --help` and each
# subcommand's --help list, so a new subcommand or option cannot be missed.
set -uo pipefail
moneda=$1
folder=$2
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# shellcheck source=/dev/null
source "$folder/moneda.bash"

# bash_offers LINE: what the completion offers at the end of LINE, sorted, one
# a line. LINE is split at blanks, and at "=" as bash's COMP_WORDBREAKS does;
# a LINE ending in a blank completes an empty word.
bash_offers() {
    local line=$1
    local spaced=${line//=/ = }
    read -ra COMP_WORDS <<<"$spaced"
    [[ $spaced == *" " || ${#COMP_WORDS[@]} -eq 0 ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _moneda moneda "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# expect_bash LINE WORDS...: exactly WORDS are offered (none when WORDS is empty).
expect_bash() {
    local line=$1
    shift
    local got want
    got=$(bash_offers "$line" | grep -v '^$')
    want=$(printf '%s\n' "$@" | sort | grep -v '^$')
    [[ $got == "$want" ]] || fail "bash, \"$line\": offered [${got//$'\n'/ }], wanted [${want//$'\n'/ }]"
}

echo "== bash"
expect_bash "moneda " ccc cif desglose fecha iban importe leer letras nie nif nss texto
expect_bash "moneda i" iban importe
expect_bash "moneda --" --help --json --version
expect_bash "moneda --json c" ccc cif
expect_bash "moneda desglose --" --base --cuadrar --help --iva --irpf --re
expect_bash "moneda desglose --i" --iva --irpf
expect_bash "moneda desglose --iva " 0 10 16 21 4 7
expect_bash "moneda desglose --iva 2" 21
expect_bash "moneda desglose --iva=" 0 10 16 21 4 7
expect_bash "moneda desglose --iva=1" 10 16
expect_bash "moneda desglose 116 --re 1" 1 1,4 1,75
expect_bash "moneda --json desglose --irpf " 0 15 18 19 7
expect_bash "moneda letras --genero " aislado femenino masculino
expect_bash "moneda letras 21 --genero f" femenino
expect_bash "moneda letras --caso m" mayusculas minusculas
expect_bash "moneda texto --" --euros --help --pesetas
expect_bash "moneda cif --" --help
# A value is for the user to type: nothing offered, not even file names.
expect_bash "moneda importe "
expect_bash "moneda desglose --iva 21 "

echo "== against moneda --help"
# The subcommands are the "Subcomandos" section's first words; the options,
# each option line's long names.
section() { sed -n "/^$1:/,/^\$/p" | tail -n +2; }
listed=$("$moneda" --help | section Subcomandos | awk 'NF {print $1}' | sort)
offered=$(bash_offers "moneda " | sort)
[[ $listed == "$offered" ]] || fail "moneda --help lists [${listed//$'\n'/ }], bash offers [${offered//$'\n'/ }]"
options=$("$moneda" --help | section Opciones | grep -oE '^ +(-[a-z],)?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort)
offered=$(bash_offers "moneda --" | sort)
[[ $options == "$offered" ]] || fail "moneda --help has [${options//$'\n'/ }], bash offers [${offered//$'\n'/ }]"
for subcommand in $listed; do
    options=$("$moneda" "$subcommand" --help | section Opciones | grep -oE '^ +(-[a-z],)?--[a-z-]+' |
        grep -oE -- '--[a-z-]+' | sort)
    offered=$(bash_offers "moneda $subcommand --" | sort)
    [[ $options == "$offered" ]] ||
        fail "moneda $subcommand --help has [${options//$'\n'/ }], bash offers [${offered//$'\n'/ }]"
done

if command -v fish >/dev/null; then
    echo "== fish"
    fish_offers() {
        fish --no-config -c "source '$folder/moneda.fish'; complete -C '$1'" | cut -f1 | sort
    }
    expect_fish() {
        local line=$1
        shift
        local got want
        got=$(fish_offers "$line")
        want=$(printf '%s\n' "$@" | sort)
        [[ $got == "$want" ]] || fail "fish, \"$line\": offered [${got//$'\n'/ }], wanted [${want//$'\n'/ }]"
    }
    expect_fish "moneda i" iban importe
    expect_fish "moneda desglose --iva " 0 10 16 21 4 7
    expect_fish "moneda desglose --c" --cuadrar
    expect_fish "moneda letras --genero " aislado femenino masculino
    expect_fish "moneda texto --e" --euros
else
    echo "fish is missing: its completion not checked"
fi

if command -v zsh >/dev/null; then
    echo "== zsh"
    expect_zsh() {
        local line=$1
        shift
        local got want
        got=$(zsh -f "$(dirname "$0")/zsh_complete.zsh" "$folder" "$line" | sort)
        want=$(printf '%s\n' "$@" | sort)
        [[ $got == "$want" ]] || fail "zsh, \"$line\": offered [${got//$'\n'/ }], wanted [${want//$'\n'/ }]"
    }
    expect_zsh "moneda i" iban importe
    expect_zsh "moneda desglose --iva " 0 10 16 21 4 7
    expect_zsh "moneda letras --caso " iniciales mayusculas minusculas
    expect_zsh "moneda texto --e" --euros
else
    echo "zsh is missing: its completion not checked"
fi

if ((failures > 0)); then
    echo "completion_check: $failures failed"
    exit 1
fi
echo "completion_check: all passed"
