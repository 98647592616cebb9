# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# The session bus and a stand-in system bus with nothing on it until a test puts its stand-in
# services there (DBUS_SYSTEM_BUS_ADDRESS); QT_QPA_PLATFORM=offscreen.
kind_start() {
    start_session_bus
    start_system_bus
    export QT_QPA_PLATFORM=offscreen
}
