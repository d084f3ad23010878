#!/usr/bin/env bash
# bash scripts/soak.sh [MINUTES]: the pet on a private X display (Xvfb + openbox) at its fastest rhythm,
# ГИПЕР, under random mouse input over its windows for MINUTES (10 unless given), then a short report.
# Status 0 when the pet still runs, its title still animates, it wrote nothing on stderr and its memory
# (VmRSS) grew less than 1 MB from minute 2 to the end; 1 otherwise. Not part of the test run.
#
# Keeping it alive: at ГИПЕР the meters drain every 300 ms and, even under self-care, the creature
# dies of boredom within a minute, which ends the program; one short life after another would never
# reach minute 2. So the script locks the hunger, thirst and boredom meters once the panel has faded in
# (a locked meter cannot kill) and its random clicks never touch the lock buttons. Sleep stays free:
# exhaustion only puts the creature to sleep. The pet should then never end, and an ending fails the
# soak; its message box is shot and closed, the pet starts again so that the soak runs its length, and
# the report gives each run with its own RSS growth.
#
# Clicks go anywhere inside the clients of the pet's windows except where they would end or slow the
# soak: "Выход", the lock buttons, every window frame (openbox draws a close button on each), and in the
# options window the slower rhythms and the plain title, which would stop the title animation the report
# reads. Moves and hovers go anywhere in the clients.
#
# SOAK_SEED=N repeats a run's random choices; SOAK_OUT (build/soak) keeps the report, the pet's stderr,
# every input given, a screenshot from the middle and one of each ending.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
minutes=${1:-10}
if [[ ! $minutes =~ ^[0-9]+([.][0-9]+)?$ ]] || [[ $minutes =~ ^[0.]+$ ]]; then
    echo "usage: bash scripts/soak.sh [MINUTES]   (a positive number, 10 unless given)" >&2
    exit 2
fi
export FRUND="${FRUND:-$here/build/bin/frund}"
[[ -x $FRUND ]] || bash "$here/scripts/build.sh"
for tool in Xvfb openbox xdotool xwininfo xprop xdpyinfo import convert; do
    if ! command -v "$tool" >/dev/null; then
        bash "$here/scripts/setup.sh"
        break
    fi
done
SOAK_OUT=$(realpath -m "${SOAK_OUT:-$here/build/soak}")
mkdir -p "$SOAK_OUT"
rm -f "$SOAK_OUT"/{report.txt,pet-stderr.log,inputs.log,rss.log,middle.png,ending-*.png}
SOAK_SEED=${SOAK_SEED:-$$}
RANDOM=$SOAK_SEED
export FRUND_TEMPO=6

# shellcheck source=SCRIPTDIR/../tests/e2e/lib.sh
source "$here/tests/e2e/lib.sh"
# shellcheck source=SCRIPTDIR/soak/runs.sh
source "$here/scripts/soak/runs.sh"
# shellcheck source=SCRIPTDIR/soak/pointer.sh
source "$here/scripts/soak/pointer.sh"

# lib.sh keeps its folder after a failing test; the soak's results are in $SOAK_OUT, so its folder goes.
cleanup() {
    local status=$?
    stop_process "$PET_PID"
    stop_process "$WM_PID"
    stop_process "$XVFB_PID"
    rm -rf "$E2E_TMP"
    exit "$status"
}

# The screen halfway through, with a red ring where the pointer is.
middle_screenshot() {
    local x y
    eval "$(xdotool getmouselocation --shell | sed -n 's/^\([XY]\)=/\L\1=/p')"
    import -window root png:- | convert - -fill none -stroke red -strokewidth 2 \
        -draw "circle $x,$y $((x + 9)),$y" "$SOAK_OUT/middle.png"
    echo "$(($(now_ms) - SOAK_STARTED)) screenshot middle.png, the pointer at $x,$y" >>"$SOAK_OUT/inputs.log"
}

SOAK_MINUTES=$minutes
soak_ms=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60000 }')
start_desktop
read -r SCREEN_W SCREEN_H <<<"$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')"
SOAK_STARTED=$(now_ms)
SOAK_DATE=$(date '+%Y-%m-%d %H:%M %Z')
start_run
middle_shot=0
while (($(now_ms) - SOAK_STARTED < soak_ms)); do
    if ! pet_alive; then
        end_run
        start_run
        continue
    fi
    sample_rss
    if ((!middle_shot && $(now_ms) - SOAK_STARTED >= soak_ms / 2)); then
        middle_screenshot
        middle_shot=1
    fi
    random_input
done

pet_alive && running=yes || running=no
answering=no
[[ $running == yes ]] && title_animates && answering=yes
finish_run
report "$running" "$answering" >"$SOAK_OUT/report.txt"
cat "$SOAK_OUT/report.txt"
[[ $running == yes && $answering == yes && $SOAK_FAULT == 0 ]]
