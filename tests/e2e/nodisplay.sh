#!/usr/bin/env bash
# With no X display to run on, the pet says so in one line and exits with an error status, promptly and
# without crashing.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

[[ -x $FRUND ]] || fail "no pet binary at $FRUND (CTest sets FRUND)"
cd "$E2E_TMP" || fail "cannot enter $E2E_TMP"

# DISPLAY: unset, or a display that does not exist.
for display in unset :99999; do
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
    expect_ne "DISPLAY $display: exit status" 0 "$status"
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
