#!/usr/bin/env bash
# Installs what is missing, builds, starts the test services and runs every test.
# Usage: ./test.sh [--sanitize|--tsan] [extra ctest arguments, e.g. -L sdk/base]
set -euo pipefail
cd "$(dirname "$0")"
kind=plain
if [[ ${1:-} == --sanitize ]]; then kind=sanitize; shift; fi
if [[ ${1:-} == --tsan ]]; then kind=tsan; shift; fi
scripts/setup
dir=$(scripts/build "$kind" | tail -1)
export QT_QPA_PLATFORM=offscreen
# Qt is not built for ThreadSanitizer: its own releases of shared data are suppressed.
# Tests start real tools (ffprobe, ffmpeg) through QProcess while threads run; the child only
# execs, so the sanitizer is told not to end it after the fork.
if [[ $kind == tsan ]]; then export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$PWD/tests/tsan.supp"; fi
# Leaks inside system libraries (not ours) are listed in tests/lsan.supp.
if [[ $kind == sanitize ]]; then
  export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
fi
# The suite waits more than it computes (four tests at a time keep two cores about 60 % busy):
# a small machine runs at least four at once.
jobs=$(nproc)
(( jobs >= 4 )) || jobs=4
exec scripts/testenv ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@"
