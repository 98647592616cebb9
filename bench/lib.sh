# shellcheck shell=bash
# What the benchmark scripts share: medians and ratios, and the goal rows that `make bench`
# prints together once every benchmark has run (bench/summary).

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b == 0) print "-"; else printf "%.2f", a / b}'; }

# "met" when VALUE <= LIMIT, else "NOT MET".
verdict() { awk -v v="$1" -v l="$2" 'BEGIN {print (v != "-" && v + 0 <= l + 0) ? "met" : "NOT MET"}'; }

# bench_goal FIGURE VALUE REFERENCE RATIO GOAL VERDICT: one row of the closing summary.
bench_goal() {
    [ -n "${LUMIVALE_BENCH_SUMMARY:-}" ] || return 0
    local IFS=$'\t'
    echo "$*" >>"$LUMIVALE_BENCH_SUMMARY"
}

# What the scripts that run the real program in a private session share (storm, soak).

# start_commanded NAME PROGRAM [ARGUMENTS...]: starts PROGRAM with its standard input a FIFO
# that this shell holds open, its output in $LUMIVALE_SESSION_ROOT/NAME.out; `send_line NAME LINE`
# sends it a line. Its PID in ${NAME}_pid. A program that ends when its input closes (the
# stand-ins) ends with this shell.
commanded_fds=()
start_commanded() {
    local name=$1 fifo=$LUMIVALE_SESSION_ROOT/$1.in fd
    shift
    rm -f "$fifo"
    mkfifo "$fifo"
    without_commands "$@" <"$fifo" >"$LUMIVALE_SESSION_ROOT/$name.out" 2>&1 &
    declare -g "${name}_pid=$!"
    exec {fd}>"$fifo"
    declare -g "${name}_fd=$fd"
    commanded_fds+=("$fd")
}
# Runs COMMAND... without this shell's ends of the FIFOs, so that no other process holds them
# open (and none counts them among its open files).
without_commands() {
    local fd
    for fd in "${commanded_fds[@]}"; do
        exec {fd}>&-
    done
    exec "$@"
}
send_line() {
    local fd=${1}_fd
    echo "$2" >&"${!fd}"
}
# wait_output NAME PATTERN [TENTHS]: until NAME's output has a line matching PATTERN.
wait_output() {
    local tries=${3:-100}
    until grep -q -- "$2" "$LUMIVALE_SESSION_ROOT/$1.out" 2>/dev/null; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}
# The fake archive's request log (fake-archive's "log" command), one target a line.
archive_log() {
    local before
    before=$(grep -c '^end$' "$LUMIVALE_SESSION_ROOT/$1.out" || true)
    send_line "$1" log
    until [ "$(grep -c '^end$' "$LUMIVALE_SESSION_ROOT/$1.out" || true)" -gt "$before" ]; do
        sleep 0.05
    done
    awk -v skip="$before" '/^end$/ {ends++; next} ends == skip && /^request / {print $4}' \
        "$LUMIVALE_SESSION_ROOT/$1.out"
}
# The main thread's time on a CPU so far, in ns.
main_thread_ns() { awk '{print $1}' "/proc/$1/task/$1/schedstat"; }
# wait_quiet PID MS [MAX_MS]: waits until PID's main thread has not run for MS milliseconds
# (at most MAX_MS, 30 s unless given).
wait_quiet() {
    local before seconds
    seconds=$(awk -v ms="$2" 'BEGIN {printf "%.3f", ms / 1000}')
    for _ in $(seq $((${3:-30000} / $2))); do
        before=$(main_thread_ns "$1")
        sleep "$seconds"
        [ "$before" = "$(main_thread_ns "$1")" ] && return 0
    done
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# A property of the running program's org.lumivale.Lumivale.Status, as gdbus prints it.
status_property() {
    gdbus call --session --dest org.lumivale.Lumivale --object-path /org/lumivale/Lumivale \
        --method org.freedesktop.DBus.Properties.Get org.lumivale.Lumivale.Status "$1" 2>/dev/null |
        sed -e "s/^(<'//" -e "s/'>,)$//"
}

# A runtime folder of the benchmark's own on a tmpfs, as a login session's (/run/user/UID) is;
# the session's own lies on the disk, where making the single-instance lock file alone can take
# milliseconds. Its path in $runtime, exported as XDG_RUNTIME_DIR; the caller removes it.
tmpfs_runtime() {
    runtime=$(mktemp -d /dev/shm/lumivale-bench-runtime.XXXXXX)
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
}
# auto_cycle_user SETTINGS_FOLDER: the settings of a user who has switched automatic download
# and change on.
auto_cycle_user() {
    mkdir -p "$1"
    printf '[General]\nWillAutoDownloadNewImages=true\nWillAutoChangeWallpaper=true\n' \
        >"$1/Lumivale.conf"
}
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
pss_anon_kb() { awk '/^Pss_Anon/ {print $2}' "/proc/$1/smaps_rollup"; }
