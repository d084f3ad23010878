#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix $WINEPREFIX, which is made at its first use (one maker
# at a time: tests start in parallel). With $WINE_TEMPLATE, the prefix is a copy of that one, made once:
# programs started all at once in one prefix race for its server's desktop, and now and then one of them
# cannot make a window in time. Wine's own chatter stays off unless WINEDEBUG asks for it.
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

# made_once PREFIX: makes that prefix unless it is made, one maker at a time.
made_once() {
  [[ ! -f $1/.made ]] || return 0
  mkdir -p "$(dirname "$1")"
  (
    flock 9
    if [[ ! -f $1/.made ]]; then
      WINEPREFIX=$1 env -u DISPLAY wine wineboot --init >/dev/null 2>&1
      WINEPREFIX=$1 wineserver --wait
      touch "$1/.made"
    fi
  ) 9>"$1.lock"
}

# copied_once TEMPLATE: $WINEPREFIX as a copy of TEMPLATE, unless it exists. Wine's system folder, which it
# only reads, is linked rather than copied.
copied_once() {
  [[ ! -f $WINEPREFIX/.made ]] || return 0
  mkdir -p "$WINEPREFIX/drive_c"
  find "$1" -mindepth 1 -maxdepth 1 ! -name drive_c -exec cp -a {} "$WINEPREFIX/" \;
  find "$1/drive_c" -mindepth 1 -maxdepth 1 ! -name windows -exec cp -a {} "$WINEPREFIX/drive_c/" \;
  cp -al "$1/drive_c/windows" "$WINEPREFIX/drive_c/"
}

if [[ -n ${WINE_TEMPLATE:-} ]]; then
  made_once "$WINE_TEMPLATE"
  copied_once "$WINE_TEMPLATE"
else
  made_once "$WINEPREFIX"
fi
[[ $* != --made ]] || exit 0
exec wine "$@"
