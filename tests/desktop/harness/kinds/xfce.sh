# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# xfdesktop on two monitors; xfconfd starts on the session bus when first asked.
xfdesktop_ready() {
    xfconf-query -c xfce4-desktop -l >/dev/null 2>&1 || return 1
    xwininfo -root -tree | grep -q '"Desktop": ("xfdesktop"'
}

xfdesktop_covers_screen() {
    local size
    size=$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    xwininfo -root -tree | grep '"Desktop": ("xfdesktop"' | grep -q " ${size}+0+0 "
}

# xfdesktop sizes its window only when the screen changes after it has started. A RandR
# query (the server probes the outputs) usually brings such a change; where that came too
# early, switching the second monitor off and on again does.
fit_xfdesktop() {
    local try
    for try in 1 2 3 4 5 6 7 8; do
        if [ $try = 1 ]; then
            xrandr >/dev/null
        else
            xrandr --output DUMMY1 --off && arrange_dual_monitors
        fi
        wait_for 10 xfdesktop_covers_screen && return 0
    done
    return 1
}

kind_start() {
    start_xorg_dual
    start_session_bus
    export XDG_CURRENT_DESKTOP=XFCE QT_QPA_PLATFORM=xcb
    # No file manager draws icons here; the desktop shows its picture only.
    xfconf-query -c xfce4-desktop -p /desktop-icons/style -n -t int -s 0 ||
        fail "xfconfd did not answer"
    xfdesktop --disable-wm-check >"$root/xfdesktop.log" 2>&1 &
    track $!
    wait_for 300 xfdesktop_ready || fail "xfdesktop did not start"
    fit_xfdesktop || fail "xfdesktop does not cover both monitors"
}
