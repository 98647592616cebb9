# GNOME Shell on X11 with a stand-in system bus; light style unless a test changes it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kind_start() {
    start_xorg_dual
    start_system_bus
    export XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORM=xcb
    start_session_bus
    gnome-shell --x11 --replace </dev/null >"$root/gnome-shell.log" 2>&1 &
    track $!
    wait_for 600 bus_has_name org.gnome.Shell || fail "gnome-shell did not start"
}
