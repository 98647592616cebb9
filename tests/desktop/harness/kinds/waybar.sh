# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# sway headless (two outputs, see sway.sh) with waybar along the top of each output: its tray
# is a StatusNotifierItem host and, with no other on the bus, the StatusNotifierWatcher.
# shellcheck source=sway.sh
source "$(dirname "${BASH_SOURCE[0]}")/sway.sh"
eval "sway_$(declare -f kind_start)"

waybar_watching() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered |
        grep -q 'boolean true'
}

kind_start() {
    sway_kind_start
    mkdir -p "$XDG_CONFIG_HOME/waybar"
    cat >"$XDG_CONFIG_HOME/waybar/config" <<'CONFIG'
{
    "layer": "top",
    "position": "top",
    "height": 30,
    "modules-left": [],
    "modules-center": [],
    "modules-right": ["tray"],
    "tray": { "icon-size": 22, "spacing": 6 }
}
CONFIG
    cat >"$XDG_CONFIG_HOME/waybar/style.css" <<'STYLE'
* { font-family: sans-serif; font-size: 12px; }
window#waybar { background: #303030; color: #ffffff; }
STYLE
    GDK_BACKEND=wayland waybar </dev/null >"$root/waybar.log" 2>&1 &
    track $!
    wait_for 150 waybar_watching || fail "waybar's tray did not start"
}
