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
