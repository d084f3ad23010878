#!/usr/bin/env bash
# The benchmark: builds the pet in release mode into build-bench/ and runs it on two private desktops, Xvfb
# with openbox and Xvfb with mutter (compositing, as GNOME runs it), beside oneko (the classic X11 pet) when
# it is installed and a naive Qt program of the same windows and timers (bench/naive), ROUNDS times for
# SECONDS each, with the pointer moving once a second. On openbox it runs the pet at Tempo 6 too. Prints the
# median of each figure: the program's own, then the whole desktop's CPU.
#
#   bash bench/run.sh [SECONDS [ROUNDS]]      defaults: 60 s, 3 rounds
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FRUND_BENCH_BUILD_DIR:-$here/build-bench}"
seconds=${1:-60}
rounds=${2:-3}

bash "$here/bench/setup.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFRUND_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
cmake -S "$here/bench/naive" -B "$build/naive" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/naive" >/dev/null
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -Wall -Wextra -Werror "$here/bench/watch.cpp" -o "$build/watch" $(pkg-config --cflags --libs xcb)

results=$(mktemp -d "${TMPDIR:-/tmp}/frund-bench.XXXXXX")
trap 'rm -rf "$results"' EXIT
desktops=(openbox mutter)
for wm in "${desktops[@]}"; do
    tempo6=
    [[ $wm != openbox ]] || tempo6=1
    TEMPO6=$tempo6 E2E_WM=$wm bash "$here/bench/rounds.sh" "$build" "$results/$wm" "$seconds" "$rounds"
done

# medians FILE: the median of each key over the lines of FILE, as one line of key=value.
medians() {
    awk '
        { for (i = 1; i <= NF; i++) { split($i, kv, "="); k[i] = kv[1]; v[i, NR] = kv[2] } n = NR; f = NF }
        # Sorted by value; an odd count gives the middle run as it printed it.
        END {
            for (i = 1; i <= f; i++) {
                for (r = 1; r <= n; r++) {
                    x = v[i, r]
                    for (j = r - 1; j >= 1 && s[j] + 0 > x + 0; j--) s[j + 1] = s[j]
                    s[j + 1] = x
                }
                printf "%s=%s ", k[i], (n % 2) ? s[(n + 1) / 2] : sprintf("%.4g", (s[n / 2] + s[n / 2 + 1]) / 2)
            }
            printf "\n"
        }' "$1"
}

# field LINE KEY: the value of KEY in a line of key=value.
field() {
    tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"
}

# total FILE: the median over the runs of the three CPU times' sum.
total() {
    awk '{ s = 0; for (i = 1; i <= NF; i++) if ($i ~ /^(cpu_s|x_cpu_s|wm_cpu_s)=/) { split($i, kv, "="); s += kv[2] }
           print "all=" s }' "$1" | medians /dev/stdin | sed 's/^all=//; s/ $//'
}

# spread FILE KEY: the least and the most of KEY over the runs, as "min–max".
spread() {
    sed -n "s/.*\b$2=\([^ ]*\).*/\1/p" "$1" | sort -g | sed -n '1h;$!d;x;G;s/\n/–/;p'
}

echo
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Medians of $rounds runs of $seconds s, $(date +%F), on ${cpu:-$(uname -m)} ($(nproc) cores)."
echo
echo "The program's own:"
echo
echo "| | desktop | CPU s | wake-ups/s | peak RSS MB | exec → mapped ms | moves/tick | tick mean ms | tick p99 dev ms |"
echo "|---|---|---|---|---|---|---|---|---|"
for wm in "${desktops[@]}"; do
    for f in "$results/$wm"/*; do
        m=$(medians "$f")
        printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$(basename "$f")" "$wm" \
            "$(field "$m" cpu_s)" "$(field "$m" wakeups_per_s)" "$(field "$m" peak_rss_mb)" \
            "$(field "$m" mapped_ms)" "$(field "$m" moves_per_tick)" "$(field "$m" tick_mean_ms)" \
            "$(field "$m" tick_p99_dev_ms)"
    done
done
echo
echo "The whole desktop's CPU s (the runs' spread in brackets), and the pet's against oneko's:"
echo
echo "| | desktop | program | X server | window manager | all three | × oneko |"
echo "|---|---|---|---|---|---|---|"
for wm in "${desktops[@]}"; do
    base=
    [[ ! -f $results/$wm/oneko ]] || base=$(total "$results/$wm/oneko")
    for f in "$results/$wm"/*; do
        m=$(medians "$f")
        all=$(total "$f")
        ratio=—
        [[ -z $base ]] || ratio=$(awk -v a="$all" -v b="$base" 'BEGIN { printf "%.1f", a / b }')
        printf '| %s | %s | %s (%s) | %s (%s) | %s (%s) | %s | %s |\n' "$(basename "$f")" "$wm" \
            "$(field "$m" cpu_s)" "$(spread "$f" cpu_s)" "$(field "$m" x_cpu_s)" "$(spread "$f" x_cpu_s)" \
            "$(field "$m" wm_cpu_s)" "$(spread "$f" wm_cpu_s)" "$all" "$ratio"
    done
done
