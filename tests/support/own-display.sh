#!/bin/sh
# Runs a command on an X server of its own, which it starts and stops:
#   own-display.sh COMMAND [ARGUMENT ...]
# The screen is 1024 x 768 unless DELVORA_SCREEN names another ("1280x800x24").
# The server picks a free display number itself (-displayfd), so that any
# number of these start at once without racing for one, and it asks for no
# authorization, so that a test may run a program there as another user.
set -u
here=$(mktemp -d "${TMPDIR:-/tmp}/delvora-display.XXXXXX")
# True while the server runs (a zombie has ended, though kill -0 still reaches it).
serving() { [ -d "/proc/$server" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$server/status" 2>/dev/null; }
# A server that has not stopped a minute (DELVORA_DISPLAY_STOP_SECONDS) after
# SIGTERM is stuck: it is killed, and says where it was, rather than hold up
# whatever waits for this script.
stop_tenths=$((${DELVORA_DISPLAY_STOP_SECONDS:-60} * 10))
cleanup() {
    if [ -n "${server:-}" ] && kill "$server" 2>/dev/null; then
        i=0
        while serving && [ $i -lt $stop_tenths ]; do
            i=$((i + 1))
            sleep 0.1
        done
        if serving; then
            echo "own-display: Xvfb $server did not stop ${DELVORA_DISPLAY_STOP_SECONDS:-60} s after SIGTERM (waiting in" \
                "$(cat "/proc/$server/wchan" 2>/dev/null)); killed" >&2
            kill -KILL "$server" 2>/dev/null
        fi
        wait "$server" 2>/dev/null
    fi
    rm -rf "$here"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
Xvfb -displayfd 3 -screen 0 "${DELVORA_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$here/display" 2>"$here/xvfb.txt" &
server=$!
# The number is written once the server accepts clients.
i=0
until grep -q '^[0-9][0-9]*$' "$here/display" 2>/dev/null; do
    if ! kill -0 "$server" 2>/dev/null || [ $i -ge 600 ]; then
        echo "own-display: Xvfb did not start:" >&2
        cat "$here/xvfb.txt" >&2
        exit 3
    fi
    i=$((i + 1))
    sleep 0.1
done
DISPLAY=":$(cat "$here/display")"
export DISPLAY
unset XAUTHORITY
"$@"
