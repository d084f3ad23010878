#!/usr/bin/env bash
# The creature speaks: "О программе" shows the bubble at once above the creature, in purple, with the desktop
# around the bubble picture, for 20 s while the creature drinks; it chats by itself 25 s after start. The tips
# window shows a tip at start and another within a minute, and the book button hides and shows it.
# shellcheck source=SCRIPTDIR/lib.sh disable=SC2153  # window_geometry assigns the capitals
source "$(dirname "$0")/lib.sh"

# The bubble's place against the character's client, and the label's box inside the bubble.
BUBBLE_DX=52
BUBBLE_DY=-157
LABEL_BOX='16 16 161 121'

start_desktop
desktop=$(pixel_at 0 0)
started_ms=$(now_ms)
start_pet
shown_ms=$(now_ms)
character=$(pet_window character)
tips=$(pet_window tips)

# The panel docks at the lower right, and the tips window stands on it once its frame is known.
windows_settled() {
    is_mapped "$tips" || return 1
    eval "$(window_geometry "$(pet_window panel)")"
    panel_x=$CLIENT_X panel_y=$CLIENT_Y panel_rect="$OUTER_X $OUTER_Y $OUTER_W $OUTER_H"
    eval "$(window_geometry "$tips")"
    tips_rect="$OUTER_X $OUTER_Y $OUTER_W $OUTER_H"
    tips_label="145x89+$((CLIENT_X + 8))+$((CLIENT_Y + 24))"
    echo "panel at $panel_rect, tips at $tips_rect"
    [[ ${panel_rect% * *} == "765 580" ]] && ((OUTER_X + OUTER_W == 1024 && OUTER_Y + OUTER_H == 580))
}
wait_until -t 3 windows_settled
windows_settled >/dev/null

# rects_meet X Y W H X Y W H: whether the two rectangles, the first grown by 30 px, overlap.
rects_meet() {
    (($1 - 30 < $5 + $7 && $5 < $1 + $3 + 30 && $2 - 30 < $6 + $8 && $6 < $2 + $4 + 30))
}

# A spot away from the sides, where the creature would turn from drinking to walking, and where the whole
# bubble would be on the screen and neither it nor the creature under a window that stays on top.
clear_spot() {
    eval "$(window_geometry "$character")"
    local x=$((CLIENT_X + BUBBLE_DX)) y=$((CLIENT_Y + BUBBLE_DY)) meets
    echo "the creature at $CLIENT_X,$CLIENT_Y"
    ((CLIENT_X >= 30 && CLIENT_X <= 1024 - 200 - 30)) || return 1
    ((y >= 0 && x + 193 <= 1024)) || return 1
    for meets in "$panel_rect" "$tips_rect"; do
        # shellcheck disable=SC2086  # the rectangles are lists of numbers
        ! rects_meet "$x" "$y" 193 177 $meets || return 1
        # shellcheck disable=SC2086
        ! rects_meet "$CLIENT_X" "$CLIENT_Y" 72 72 $meets || return 1
    done
}

tip_picture() {
    import -window root -crop "$tips_label" -depth 8 rgb:- | md5sum | cut -c1-32
}

# The about command is given before 5 s, so that its 20 s end before the first chatter, whenever the pet showed
# its windows; where the creature finds no clear spot by 4 s, the colours wait for another about command at
# the end.
clear_spot_seconds=$(((4000 - ($(now_ms) - started_ms)) / 1000))
poll $((clear_spot_seconds > 0 ? clear_spot_seconds : 0)) clear_spot && clear=1 || clear=0
((clear)) || note "no clear spot for the bubble before 5 s: its colours are looked at later"
tip_shown() {
    local px
    px=$(import -window root -crop "$tips_label" -depth 8 txt:- | grep -c '#000000' || true)
    echo "$px black pixels on the tip"
    ((px > 20))
}
wait_until -t 1 tip_shown
first_tip=$(tip_picture)
about() {
    click_at $((panel_x + 212)) $((panel_y + 116))
}
about
clicked_ms=$(now_ms)
((clicked_ms - started_ms < 5000)) || fail "the about command came $((clicked_ms - started_ms)) ms after start"

# At once: each look at the windows runs a dozen programs, which take a second or more on a loaded machine;
# the bubble shows by itself only with the first chatter, 25 s after start.
BUBBLE_AT_ONCE_SECONDS=3
bubble_above_creature() {
    local bubble
    bubble=$(pet_window bubble) && is_mapped "$bubble" || return 1
    eval "$(window_geometry "$character")"
    local want="$((CLIENT_X + BUBBLE_DX)),$((CLIENT_Y + BUBBLE_DY))"
    eval "$(window_geometry "$bubble")"
    echo "the bubble at $CLIENT_X,$CLIENT_Y, the creature wants it at $want"
    [[ $CLIENT_X,$CLIENT_Y == "$want" ]]
}
wait_until -t "$BUBBLE_AT_ONCE_SECONDS" bubble_above_creature
bubble=$(pet_window bubble)
screenshot speech-about

# The about text in purple, and the desktop around the bubble's picture, where nothing covers it.
# A loaded machine may draw the bubble a while after it is shown.
about_text_purple() {
    local purple
    eval "$(window_geometry "$bubble")"
    read -r lx ly lw lh <<<"$LABEL_BOX"
    purple=$(import -window root -crop "${lw}x$lh+$((CLIENT_X + lx))+$((CLIENT_Y + ly))" -depth 8 txt:- |
        grep -c '#800080' || true)
    echo "$purple purple pixels on the about text"
    ((purple > 20))
}
expect_about_colours() {
    wait_until -t 5 about_text_purple
    magenta=$(import -window root -crop "193x177+$CLIENT_X+$CLIENT_Y" -depth 8 txt:- | grep -ci '#FF00FF' || true)
    expect_eq "magenta pixels on the bubble" 0 "$magenta"
    expect_eq "desktop at the bubble's top left corner" "$desktop" "$(pixel_at "$CLIENT_X" "$CLIENT_Y")"
    expect_eq "desktop at the bubble's top right corner" "$desktop" "$(pixel_at $((CLIENT_X + 192)) "$CLIENT_Y")"
}
((!clear)) || expect_about_colours

# The creature drinks, and the bubble stays with it, at most one follow tick behind.
samples 10 0.2 wait_until -t 1 bubble_above_creature

# The book button hides the tips window and shows it again in the same place.
book_x=$((panel_x + 148)) book_y=$((panel_y + 116))
tips_shown() {
    eval "$(window_state "$tips")"
    echo "tips mapped: $MAPPED"
    ((MAPPED == $1))
}
click_at "$book_x" "$book_y"
wait_until -t 3 tips_shown 0
click_at "$book_x" "$book_y"
wait_until -t 3 tips_shown 1
eval "$(window_geometry "$tips")"
expect_eq "tips window's place after the book button" "$tips_rect" "$OUTER_X $OUTER_Y $OUTER_W $OUTER_H"

bubble_mapped() {
    eval "$(window_state "$bubble")"
    echo "bubble mapped: $MAPPED"
    ((MAPPED == $1))
}
wait_until -t 23 bubble_mapped 0
expect_between "ms from the about command to the bubble's end" 19500 21500 $(($(now_ms) - clicked_ms))
wait_until -t 8 bubble_mapped 1
expect_between "ms from start to the first chatter" 24500 27500 $(($(now_ms) - started_ms))
screenshot speech-chatter

tip_changed() {
    local now
    now=$(tip_picture)
    echo "tip picture $now, at start $first_tip"
    [[ $now != "$first_tip" ]]
}
# A tip is drawn every 10 s and may be the one shown (one in ten; two in ten for the tip that stands twice).
# Looking from the first chatter on, half a minute from the start sees two draws, both alike the first tip
# about once in fifty runs of a working pet; a minute sees five. The time counts from the pet's start, which a
# loaded machine can put seconds after the test's.
wait_until -t $((62 - ($(now_ms) - shown_ms) / 1000)) tip_changed

if ((!clear)); then
    # The about command leaves the creature where it drank: "Ко мне" brings it to the pointer, low enough for
    # the bubble above it. It falls asleep once under the pointer's column, above the pointer still if it was
    # near that column already: it is called to the other side until it rests at a clear spot.
    arrived_at_a_clear_spot() {
        stays_put "$character" 500 && clear_spot
    }
    for pointer_x in 550 150 550; do
        click_at $((panel_x + 32)) $((panel_y + 128))
        pointer_to "$pointer_x" 350
        ! poll 10 arrived_at_a_clear_spot || break
    done
    wait_until -t 1 arrived_at_a_clear_spot
    about
    wait_until -t "$BUBBLE_AT_ONCE_SECONDS" bubble_above_creature
    screenshot speech-about-later
    expect_about_colours
fi
expect_pet_running
