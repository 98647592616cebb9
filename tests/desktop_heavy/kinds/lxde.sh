# LXDE's desktop: pcmanfm with the LXDE profile, one desktop window per monitor.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

both_desktops() {
    [ "$(xwininfo -root -tree | grep -c '"pcmanfm": ("pcmanfm" "Pcmanfm")  1280x1024+')" = 2 ]
}

kind_start() {
    start_xorg_dual
    export XDG_CURRENT_DESKTOP=LXDE DESKTOP_SESSION=LXDE QT_QPA_PLATFORM=xcb
    start_session_bus
    pcmanfm --desktop -p LXDE </dev/null >"$root/pcmanfm.log" 2>&1 &
    track $!
    wait_for 300 both_desktops || fail "pcmanfm has no desktop on both monitors"
}
