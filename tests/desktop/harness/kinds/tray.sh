# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# Xvfb with one screen, openbox and an XEmbed tray (trayer) along the top right, the session
# bus, and a stand-in system bus with nothing on it until a test puts its stand-ins there
# (DBUS_SYSTEM_BUS_ADDRESS). No StatusNotifierWatcher is on the bus, so Qt docks its icons by
# XEmbed.
kind_start() {
    start_xvfb
    start_session_bus
    start_system_bus
    openbox --sm-disable </dev/null >"$root/openbox.log" 2>&1 &
    track $!
    wait_for 100 xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"
    if [ "${LUMIVALE_SESSION_NO_TRAY:-0}" != 1 ]; then
        start_tray
    fi
    export QT_QPA_PLATFORM=xcb
}

# The tray; a test may start it later (LUMIVALE_SESSION_NO_TRAY=1) to see icons dock late.
start_tray() {
    trayer --edge top --align right --widthtype request --height 28 --SetDockType true \
        --SetPartialStrut true </dev/null >"$root/trayer.log" 2>&1 &
    track $!
    wait_for 100 xdotool search --classname trayer || fail "trayer did not start"
}
