# LXQt's desktop: pcmanfm-qt with the lxqt profile, fresh (its wallpaper mode is "none").
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kind_start() {
    start_xorg_dual
    export XDG_CURRENT_DESKTOP=LXQt QT_QPA_PLATFORM=xcb
    start_session_bus
    pcmanfm-qt --desktop --profile=lxqt </dev/null >"$root/pcmanfm-qt.log" 2>&1 &
    track $!
    wait_for 300 window_covers_both '"pcmanfm-qt": \("pcmanfm-qt" "pcmanfm-qt"\)' ||
        fail "pcmanfm-qt's desktop does not cover both monitors"
}
