# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# Xvfb with one screen, and the session bus.
kind_start() {
    start_xvfb
    start_session_bus
    export QT_QPA_PLATFORM=xcb
}
