#!/usr/bin/env bash
# Runs apt-get with its arguments (as root, through sudo where needed). Where another program holds Debian's
# package locks (an unattended upgrade on a fresh desktop, another install), it waits for them, up to
# $FRUND_APT_LOCK_WAIT seconds (ten minutes), rather than stopping at once.
set -uo pipefail
wait_seconds="${FRUND_APT_LOCK_WAIT:-600}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT

deadline=$((SECONDS + wait_seconds))
while :; do
  # apt-get waits for the dpkg lock itself; the lists' and archives' locks it does not wait for.
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$wait_seconds" "$@" 2>"$errors"
  status=$?
  if [ $status -eq 0 ] || ! grep -q 'Could not get lock' "$errors" || [ $SECONDS -ge $deadline ]; then
    cat "$errors" >&2
    exit $status
  fi
  echo "apt-get $1: another program holds Debian's package lock; waiting for it" >&2
  sleep 2
done
