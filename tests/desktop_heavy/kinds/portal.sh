# The desktop portal with its GNOME backend and the wallpaper permission granted beforehand (a
# host application has no app id, so there is nobody to ask). No shell draws the setting.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kind_start() {
    start_xorg_dual
    export XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORM=xcb
    start_session_bus
    /usr/libexec/xdg-desktop-portal-gnome </dev/null >"$root/portal-gnome.log" 2>&1 &
    track $!
    wait_for 300 bus_has_name org.freedesktop.impl.portal.desktop.gnome ||
        fail "xdg-desktop-portal-gnome did not start"
    /usr/libexec/xdg-desktop-portal </dev/null >"$root/portal.log" 2>&1 &
    track $!
    wait_for 300 bus_has_name org.freedesktop.portal.Desktop || fail "xdg-desktop-portal did not start"
    dbus-send --session --print-reply --dest=org.freedesktop.impl.portal.PermissionStore \
        /org/freedesktop/impl/portal/PermissionStore \
        org.freedesktop.impl.portal.PermissionStore.SetPermission \
        string:wallpaper boolean:true string:wallpaper string: array:string:yes >/dev/null ||
        fail "the permission store refused"
}
