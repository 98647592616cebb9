# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# The tray session with XFCE's own window manager and desktop in place of openbox: Xvfb,
# xfwm4, xfdesktop (its window takes the focus of a click on the desktop), trayer along the top
# right, the session bus and a stand-in system bus. XFCE's window manager hands the focus on
# differently from openbox when a window closes.
# shellcheck source=tray.sh
source "$(dirname "${BASH_SOURCE[0]}")/tray.sh"

xfdesktop_shown() {
    xwininfo -root -tree | grep -q '"Desktop": ("xfdesktop"'
}

kind_start() {
    start_xvfb
    start_session_bus
    start_system_bus
    export XDG_CURRENT_DESKTOP=XFCE QT_QPA_PLATFORM=xcb
    xfwm4 --compositor=off --sm-client-disable </dev/null >"$root/xfwm4.log" 2>&1 &
    track $!
    wait_for 100 xprop -root _NET_SUPPORTING_WM_CHECK || fail "xfwm4 did not start"
    # No file manager draws icons here; the desktop shows its picture only.
    xfconf-query -c xfce4-desktop -p /desktop-icons/style -n -t int -s 0 ||
        fail "xfconfd did not answer"
    xfdesktop --disable-wm-check </dev/null >"$root/xfdesktop.log" 2>&1 &
    track $!
    wait_for 300 xfdesktop_shown || fail "xfdesktop did not start"
    start_tray
}
