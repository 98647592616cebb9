# shellcheck shell=bash disable=SC2034,SC2154
# What scripts/screenshots and scripts/screenshots-tray share: messages, and inside their
# session the processes they start (ended on exit), polling, the application's X windows and
# clicks, the loopback fake archive and a home under /home for the application. The functions
# inside the session use the script's $build and $work, and set variables for it.

log() { echo "${0##*/}: $*" >&2; }
die() {
    log "$*"
    exit 1
}

pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
}

# Polls COMMAND every tenth of a second, for at most TENTHS tenths.
poll() {
    local tries=$1
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# "X Y WIDTH HEIGHT" of a window.
geometry() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    : "$WINDOW" "$SCREEN"
    echo "$X $Y $WIDTH $HEIGHT"
}

# The application's mapped windows.
windows() { xdotool search --onlyvisible --classname Lumivale 2>/dev/null || true; }

# The application's mapped window that passes TEST, called as TEST ID X Y WIDTH HEIGHT.
find_window() {
    local test=$1 id geo
    for id in $(windows); do
        geo=$(geometry "$id") || continue
        # shellcheck disable=SC2086
        if $test "$id" $geo; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Saves the picture SOURCE as DEST, stripped and compressed, and says so with its size.
save() {
    convert "$1" -strip -define png:compression-level=9 "$2"
    log "saved $2 ($(identify -format '%wx%h' "$2"))"
}

# A click at X Y with BUTTON (1 unless given).
click() { xdotool mousemove "$1" "$2" mousedown "${3:-1}" sleep 0.08 mouseup "${3:-1}"; }

# Starts the fake archive with eight made days; its address in $origin.
fake_archive() {
    "$build/tests/fake_archive/fake-archive" --generate 8 >"$work/archive.txt" 2>"$work/archive.log" &
    pids+=($!)
    poll 100 grep -q '^origin ' "$work/archive.txt" || die "the fake archive did not start"
    origin=$(sed -n 's/^origin //p' "$work/archive.txt" | head -n 1)
    log "archive at $origin"
}

# The application's home: a home of /home/user reads better in the General pane than the
# session's temporary one. The application alone sees the private home ($home_outside)
# mounted on /home (a mount namespace of its own, started by the $home_view words); where that
# is not allowed, $home is $home_outside.
private_home() {
    home_outside=$work/homes/user
    mkdir -p "$home_outside/.config/Lumivale" "$home_outside/.local/share" \
        "$home_outside/.cache" "$home_outside/.local/state"
    chmod 700 "$home_outside"
    if unshare --mount --propagation private -- mount --bind "$work/homes" /home 2>/dev/null; then
        home=/home/user
        # shellcheck disable=SC2016
        home_view=(unshare --mount --propagation private -- bash -c
            'mount --bind "$0" /home && exec "$@"' "$work/homes")
    else
        home=$home_outside
        home_view=()
    fi
}
