#!/bin/sh
# Started by a Wayland compositor, which hands it the addresses of its session: waits for XWayland to answer,
# lets the tests' user in when the compositor runs as another, and writes the addresses to FILE.
# wayland-ready.sh FILE [USER] [--stay]: with --stay it lives as long as the compositor, which ends with it.
file=$1 user=${2:-}
tries=0
until xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || exit 1
    sleep 0.1
done
[ -z "$user" ] || xhost "+si:localuser:$user" >/dev/null || exit 1
printf 'DISPLAY=%s\nXAUTHORITY=%s\nWAYLAND_DISPLAY=%s\n' "$DISPLAY" "${XAUTHORITY:-}" "${WAYLAND_DISPLAY:-}" \
    >"$file.part" && mv "$file.part" "$file"
[ "${3:-}" != --stay ] || exec tail -f /dev/null --pid="$PPID"
