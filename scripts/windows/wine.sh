#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix $WINEPREFIX, which is made at its first use (one maker
# at a time: tests start in parallel). Wine's own chatter stays off unless WINEDEBUG asks for it.
# `wine.sh --made` only makes the prefix; `wine.sh --end` ends every program of the prefix and its server.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix to run in}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer prompts, and no menu entries on the Linux desktop.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=d}

if [[ $* == --end ]]; then
  wineserver --kill || true
  exec wineserver --wait
fi

if [[ ! -f $WINEPREFIX/.made ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [[ ! -f $WINEPREFIX/.made ]]; then
      # The server and its desktop stay up a while for the programs that wait on this lock: started all at
      # once against no server, one of them now and then cannot make a window in time.
      mkdir -p "$WINEPREFIX"
      wineserver --persistent=10
      env -u DISPLAY wine wineboot --init >/dev/null 2>&1
      touch "$WINEPREFIX/.made"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
[[ $* != --made ]] || exit 0
exec wine "$@"
