# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# The tray session (Xvfb, openbox, trayer) with the accessibility bus, as a screen reader
# sees the desktop: at-spi-bus-launcher runs before any application, and Qt applications
# started in the session speak to it (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
# shellcheck source=tray.sh
source "$(dirname "${BASH_SOURCE[0]}")/tray.sh"
eval "tray_$(declare -f kind_start)"

accessibility_bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
}

kind_start() {
    tray_kind_start
    # GTK programs of the session (trayer) stay off the bus; only what is tested is on it.
    /usr/libexec/at-spi-bus-launcher --launch-immediately </dev/null >"$root/at-spi.log" 2>&1 &
    track $!
    wait_for 100 accessibility_bus_ready || fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
