# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# sway headless with two outputs. sway refuses to run as root, so under root it runs as nobody;
# its runtime folder then belongs to nobody, which root still reaches. Pictures handed to it must
# be readable by nobody (swaybg loads them). Other users run it as themselves.
sway_socket() {
    local socket
    for socket in "$runtime"/sway-ipc.*.sock; do
        [ -S "$socket" ] && echo "$socket" && return 0
    done
    return 1
}

wayland_socket() {
    local socket
    for socket in "$runtime"/wayland-*; do
        [ -S "$socket" ] && echo "${socket##*/}" && return 0
    done
    return 1
}

two_outputs() {
    [ "$(swaymsg -t get_outputs -r | grep -c '"name": "HEADLESS-')" = 2 ]
}

kind_start() {
    local as_nobody=()
    if [ "$(id -u)" -eq 0 ]; then
        chown 65534:65534 "$runtime"
        as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    cat >"$root/sway.config" <<CONFIG
output * mode 1024x768 position 0 0 bg #000000 solid_color
output HEADLESS-2 position 1024 0
CONFIG
    chmod 644 "$root/sway.config"
    "${as_nobody[@]}" \
        env HOME="$root" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        XDG_RUNTIME_DIR="$runtime" sway -c "$root/sway.config" \
        </dev/null >"$root/sway.log" 2>&1 &
    track $!
    wait_for 200 sway_socket || fail "sway did not start"
    export SWAYSOCK WAYLAND_DISPLAY
    SWAYSOCK=$(sway_socket)
    wait_for 100 wayland_socket || fail "sway has no Wayland socket"
    WAYLAND_DISPLAY=$(wayland_socket)
    swaymsg create_output >/dev/null || fail "no second output"
    wait_for 100 two_outputs || fail "the second output did not appear"
    start_session_bus
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway QT_QPA_PLATFORM=wayland
}
