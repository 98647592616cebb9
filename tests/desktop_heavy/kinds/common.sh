# Shared by the heavy kinds (sourced by them, not a kind itself).

bus_has_name() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}

# The dummy driver's second monitor reaches a desktop window only with a screen change; a
# RandR query (the server probes the outputs) brings one. True once WINDOW_PATTERN's window
# covers both monitors.
window_covers_both() {
    xrandr >/dev/null
    xwininfo -root -tree | grep -E "$1" | grep -q ' 2560x1024+0+0 '
}
