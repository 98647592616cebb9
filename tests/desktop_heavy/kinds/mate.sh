# MATE's desktop as caja draws it, on two monitors.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kind_start() {
    start_xorg_dual
    export XDG_CURRENT_DESKTOP=MATE QT_QPA_PLATFORM=xcb
    start_session_bus
    caja -n --force-desktop </dev/null >"$root/caja.log" 2>&1 &
    track $!
    wait_for 300 window_covers_both '"Desktop": \("desktop_window" "Caja"\)' ||
        fail "caja's desktop does not cover both monitors"
}
