#!/usr/bin/env bash
# The X server going away ends the pet with one line saying so and status 1, also when Xlib finds the broken
# connection before Qt's event loop does: the pet runs with every XFlush slowed (E2E_SLOW_XFLUSH, a library
# preloaded), where Xlib all but always finds it first, and with its error box up.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

[[ -f ${E2E_SLOW_XFLUSH:-} ]] || fail "no library that slows XFlush at '${E2E_SLOW_XFLUSH:-}' (CTest sets E2E_SLOW_XFLUSH)"
pet_gone() { ! is_running "$PET_PID"; }

start_desktop
LD_PRELOAD=$E2E_SLOW_XFLUSH start_pet
panel=$(pet_window panel)
open_options
# The autostart folder made impossible: "Загружать при старте Системы" brings up the error box.
mkdir -p "$XDG_CONFIG_HOME"
touch "$XDG_CONFIG_HOME/autostart"
click_at $((OPT_X + 112)) $((OPT_Y + 84))
wait_until -t 5 pet_box "$panel"
screenshot display-lost-box

stop_process "$XVFB_PID"
wait_until -t 5 pet_gone
expect_pet_exit 1 "the status once the X server is gone"
expect_eq "lines the pet wrote" 1 "$(wc -l <"$PET_LOG")"
grep -q "X11 connection broke" "$PET_LOG" || fail "the pet did not say why it ended: $(cat "$PET_LOG")"
