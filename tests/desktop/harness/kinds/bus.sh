# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# The session bus alone: enough for gsettings on real dconf, which the bus starts on demand.
kind_start() {
    start_session_bus
    export QT_QPA_PLATFORM=offscreen
}
