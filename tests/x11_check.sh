#!/usr/bin/env bash
# Starts the calculator in a real X server (Xvfb), waits for its window,
# checks its title and size, saves a screenshot of it and, through the
# desktop's accessibility bus (AT-SPI), checks that a screen reader finds a
# name for every control.
#   tests/x11_check.sh PROGRAM SCREENSHOT.png
# Exits 77 (skipped) when Xvfb or the X tools are missing. Without D-Bus, the
# AT-SPI bus or pyatspi only the accessibility check is skipped.
set -euo pipefail

# A session bus of our own, where the accessibility bus is started on demand;
# it ends with the script.
if [[ -z "${X11_CHECK_SESSION:-}" ]] && command -v dbus-run-session >/dev/null; then
    export X11_CHECK_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

program=$1
screenshot=$2

for tool in Xvfb xwininfo import; do
    command -v "$tool" >/dev/null || { echo "x11_check: $tool is missing, skipped"; exit 77; }
done

# A server of our own on the first free display: with -displayfd, Xvfb picks
# the number and writes it only once it accepts connections, so the program
# never races the server's start.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
server=$!
pid=""
cleanup() {
    [[ -n "$pid" ]] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -f "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [[ -s "$displayfile" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "x11_check: Xvfb did not start"; exit 1; }
    sleep 0.1
done
[[ -s "$displayfile" ]] || { echo "x11_check: Xvfb gave no display"; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
atspi=""
if [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" && -x /usr/libexec/at-spi-bus-launcher ]] &&
   /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    atspi=yes
    # The session bus started before the display was known: the accessibility
    # bus and its registry, started on demand, must reach this X server.
    dbus-update-activation-environment DISPLAY
    # No screen reader runs to switch the toolkit's bridge on: switch it on.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
"$program" &
pid=$!

# The window appears with the calculator's caption.
line=""
for _ in $(seq 100); do
    line=$(xwininfo -root -tree | grep -m1 '"Morvane"' || true)
    [[ -n "$line" ]] && break
    kill -0 "$pid" 2>/dev/null || { echo "x11_check: the program ended before its window appeared"; exit 1; }
    sleep 0.1
done
[[ -n "$line" ]] || { echo "x11_check: no window titled Morvane"; exit 1; }
window=$(awk '{print $1}' <<<"$line")
read -r width height < <(sed -E 's/.* ([0-9]+)x([0-9]+)[+-].*/\1 \2/' <<<"$line")
echo "x11_check: window $window \"Morvane\" ${width}x${height}"

# 142 x 134 dialog units: a quarter of the average character width and an
# eighth of the height of an 8-point font, between 5 and 10 pixels wide and
# 10 and 20 pixels high at the screen's resolution.
if (( width < 142 * 5 / 4 || width > 142 * 10 / 4 || height < 134 * 10 / 8 || height > 134 * 20 / 8 )); then
    echo "x11_check: unexpected size ${width}x${height}"
    exit 1
fi

sleep 0.5   # let the controls finish painting
import -window "$window" "$screenshot"
colours=$(identify -format '%k' "$screenshot")
(( colours > 8 )) || { echo "x11_check: the screenshot is blank ($colours colours)"; exit 1; }
echo "x11_check: screenshot $screenshot"

if [[ -z "$atspi" ]]; then
    echo "x11_check: no D-Bus session, AT-SPI bus or pyatspi: accessibility check skipped"
    exit 0
fi
/usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$(basename "$program")"
