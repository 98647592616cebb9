# shellcheck shell=bash disable=SC2154  # root, runtime: set by run-session
# The tray session (Xvfb, openbox, trayer) with a notification server: dunst, whose history
# and actions dunstctl reads and drives.
# shellcheck source=tray.sh
source "$(dirname "${BASH_SOURCE[0]}")/tray.sh"
eval "tray_$(declare -f kind_start)"

notification_server_ready() {
    dunstctl count displayed
}

kind_start() {
    tray_kind_start
    mkdir -p "$XDG_CONFIG_HOME/dunst"
    # Notifications stay until they are acted on or closed, whatever the test's pace.
    cat >"$XDG_CONFIG_HOME/dunst/dunstrc" <<'CONFIG'
[global]
    font = Monospace 9
    format = "<b>%s</b>\n%b"
    markup = full
    history_length = 50
[urgency_low]
    timeout = 0
[urgency_normal]
    timeout = 0
[urgency_critical]
    timeout = 0
CONFIG
    dunst </dev/null >"$root/dunst.log" 2>&1 &
    track $!
    wait_for 100 notification_server_ready || fail "dunst did not start"
}
