#!/usr/bin/env bash
# Drives the calculator's terminal form in tmux, as a user would: keys typed
# with send-keys, the screen read back with capture-pane.
#   tests/terminal_check.sh PROGRAM
# Each case runs the program in a session of its own, under a shell that,
# once the program ends, prints its exit status and the terminal's modes, so
# that leaving can be checked too. Exits 77 (skipped) when tmux is missing.
set -uo pipefail

program=$(realpath "$1")
command -v tmux >/dev/null || { echo "terminal_check: tmux is missing, skipped"; exit 77; }

socket="corvello-check-$$"
tm() { tmux -L "$socket" -f /dev/null -u "$@"; }
trap 'tm kill-server 2>/dev/null || true' EXIT
# A session that outlives the cases keeps the server up: a server left with no
# session exits on its own, and a case started while it does so would find no
# server.
tm new-session -d -s keeper "sleep 86400"
failures=0
TIMEOUT_S=10

screen() { tm capture-pane -p -J -t "$1"; }

# wait_for SESSION REGEX: polls the screen until a line matches, for at most
# TIMEOUT_S seconds; false when none did.
wait_for() {
    local deadline=$((SECONDS + TIMEOUT_S))
    while ((SECONDS < deadline)); do
        screen "$1" | LC_ALL=C.UTF-8 grep -Eq -- "$2" && return 0
        sleep 0.05
    done
    return 1
}

# expect SESSION REGEX...: each must show up on a line of the screen.
expect() {
    local session=$1 pattern
    shift
    for pattern in "$@"; do
        if ! wait_for "$session" "$pattern"; then
            echo "FAIL [$session]: no line matches /$pattern/ on the screen:"
            screen "$session" | sed 's/^/    | /'
            failures=$((failures + 1))
            return 1
        fi
    done
}

# expect_gone SESSION REGEX: polls until no line matches.
expect_gone() {
    local deadline=$((SECONDS + TIMEOUT_S))
    while ((SECONDS < deadline)); do
        screen "$1" | LC_ALL=C.UTF-8 grep -Eq -- "$2" || return 0
        sleep 0.05
    done
    echo "FAIL [$1]: a line still matches /$2/:"
    screen "$1" | sed 's/^/    | /'
    failures=$((failures + 1))
}

# start SESSION [VARIABLE=VALUE...]: the program in an 80x24 terminal, under
# the test's locale unless the arguments set another.
start() {
    local session=$1
    shift
    local command
    command="$(printf '%q ' env TERM=screen "$@" "$program"); echo \"exit status \$?\"; stty -a; sleep 600"
    tm new-session -d -s "$session" -x 80 -y 24 "$command"
    expect "$session" "TOTAL" || return 1
}

stop() { tm kill-session -t "$1" 2>/dev/null || true; }

keys() {
    local session=$1
    shift
    tm send-keys -t "$session" "$@"
}

# The terminal handed back: the program's status, the normal screen and the
# line discipline's canonical mode with echo.
expect_left_with() {
    local session=$1 status=$2
    expect "$session" "^exit status $status\$" || return
    expect "$session" "(^| )icanon( |$)" "(^| )echo( |$)"
    local alternate
    alternate=$(tm display-message -p -t "$session" '#{alternate_on}')
    if [[ "$alternate" != 0 ]]; then
        echo "FAIL [$session]: still on the alternate screen"
        failures=$((failures + 1))
    fi
}

echo "== typing 116 and picking IVA 16 shows BASE 100,00 and IVA 16,00"
start breakdown && {
    keys breakdown 116 Tab 16
    expect breakdown "BASE +100,00" "\+ IVA +16. +16,00" "\+ RE .* 0,00" "- IRPF .* 0,00" "TOTAL +116"
}
stop breakdown

# The keys hold whatever items the lists have and whichever of the two list
# styles they take: "0" comes first in any sorted list of rates, and typing a
# rate picks it from a plain list or types it into one with an edit field.
echo "== a rate change alone recomputes; arrows and typing pick the rates"
start rates && {
    keys rates Tab Down
    expect rates "BASE +0,00" "\+ IVA +0. +0,00" "\+ RE .* 0,00" "- IRPF .* 0,00"
    keys rates BTab 100
    expect rates "BASE +100,00"
    keys rates Tab 16
    expect rates "BASE +86,21" "\+ IVA +16. +13,79"
    keys rates Tab 4 Tab 15
    expect rates "BASE +95,24" "\+ IVA +16. +15,24" "\+ RE +4. +3,81" "- IRPF +15. +-14,29"
    keys rates BTab BTab Up Up Up Up Up Up Up Up
    expect rates "BASE +112,36" "\+ IVA +0. +0,00" "\+ RE +4. +4,49" "- IRPF +15. +-16,85"
    keys rates Down
    expect_gone rates "\+ IVA +0. "
    keys rates Up
    expect rates "BASE +112,36" "\+ IVA +0. +0,00"
}
stop rates

echo "== the help, in the terminal's encoding, and the About box"
start help && {
    keys help "?"
    expect help "Introduzca el importe total de un recibo factura\." "Obtendrá la base y el desglose\."
    keys help Escape
    expect_gone help "Obtendr"
    expect help "TOTAL"
    keys help F1
    expect help "Elija el tipo de IVA, RE y/o IRPF\."
    keys help Enter F2
    expect help "Acerca de Morvane" "Morvane 1\.0" "Autor: +Lucía Ferrer"
    # A key that comes with the Escape would make it Alt+key, as a terminal
    # sends Alt: a person's next key comes later.
    keys help Escape
    expect_gone help "Autor:"
    keys help 7
    expect help "TOTAL +7\b"
}
stop help
start ascii LC_ALL=C && {
    keys ascii F1
    expect ascii "Obtendra la base y el desglose\."
}
stop ascii

# press SESSION KEY...: tmux key names, or "hex:" and the bytes in hex
# ("hex:1b4f71"), sent as raw bytes.
press() {
    local session=$1 key
    shift
    for key in "$@"; do
        if [[ $key == hex:* ]]; then
            local hex=${key#hex:}
            # shellcheck disable=SC2046
            tm send-keys -t "$session" -H $(sed 's/../& /g' <<<"$hex")
        else
            tm send-keys -t "$session" "$key"
        fi
    done
}

# odd_keys NAME 'VARIABLE=VALUE...' 'KEYS' 'MORE KEYS' REGEX...: with 116 in
# the total and IVA 16, KEYS change nothing that shows or leave; MORE KEYS
# then show the form still answering, with each REGEX on the screen.
odd_keys() {
    local session=$1 environment=$2 odd=$3 more=$4
    shift 4
    # shellcheck disable=SC2086
    start "$session" $environment && {
        keys "$session" Tab 16 Tab Tab Tab 116
        expect "$session" "BASE +100,00" "\+ IVA +16. +16,00"
        # shellcheck disable=SC2086
        press "$session" $odd
        sleep 0.2
        expect "$session" "TOTAL +116\b" "BASE +100,00" "\+ IVA +16. +16,00"
        # shellcheck disable=SC2086
        press "$session" $more
        expect "$session" "$@"
    }
    stop "$session"
}

echo "== keys the form cannot decode or does not know change nothing and do not leave"
odd_keys stray-byte "" "hex:f1 hex:80 hex:ff" 2 "TOTAL +1162\b" "BASE +1\.001,72"
odd_keys enye-in-c "LC_ALL=C" "ñ €" 2 "TOTAL +1162\b" "BASE +1\.001,72"
odd_keys alt "" "M-x M-5 M-Space M-ñ" 2 "TOTAL +1162\b" "BASE +1\.001,72"
odd_keys unknown-sequences "" "hex:1b5b313b3541 hex:1b5b39397e hex:1b4f" 2 \
    "TOTAL +1162\b" "BASE +1\.001,72"
odd_keys vt100-keys "TERM=vt100" "PPage NPage IC DC F5 F12" 2 "TOTAL +1162\b" "BASE +1\.001,72"

echo "== the keypad types digits and its decimal key, in either keypad mode"
odd_keys keypad "" "" "KP1 hex:1b4f71 hex:1b4f6e hex:1b4f75" "TOTAL +11611\.5\b" \
    "BASE +10\.009,91"

echo "== Home, End and Shift+Tab where the terminal's description lacks them"
# Home and End move the total's cursor: 2 goes before 116, and 9 after it.
odd_keys vt100-home-end "TERM=vt100" "" "Home 2 End 9" "TOTAL +21169\b" "BASE +18\.249,14"
odd_keys vt100-shift-tab "TERM=vt100" "" "BTab BTab BTab 4" "\+ IVA +4. +4,46" \
    "BASE +111,54"

echo "== a terminal that cannot move the cursor is refused with a message"
tm new-session -d -s dumb -x 80 -y 24 \
    "$(printf '%q ' env TERM=dumb LC_ALL=C.UTF-8 "$program"); echo \"exit status \$?\"; sleep 600"
expect dumb "no puede mover el cursor" "^exit status 1$"
stop dumb

echo "== a total too long for its field, and a terminal too small"
start long && {
    keys long "$(printf '9%.0s' {1..400})"
    # Beyond the currency's range the total reads as zero; the field shows
    # the end of what was typed, inside the frame.
    expect long "TOTAL +…9{15} +│$" "BASE +0,00 +│$"
    tm resize-window -t long -x 30 -y 10
    expect long "El terminal es demasiado"
    tm resize-window -t long -x 80 -y 24
    expect long "TOTAL +…9+ +│"
}
stop long

echo "== Escape, Enter and Ctrl+C leave with status 0 and the terminal restored"
for key in Escape Enter C-c; do
    session="leave-$key"
    start "$session" && {
        keys "$session" 12 Tab Down
        expect "$session" "BASE +12,00"
        keys "$session" "$key"
        expect_left_with "$session" 0
    }
    stop "$session"
done

echo "== SIGTERM restores the terminal before the program ends"
start term && {
    shell=$(tm display-message -p -t term '#{pane_pid}')
    child=$(cat "/proc/$shell/task/$shell/children" 2>/dev/null | awk '{print $1}')
    if [[ -z "$child" ]]; then
        echo "FAIL [term]: the program's process was not found"
        failures=$((failures + 1))
    else
        kill -TERM "$child"
        expect_left_with term 143
    fi
}
stop term

# Under the sanitizers (MONEDA_CHECK_SANITIZER=1), the sanitizer's own SIGSEGV
# handler must still run once the form has restored the terminal.
if [[ ${MONEDA_CHECK_SANITIZER:-0} == 1 ]]; then
    echo "== SIGSEGV restores the terminal and leaves the sanitizer's report"
    log_dir=$(mktemp -d)
    start segv "ASAN_OPTIONS=detect_leaks=0:log_path=$log_dir/asan" && {
        shell=$(tm display-message -p -t segv '#{pane_pid}')
        child=$(cat "/proc/$shell/task/$shell/children" 2>/dev/null | awk '{print $1}')
        kill -SEGV "$child"
        expect_left_with segv 1
        if ! grep -qs "AddressSanitizer: SEGV" "$log_dir"/asan.*; then
            echo "FAIL [segv]: no sanitizer report in $log_dir"
            failures=$((failures + 1))
        fi
    }
    stop segv
    rm -rf "$log_dir"
fi

if ((failures > 0)); then
    echo "terminal_check: $failures failed"
    exit 1
fi
echo "terminal_check: all passed"
