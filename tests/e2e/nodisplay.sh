#!/usr/bin/env bash
# With no X display to run on, the pet says so in one line and exits with an error status, promptly and
# without crashing: DISPLAY unset, a display that does not exist, a screen its server does not have, or a
# screen of 8-bit colour, where the toolkit would draw nothing.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

[[ -x $FRUND ]] || fail "no pet binary at $FRUND (CTest sets FRUND)"
cd "$E2E_TMP" || fail "cannot enter $E2E_TMP"

# A server of one screen, 0: xcb connects to any screen number of it all the same.
start_x_server "$E2E_TMP/xvfb.log" Xvfb -screen 0 1024x768x24 -nolisten tcp
XVFB_PID=$X_PID
one_screen=$DISPLAY
start_x_server "$E2E_TMP/xvfb-8-bit.log" Xvfb -screen 0 1024x768x8 -nolisten tcp
CLIENT_PIDS+=("$X_PID")
eight_bit=$DISPLAY

for display in unset :99999 "$one_screen.1" "$one_screen.7" "$eight_bit"; do
    if [[ $display == unset ]]; then
        run=(env -u DISPLAY "$FRUND")
    else
        run=(env "DISPLAY=$display" "$FRUND")
    fi
    started=$(now_ms)
    status=0
    timeout -s KILL 10 "${run[@]}" >stdout 2>stderr || status=$?
    elapsed=$(($(now_ms) - started))
    note "DISPLAY $display: status $status after $elapsed ms, stderr: $(cat stderr)"
    ((status < 128)) || fail "DISPLAY $display: killed by signal $((status - 128)) (status $status)"
    expect_eq "DISPLAY $display: exit status" 1 "$status"
    expect_between "DISPLAY $display: milliseconds until exit" 0 3000 "$elapsed"
    expect_eq "DISPLAY $display: lines on stderr" 1 "$(wc -l <stderr)"
    grep -qi display stderr || fail "DISPLAY $display: stderr does not mention the display: $(cat stderr)"
    if grep -qiE 'abort|core dump|qt\.qpa' stderr; then
        fail "DISPLAY $display: stderr tells of a crash: $(cat stderr)"
    fi
    if compgen -G 'core*' >/dev/null; then
        fail "DISPLAY $display: left a core dump: $(echo core*)"
    fi
done
