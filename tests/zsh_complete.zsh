# What zsh's completion offers at the end of a command line, one a line,
# sorted: the line is typed into an interactive zsh on a pseudo-terminal
# (zpty) and completed with Tab, with compadd wrapped to print each match it
# adds.
#   zsh -f tests/zsh_complete.zsh FOLDER_OF_COMPLETIONS 'moneda desglose --iva '
zmodload zsh/zpty
zpty shell zsh -f -i
zpty -w shell "PROMPT='' RPROMPT=''"
zpty -w shell "fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w shell 'compadd() {
    if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
    local -a hits; local hit
    builtin compadd -A hits "$@"
    for hit in $hits; do print -r -- "<<$hit>>"; done
}'
zpty -w shell "print -r -- READY"
zpty -r shell line '*READY*'   # the command echoed
zpty -r shell line '*READY*'   # its output
zpty -w -n shell "$2"$'\t'
sleep 1
output=""
while zpty -r -t shell chunk; do output+=$chunk; done
zpty -d shell
print -r -- $output | grep -o '<<[^>]*>>' | sed 's/^<<//; s/>>$//' | sort -u
