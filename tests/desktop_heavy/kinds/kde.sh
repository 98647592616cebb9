# KDE Plasma 5.27's shell alone, drawing in software, on two monitors.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

plasma_has_both_desktops() {
    dbus-send --session --print-reply --dest=org.kde.plasmashell /PlasmaShell \
        org.kde.PlasmaShell.evaluateScript \
        "string:print(desktops().filter(function (d) { return d.screen >= 0; }).length)" |
        grep -q '"2'
}

kind_start() {
    start_xorg_dual
    # Before the bus: the services it starts (kded5, kactivitymanagerd) inherit its settings.
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true \
        QT_QUICK_BACKEND=software QT_QPA_PLATFORM=xcb
    start_session_bus
    plasmashell --no-respawn </dev/null >"$root/plasmashell.log" 2>&1 &
    track $!
    wait_for 600 plasma_has_both_desktops || fail "plasmashell has no desktop on both monitors"
}
