#!/usr/bin/env bash
# The benchmark: builds the pet in release mode into build-bench/ and runs it on a private Xvfb + openbox,
# at Tempo 3 and at Tempo 6, interleaved with oneko (the classic X11 pet) when it is installed, ROUNDS times
# for SECONDS each, with the pointer moving once a second; then prints the median of each figure.
#
#   bash bench/run.sh [SECONDS [ROUNDS]]      defaults: 60 s, 3 rounds
set -euo pipefail
export PATH=$PATH:/usr/games  # where Debian puts oneko
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FRUND_BENCH_BUILD_DIR:-$here/build-bench}"
seconds=${1:-60}
rounds=${2:-3}

bash "$here/bench/setup.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFRUND_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -Wall -Wextra -Werror "$here/bench/watch.cpp" -o "$build/watch" $(pkg-config --cflags --libs xcb)

# The end-to-end tests' desktop: a private Xvfb with openbox, stopped on exit; its files in the bench's own
# build directory, where nothing that clears /tmp reaches them during the long run.
FRUND=$build/bin/frund
export TMPDIR=$build/tmp
mkdir -p "$TMPDIR"
source "$here/tests/e2e/lib.sh"
start_desktop
results=$E2E_TMP/results
mkdir "$results"

# run NAME TICK_MS SIZE COMMAND...: one measured run, its figures appended to results/NAME.
run() {
    local name=$1 tick=$2 size=$3
    shift 3
    note "$name, round $round"
    "$build/watch" --seconds "$seconds" --size "$size" --tick-ms "$tick" -- "$@" >>"$results/$name" 2>>"$E2E_TMP/watch.log" ||
        fail "the $name run failed: $(tail -n 5 "$E2E_TMP/watch.log")"
    note "$(tail -n 1 "$results/$name")"
}

subjects=("pet, Tempo 3" "pet, Tempo 6")
for ((round = 1; round <= rounds; round++)); do
    FRUND_TEMPO=3 run "pet, Tempo 3" 150 72x72 "$FRUND"
    if command -v oneko >/dev/null; then
        run oneko 0 32x32 oneko
        ((round > 1)) || subjects=(oneko "${subjects[@]}")
    fi
    FRUND_TEMPO=6 run "pet, Tempo 6" 10 72x72 "$FRUND"
done

# The median of each key over the runs of one subject, as one table row.
medians() {
    awk -v name="$1" '
        { for (i = 1; i <= NF; i++) { split($i, kv, "="); v[i, NR] = kv[2] } n = NR; f = NF }
        # Sorted by value; an odd count shows the middle run as it printed it.
        END {
            printf "| %s |", name
            for (i = 1; i <= f; i++) {
                for (r = 1; r <= n; r++) {
                    x = v[i, r]
                    for (j = r - 1; j >= 1 && s[j] + 0 > x + 0; j--) s[j + 1] = s[j]
                    s[j + 1] = x
                }
                if (n % 2) printf " %s |", s[(n + 1) / 2]
                else printf " %.4g |", (s[n / 2] + s[n / 2 + 1]) / 2
            }
            printf "\n"
        }' "$results/$1"
}

echo
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Medians of $rounds runs of $seconds s, $(date +%F), on ${cpu:-$(uname -m)} ($(nproc) cores):"
echo
echo "| | CPU s | wake-ups/s | peak RSS MB | exec → mapped ms | moves/tick | tick mean ms | tick p99 dev ms |"
echo "|---|---|---|---|---|---|---|---|"
for subject in "${subjects[@]}"; do
    medians "$subject"
done
