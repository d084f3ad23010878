# shellcheck shell=bash
# The pet's runs in a soak: each starts the pet with three meters locked and watches for its ending; what
# each run showed (how it ended, its memory) becomes a line of the report. Sourced by scripts/soak.sh
# after tests/e2e/lib.sh; sets PET_LOG for it. SOAK_FAULT tells scripts/soak.sh the soak failed.
# shellcheck disable=SC2034

SOAK_STARTED=0
SOAK_MINUTES=
SOAK_FAULT=0
RUN=0
RUN_STARTED=0
RUN_RSS2=
RUN_RSS_LAST=
RUN_SAMPLED=0
RUN_LINES=()
ENDINGS=0
MESSAGE_BOX=
TITLES=
declare -A ROLE_OF=() ID_OF=()

start_run() {
    RUN=$((RUN + 1))
    ROLE_OF=()
    ID_OF=()
    MESSAGE_BOX=
    PET_LOG=$E2E_TMP/pet-$RUN.log
    start_pet
    RUN_STARTED=$(now_ms)
    RUN_RSS2=
    RUN_RSS_LAST=
    RUN_SAMPLED=0
    name_windows
    lock_meters
}

# Names the pet's windows as they appear; some do only when first shown. A window is named once it is
# shown, when its type is sure to be set (only the task-bar entry is never shown under openbox): a
# message box has the panel's title, so it is told apart by its type first.
name_windows() {
    local id
    for id in $(pet_window_ids); do
        [[ -n ${ROLE_OF[$id]:-} ]] || name_window "$id"
    done
}

name_window() {
    local role
    if ! is_mapped "$1"; then
        if [[ -z ${ID_OF[taskbar]:-} ]] && window_is taskbar "$1"; then
            ROLE_OF[$1]=taskbar
            ID_OF[taskbar]=$1
        fi
        return 0
    fi
    eval "$(window_state "$1")"
    if [[ $TYPE == *_NET_WM_WINDOW_TYPE_DIALOG* ]]; then
        ROLE_OF[$1]=box
        MESSAGE_BOX=$1
        return 0
    fi
    ROLE_OF[$1]=other
    for role in panel character tips bubble options; do
        if [[ -z ${ID_OF[$role]:-} ]] && window_is "$role" "$1"; then
            ROLE_OF[$1]=$role
            ID_OF[$role]=$1
            return 0
        fi
    done
}

# The hunger, thirst and boredom locks, left of their bars, once the panel has faded in and docked.
lock_meters() {
    local top
    wait_until opaque "${ID_OF[panel]}"
    eval "$(window_geometry "${ID_OF[panel]}")"
    for top in 48 64 80; do
        click_at $((CLIENT_X + 152)) $((CLIENT_Y + top + 8))
    done
}

pet_alive() {
    is_running "$PET_PID" && name_windows && [[ -z $MESSAGE_BOX ]]
}

pet_gone() {
    ! is_running "$PET_PID"
}

# The pet's resident memory in kB: all of it, then its anonymous part (the heap among it) and the part
# that maps files (libraries and fonts, whose pages come in as code first runs).
memory_kb() {
    awk '/^(VmRSS|RssAnon|RssFile):/ { kb[$1] = $2 }
        END { if (kb["VmRSS:"] != "") print kb["VmRSS:"], kb["RssAnon:"], kb["RssFile:"] }' \
        "/proc/$PET_PID/status" 2>/dev/null
}

# A look at the memory every 5 s, logged; the first from minute 2 of the run on is its start figure.
sample_rss() {
    local now memory
    now=$(now_ms)
    ((now - RUN_SAMPLED >= 5000)) || return 0
    memory=$(memory_kb)
    [[ -n $memory ]] || return 0
    RUN_SAMPLED=$now
    RUN_RSS_LAST=$memory
    echo "$((now - SOAK_STARTED)) run $RUN, kB resident, anonymous, file: $memory" >>"$SOAK_OUT/rss.log"
    if [[ -z $RUN_RSS2 ]] && ((now - RUN_STARTED >= 120000)); then
        RUN_RSS2=$memory
    fi
}

minutes_seconds() {
    printf '%d:%02d' $(($1 / 60000)) $(($1 / 1000 % 60))
}

mb() {
    awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }'
}

# The run's line: how it ended and its memory. Growth of 1 MB or more, or no figure from minute 2, fails
# the soak.
run_line() {
    local from to rss rss2 anon anon2 file file2
    from=$(minutes_seconds $((RUN_STARTED - SOAK_STARTED)))
    to=$(minutes_seconds $(($(now_ms) - SOAK_STARTED)))
    if [[ -z $RUN_RSS2 ]]; then
        SOAK_FAULT=1
        rss="RSS: no figure, the run lasted less than 2 minutes (last $(mb "${RUN_RSS_LAST%% *}"))"
    else
        read -r rss2 anon2 file2 <<<"$RUN_RSS2"
        read -r rss anon file <<<"$RUN_RSS_LAST"
        ((rss - rss2 < 1024)) || SOAK_FAULT=1
        rss="RSS: $(mb "$rss2") at minute 2, $(mb "$rss") at the end, growth $(mb $((rss - rss2)))"
        rss+=" (goal under 1 MB; anonymous $(mb $((anon - anon2))), files $(mb $((file - file2))))"
    fi
    RUN_LINES+=("run $RUN, $from to $to, $1; $rss")
}

# With its meters locked the pet should not end: any ending fails the soak. A message box is shown in a
# screenshot and closed as a user would; the pet is started again so that the soak runs its length.
end_run() {
    local how status=0
    ENDINGS=$((ENDINGS + 1))
    SOAK_FAULT=1
    import -window root "$SOAK_OUT/ending-$RUN.png"
    if [[ -n $MESSAGE_BOX ]]; then
        eval "$(window_state "${ID_OF[character]}")"
        how="a message box ($( ((OPACITY == 0)) && echo "the creature vanished: boredom" ||
            echo "the creature fell: hunger or thirst"))"
        xdotool windowactivate --sync "$MESSAGE_BOX" key Return || true
        poll 10 pet_gone || how+=", the pet ran on 10 s after it was closed"
        stop_process "$PET_PID"
    else
        how="no message box"
    fi
    wait "$PET_PID" 2>/dev/null || status=$?
    run_line "ended with $how, exit status $status, see ending-$RUN.png"
    echo "$(($(now_ms) - SOAK_STARTED)) run $RUN ended with $how" >>"$SOAK_OUT/inputs.log"
}

finish_run() {
    RUN_SAMPLED=0
    sample_rss
    run_line "$(is_running "$PET_PID" && echo "still running" || echo "not running")"
}

# The panel's title steps every 155 ms while the pet answers; two looks 400 ms apart, three tries.
title_animates() {
    local first second try
    for ((try = 0; try < 3; try++)); do
        first=$(window_name "${ID_OF[panel]}")
        sleep 0.4
        second=$(window_name "${ID_OF[panel]}")
        TITLES="\"$first\", then \"$second\""
        [[ $first == "$second" ]] || return 0
    done
    return 1
}

stderr_lines() {
    local run
    for ((run = 1; run <= RUN; run++)); do
        cat "$E2E_TMP/pet-$run.log"
    done >"$SOAK_OUT/pet-stderr.log"
    wc -l <"$SOAK_OUT/pet-stderr.log"
}

# report RUNNING ANSWERING: the soak's figures, a few plain lines.
report() {
    local warnings line
    warnings=$(stderr_lines)
    ((warnings == 0)) || SOAK_FAULT=1
    echo "soak of $SOAK_MINUTES min at ГИПЕР, started $SOAK_DATE, seed $SOAK_SEED" \
        "(SOAK_SEED=$SOAK_SEED repeats its choices)"
    echo "still running: $1"
    echo "still answering: $2${TITLES:+ (title $TITLES)}"
    echo "warnings on stderr: $warnings"
    head -n 5 "$SOAK_OUT/pet-stderr.log" | sed 's/^/  /'
    if ((RUN == 1)); then
        echo "${RUN_LINES[0]#*; }"
    else
        for line in "${RUN_LINES[@]}"; do
            echo "$line"
        done
    fi
    input_line
    echo "endings: $ENDINGS$( ((ENDINGS == 0)) || echo ", the pet started again after each")"
    echo "results in $SOAK_OUT"
}
