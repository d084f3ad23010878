#!/usr/bin/env bash
# The set-up scripts on a machine of their own making: apt-get, dpkg-query and cmake replaced by stand-ins that
# note how they were called. Building asks for the build's packages only; Debian's package lock held by another
# program is waited for, not taken for a failure; the README's run command builds the program alone.
# Where the test runs as root, apt-get itself is tried with its lock held.
# shellcheck source=SCRIPTDIR/../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
scripts=$(cd "$E2E_DIR/../../scripts" && pwd)
stand_ins=$E2E_TMP/bin
calls=$E2E_TMP/calls
mkdir "$stand_ins"

# stand_in NAME BODY: a command NAME on the stand-ins' PATH that notes its arguments in $calls, then runs BODY.
stand_in() {
    printf '#!/usr/bin/env bash\necho "%s $*" >>"%s"\n%s\n' "$1" "$calls" "$2" >"$stand_ins/$1"
    chmod +x "$stand_ins/$1"
}
with_stand_ins() {
    : >"$calls"
    PATH="$stand_ins:$PATH" "$@"
}

stand_in dpkg-query 'exit 1'
stand_in sudo '"$@"'
stand_in apt-get 'exit 0'
with_stand_ins bash "$scripts/setup.sh" build >/dev/null
grep -q '^apt-get .*install .*qt6-base-dev' "$calls" || fail "the build's set-up did not install Qt: $(cat "$calls")"
for test_only in xvfb openbox mutter kwin-x11 sway lintian; do
    if grep -qw -- "$test_only" "$calls"; then
        fail "the build's set-up installs $test_only, which only the tests need"
    fi
done
with_stand_ins bash "$scripts/setup.sh" >/dev/null
grep -q '^apt-get .*install .*xvfb' "$calls" || fail "the whole set-up did not install Xvfb: $(cat "$calls")"
if grep '^apt-get' "$calls" | grep -qv 'DPkg::Lock::Timeout='; then
    fail "apt-get was run without waiting for dpkg's lock: $(cat "$calls")"
fi

# A lock the first two tries find held is waited for; a lock never let go, or another error, ends the run.
lock_message='E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (unattended-upgr)'
stand_in apt-get "[ \$(grep -c '^apt-get' '$calls') -gt 2 ] || { echo '$lock_message' >&2; exit 100; }"
with_stand_ins bash "$scripts/apt.sh" update 2>"$E2E_TMP/err" || fail "a lock let go after two tries: $(cat "$E2E_TMP/err")"
expect_eq "tries of apt-get update" 3 "$(grep -c '^apt-get' "$calls")"
grep -q 'waiting for it' "$E2E_TMP/err" || fail "no word of the wait: $(cat "$E2E_TMP/err")"
stand_in apt-get "echo '$lock_message' >&2; exit 100"
status=0
FRUND_APT_LOCK_WAIT=1 with_stand_ins bash "$scripts/apt.sh" update 2>"$E2E_TMP/err" || status=$?
expect_eq "status of a lock never let go" 100 "$status"
grep -q 'Could not get lock' "$E2E_TMP/err" || fail "apt-get's own message is lost: $(cat "$E2E_TMP/err")"
stand_in apt-get "echo 'E: Unable to locate package nosuch' >&2; exit 100"
status=0
with_stand_ins bash "$scripts/apt.sh" install nosuch 2>/dev/null || status=$?
expect_eq "status of another error" 100 "$status"
expect_eq "tries after another error" 1 "$(grep -c '^apt-get' "$calls")"

# run.sh builds and starts the program, and no test.
build=$E2E_TMP/build
mkdir -p "$build/bin"
printf '#!/bin/sh\necho the pet runs\n' >"$build/bin/frund"
chmod +x "$build/bin/frund"
stand_in dpkg-query 'echo "install ok installed"'
stand_in cmake 'exit 0'
ran=$(FRUND_BUILD_DIR=$build with_stand_ins bash "$scripts/run.sh")
expect_eq "what run.sh started" "the pet runs" "$ran"
grep -q '^cmake --build .* --target frund' "$calls" || fail "run.sh built more than the program: $(cat "$calls")"

# The real apt-get, with the archives' lock (which apt-get does not wait for) held for two seconds.
if [[ $(id -u) -ne 0 ]]; then
    note "not root: apt-get itself is not tried with its lock held"
elif ! apt-get install -s coreutils 2>/dev/null | grep -q '^0 upgraded, 0 newly installed, 0 to remove'; then
    note "apt-get would change this machine: it is not tried with its lock held"
else
    python3 -c 'import fcntl, sys, time
lock = open("/var/cache/apt/archives/lock", "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(2)' >"$E2E_TMP/held" &
    wait_until grep -q held "$E2E_TMP/held"
    bash "$scripts/apt.sh" install -y -qq --no-install-recommends coreutils >/dev/null 2>"$E2E_TMP/err" ||
        fail "apt-get with its lock held a while: $(cat "$E2E_TMP/err")"
    grep -q 'waiting for it' "$E2E_TMP/err" || fail "the lock was not held while apt-get ran"
    wait
fi
echo "PASS [$E2E_NAME]"
