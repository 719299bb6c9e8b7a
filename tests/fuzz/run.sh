#!/bin/bash
# Runs every fuzz target of a PLUMBIX_FUZZ build for SECONDS each, one after
# another, on a copy of its seed corpus (the repository stays as it is).
# Fails when a target crashes, leaks or breaks one of its checks; the input
# that did it is kept in the output folder.
#
#   tests/fuzz/run.sh FUZZ_BUILD_DIR SECONDS [OUTPUT_DIR]
#
# Extra libFuzzer options may be given in PLUMBIX_FUZZ_OPTIONS, for example
# PLUMBIX_FUZZ_OPTIONS="-runs=10000000" for a run counted in inputs.
set -u

if [ $# -lt 2 ]; then
    echo "usage: $0 FUZZ_BUILD_DIR SECONDS [OUTPUT_DIR]" >&2
    exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
# Memory-backed when the machine has it: the targets write every input to a file.
base=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then base=/dev/shm; fi
work=$(mktemp -d "$base/plumbix-fuzz-run-XXXXXX")
mkdir -p "$work/scratch"
export PLUMBIX_FUZZ_SCRATCH=$work/scratch
output=${3:-$work/output}
mkdir -p "$output"
output=$(cd "$output" && pwd)
trap 'rm -rf "$work"' EXIT

targets=$(find "$build/tests/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ -z "$targets" ]; then
    echo "no fuzz targets in $build/tests/fuzz (configure with -DPLUMBIX_FUZZ=ON and build)" >&2
    exit 2
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
passed=0
failed=0
for target in $targets; do
    name=$(basename "$target")
    corpus=$work/corpus/$name
    mkdir -p "$corpus" "$output/$name"
    if [ -d "$here/corpus/$name" ]; then
        cp -r "$here/corpus/$name/." "$corpus/"
    fi
    log=$output/$name.log
    # The game names every unreadable level file on stderr: closed for the
    # target, so that the log keeps only libFuzzer's and the sanitizers' lines.
    # shellcheck disable=SC2086
    nice "$target" "$corpus" \
        -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -close_fd_mask=2 \
        -artifact_prefix="$output/$name/" -print_final_stats=1 \
        ${PLUMBIX_FUZZ_OPTIONS:-} >"$log" 2>&1
    status=$?
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    if [ $status -ne 0 ]; then
        echo "$name: FAILED (status $status) after ${execs:-?} inputs; see $log and $output/$name/"
        grep -m 5 -E 'ERROR|SUMMARY|runtime error|deadly signal' "$log"
        failed=$((failed + 1))
    else
        echo "$name: ${execs:-?} inputs, ${speed:-?} exec/s, ${cov:-cov: ?}, no crash"
        passed=$((passed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ $failed -eq 0 ]
