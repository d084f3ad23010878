#!/usr/bin/env bash
# Builds the pet and runs every test: unit tests on Qt's offscreen platform, end-to-end tests on Xvfb; then
# the unit tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
# Both builds treat warnings as errors; the second compiles each source on its own (no unity build), so that a
# file that builds only beside its batch's neighbours is found.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FRUND_BUILD_DIR:-$here/build}"
sanitized="${FRUND_SANITIZE_BUILD_DIR:-$here/build-sanitize}"

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" -DFRUND_WARNINGS_AS_ERRORS=ON
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300 --label-exclude e2e
# The end-to-end tests spend most of their time waiting on the pet's timers, so they run at least four at
# a time, also on two cores; those that time the pet never run beside one another (ctest's lock "timed").
e2e_jobs=$(( $(nproc) > 4 ? $(nproc) : 4 ))
ctest --test-dir "$build" --output-on-failure --parallel "$e2e_jobs" --timeout 300 --label-regex e2e

cmake -S "$here" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DFRUND_SANITIZE=ON -DCMAKE_UNITY_BUILD=OFF \
    -DFRUND_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$sanitized" --parallel "$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$sanitized" --output-on-failure --parallel "$(nproc)" --timeout 300 --label-regex 'unit|life'
