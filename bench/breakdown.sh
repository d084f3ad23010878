#!/usr/bin/env bash
# What the pet's main thread wakes up for, on a private Xvfb with openbox (or the window manager E2E_WM
# names): SECONDS of a run at Tempo 3 after a few seconds of start, with the pointer still. Prints the
# requests the pet sends by type, the X events it is sent by type and by window, and the main thread's
# waits by what ended them: a timer's time (the poll's timeout), the X event reader's call
# (an event or reply arrived), or a round trip to the X server (a reply waited for).
#
#   bash bench/breakdown.sh [SECONDS]      default: 20
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FRUND_BENCH_BUILD_DIR:-$here/build-bench}"
seconds=${1:-20}

bash "$here/bench/setup.sh"
bash "$here/scripts/install-packages.sh" xtrace strace
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFRUND_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null

FRUND=$build/bin/frund
export TMPDIR=$build/tmp
mkdir -p "$TMPDIR"
source "$here/tests/e2e/lib.sh"
start_desktop

# The pet talks to the X server through xtrace, which logs every event; strace watches its main thread.
fake=$((${DISPLAY#:} + 1))
FRUND_TEMPO=3 xtrace -n -D ":$fake" -o "$E2E_TMP/x.log" -- "$FRUND" >"$PET_LOG" 2>&1 3>&- &
CLIENT_PIDS+=($!)
wait_until pgrep -f "^$FRUND" >/dev/null
pet=$(pgrep -f "^$FRUND" | head -n 1)
sleep 5
start=$(wc -l <"$E2E_TMP/x.log")
timeout "$seconds" strace -p "$pet" -e trace=poll,ppoll,futex -o "$E2E_TMP/main.log" 2>/dev/null || true
tail -n +"$start" "$E2E_TMP/x.log" >"$E2E_TMP/window.log"

echo
echo "Requests per second, by type ($seconds s):"
sed -n -E 's/^[0-9]+:<:[0-9a-f]+: *[0-9]+: [A-Za-z-]*Request\([0-9,]+\): ([A-Za-z]+).*/\1/p' "$E2E_TMP/window.log" |
    sort | uniq -c | sort -rn | head -n 12 |
    awk -v s="$seconds" '{ printf "  %6.1f  %s\n", $1 / s, $2 }'
echo
echo "X events per second, by type and window ($seconds s):"
# Atoms the log does not name are named by the X server.
sed -n -E 's/.*Event (\(generated\) )?([A-Za-z]+)\([0-9]+\).* window=(0x[0-9a-f]+)( atom=(0x[0-9a-f]+))?.*/\2 \3 \5/p' \
    "$E2E_TMP/window.log" | sort | uniq -c | sort -rn | head -n 12 |
    while read -r count type window atom; do
        name='' role=$window
        [[ -z $atom ]] || name=$(xlsatoms -range "$((atom))-$((atom))" | cut -f 2)
        for r in character panel tips bubble options; do
            window_is "$r" "$window" 2>/dev/null && role="the $r" && break
        done
        awk -v n="$count" -v s="$seconds" -v t="$type" -v w="$role" -v a="$name" \
            'BEGIN { printf "  %6.1f  %s %s %s\n", n / s, t, w, a }'
    done
echo
echo "Main-thread waits per second, by what ended them:"
awk -v s="$seconds" '
    # The main loop polls its wake-up descriptor and the timers; xcb polls the connection while writing.
    /poll\(\[\{fd=[0-9]+, events=POLLIN\}, /  && / = 0 \(Timeout\)/ && !/, 0\) = / { timer++ }
    /poll\(\[\{fd=[0-9]+, events=POLLIN\}, /  && / = 1 / && !/, 0\) = / { reader++ }
    /FUTEX_WAIT/ && / = 0$/ { trip++ }
    END {
        printf "  %6.1f  a timer fell due\n", timer / s
        printf "  %6.1f  the X event reader called (events arrived)\n", reader / s
        printf "  %6.1f  a reply was waited for\n", trip / s
    }' "$E2E_TMP/main.log"
