#!/usr/bin/env bash
# Sets up, builds and runs every test suite in the release and the sanitizer builds. The window
# suite starts its own virtual X server (xvfb-run, see tests/CMakeLists.txt), so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Every C++ file as clang-format leaves it (scripts/format_check.sh --fix formats them).
scripts/format_check.sh
# The fuzz targets first, a few seconds each on the seed corpus: the readers of outside input.
scripts/fuzz.sh "${FUZZ_SECONDS:-4}"
for preset in release asan; do
  scripts/build.sh "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
# The save survives being killed at any moment (pass a larger count to the script for longer runs).
scripts/kill_test.sh 50
