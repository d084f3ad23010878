#!/usr/bin/env bash
# One desktop of the benchmark: a private Xvfb with the window manager E2E_WM, on which each round runs the
# pet at Tempo 3, oneko when installed, the naive Qt program and, with TEMPO6 set, the pet at Tempo 6. Each
# run's line of figures gets the CPU seconds the X server and the window manager spent meanwhile, and goes
# to RESULTS/NAME.
#
#   E2E_WM=openbox bash bench/rounds.sh BUILD RESULTS SECONDS ROUNDS
set -euo pipefail
export PATH=$PATH:/usr/games  # where Debian puts oneko
here="$(cd "$(dirname "$0")/.." && pwd)"
build=$1 results=$2 seconds=$3 rounds=$4

FRUND=$build/bin/frund
export TMPDIR=$build/tmp
mkdir -p "$TMPDIR" "$results"
source "$here/tests/e2e/lib.sh"
start_desktop
ticks_per_s=$(getconf CLK_TCK)

# cpu_ticks PID: the user and system time a process has spent, in clock ticks.
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$1/stat")
    read -r -a fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))
}

# run NAME TICK_MS SIZE COMMAND...: one measured run, its figures appended to RESULTS/NAME.
run() {
    local name=$1 tick=$2 size=$3 x0 wm0 line
    shift 3
    note "$name on $E2E_WM, round $round"
    # What the window manager does at first sight of a window settles before the next run starts.
    sleep 2
    x0=$(cpu_ticks "$XVFB_PID") wm0=$(cpu_ticks "$WM_PID")
    line=$("$build/watch" --seconds "$seconds" --size "$size" --tick-ms "$tick" -- "$@" 2>>"$E2E_TMP/watch.log") ||
        fail "the $name run failed: $(tail -n 5 "$E2E_TMP/watch.log")"
    line+=$(awk -v x="$(($(cpu_ticks "$XVFB_PID") - x0))" -v wm="$(($(cpu_ticks "$WM_PID") - wm0))" -v hz="$ticks_per_s" \
        'BEGIN { printf " x_cpu_s=%.2f wm_cpu_s=%.2f", x / hz, wm / hz }')
    echo "$line" >>"$results/$name"
    note "$line"
}

for ((round = 1; round <= rounds; round++)); do
    FRUND_TEMPO=3 run "pet, Tempo 3" 150 72x72 "$FRUND"
    if command -v oneko >/dev/null; then
        run oneko 0 32x32 oneko
    fi
    run "naive Qt program" 150 72x72 "$build/naive/naive"
    [[ -z ${TEMPO6:-} ]] || FRUND_TEMPO=6 run "pet, Tempo 6" 10 72x72 "$FRUND"
done
