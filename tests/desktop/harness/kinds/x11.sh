# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# Plain X11 with two monitors: no desktop draws the root window, the setters paint it.
kind_start() {
    start_xorg_dual
    start_session_bus
    export QT_QPA_PLATFORM=xcb
}
