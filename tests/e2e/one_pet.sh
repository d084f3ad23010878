#!/usr/bin/env bash
# One pet per X server, whatever the display is called and however a pet ended. A later start finds the
# running pet through the X server itself, brings it forward, says so in one line and exits with 0 (from a
# pet that cannot answer it says that, and fails); of eight starts made at once one becomes the pet and the
# others bring it forward. The pet listens on no socket that anyone could flood, and files another user
# leaves about cannot keep a pet from starting.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"

# expect_brought_forward WHAT LOG STATUS: a start that found the pet running.
expect_brought_forward() {
    expect_eq "status of $1" 0 "$3"
    expect_eq "lines $1 wrote" 1 "$(wc -l <"$2")"
    grep -q "already runs.*brought forward" "$2" || fail "$1 said: $(cat "$2")"
}

start_on() {
    local status=0
    DISPLAY=$1 timeout 15 "$FRUND" >"$E2E_TMP/again.log" 2>&1 3>&- || status=$?
    expect_brought_forward "a start on $1" "$E2E_TMP/again.log" "$status"
}

# The Unix sockets the process listens on, by path.
listening_sockets() {
    local fd link inodes=()
    for fd in "/proc/$1/fd/"*; do
        link=$(readlink "$fd") || continue
        [[ $link == socket:* ]] && inodes+=("${link//[^0-9]/}")
    done
    awk -v inodes="${inodes[*]}" 'BEGIN { split(inodes, list, " "); for (i in list) mine[list[i]] = 1 }
        NR > 1 && ($7 in mine) && $4 == "00010000" { print ($8 == "" ? "(unnamed)" : $8) }' /proc/net/unix
}

E2E_LISTEN=-listen
start_desktop
number=${DISPLAY#:}
start_pet

for display in ":$number" "localhost:$number" "127.0.0.1:$number" ":$number.0" ":0$number"; do
    start_on "$display"
done
expect_pet_running
expect_eq "sockets the pet listens on" "" "$(listening_sockets "$PET_PID")"

# A pet that is stopped cannot answer: a later start says so and fails, after its ten seconds. Another
# client that answers every new window as the pet would does not make it an answer.
kill -STOP "$PET_PID"
start_client /usr/bin/python3 "$E2E_DIR/lock-client.py" spoof >"$E2E_TMP/spoof.log"
wait_until -t 10 grep -q ready "$E2E_TMP/spoof.log"
status=0
timeout 15 "$FRUND" >"$E2E_TMP/again.log" 2>&1 3>&- || status=$?
stop_process "${CLIENT_PIDS[-1]}"
expect_eq "status of a start while the pet is stopped" 1 "$status"
grep -q "already runs.*does not answer" "$E2E_TMP/again.log" || fail "the start said: $(cat "$E2E_TMP/again.log")"

# The windows of the display's one-pet lock: the pet's, and one for each start that asks it.
lock_windows() {
    xwininfo -root -children | grep -c '("frund" "Frund")  1x1+-1+-1 ' || true
}
starts_asking() {
    local count
    count=$(lock_windows)
    echo "$count lock windows"
    ((count == $1))
}
start_gone() { ! is_running "$START_PID"; }

# SIGTERM and SIGINT end that wait at once, by that signal.
for signal in TERM:143 INT:130; do
    env --default-signal=INT "$FRUND" >"$E2E_TMP/again.log" 2>&1 3>&- &
    START_PID=$!
    wait_until -t 10 starts_asking 2
    kill -"${signal%:*}" "$START_PID"
    wait_until -t 3 start_gone
    status=0
    wait "$START_PID" || status=$?
    expect_eq "status of a waiting start after SIG${signal%:*}" "${signal#*:}" "$status"
done
kill -CONT "$PET_PID"

# Killed, it leaves nothing behind: of eight starts at once, one is the pet and seven bring it forward.
kill -KILL "$PET_PID"
wait "$PET_PID" 2>/dev/null || true
racers=()
for i in {1..8}; do
    "$FRUND" >"$E2E_TMP/racer$i.log" 2>&1 3>&- &
    racers+=($!)
done
racers_running() {
    local pid running=0
    for pid in "${racers[@]}"; do
        is_running "$pid" && running=$((running + 1))
    done
    echo "$running of the racers still run"
    ((running == 1))
}
wait_until -t 20 racers_running
for i in {1..8}; do
    pid=${racers[i - 1]}
    if is_running "$pid"; then
        PET_PID=$pid
        continue
    fi
    status=0
    wait "$pid" || status=$?
    expect_brought_forward "racer $i" "$E2E_TMP/racer$i.log" "$status"
done
wait_until pet_windows_shown
start_on ":$number"
stop_process "$PET_PID"

# Another user, 4242, with no runtime folder set for anyone, makes the one that a runtime folder falls back
# to for the pet's user in the shared temporary folder, and leaves a lock in the folder the pet is started
# from, held by a process of its own.
chmod 755 "$E2E_TMP"
shared=$E2E_TMP/shared
mkdir -m 1777 "$shared" "$E2E_TMP/tmp"
mkdir "$E2E_TMP/victim"
chown nobody "$E2E_TMP/victim"
other=(setpriv --reuid=4242 --regid=4242 --clear-groups)
"${other[@]}" mkdir -m 700 "$E2E_TMP/tmp/runtime-nobody"
start_client "${other[@]}" sleep 600
"${other[@]}" sh -c "printf '%s\nfrund\n%s\n' ${CLIENT_PIDS[-1]} $HOSTNAME >'$shared/frund-_$number.lock'"
cd "$shared"
env -u XDG_RUNTIME_DIR HOME="$E2E_TMP/victim" TMPDIR="$E2E_TMP/tmp" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$FRUND" >"$PET_LOG" 2>&1 3>&- &
PET_PID=$!
wait_until pet_windows_shown
note "another user's pet $PET_PID shows its windows"
