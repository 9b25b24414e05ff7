#!/usr/bin/env bash
# Rewrites app/startup_layout.ld from the release program: runs a first and a returning headless
# start under callgrind and lists the functions they execute. Run it after large changes to the
# start-up, then rebuild; scripts/bench.sh shows the effect on the peak memory row.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only this script needs the profiler, so the set-up of every build does not install it.
if ! command -v valgrind >/dev/null; then
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get install -y -q valgrind
fi
cmake --preset release >/dev/null
cmake --build --preset release --target idle-workshop-profiled >/dev/null
program=build/release/app/idle-workshop-profiled
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for run in first returning; do
  valgrind --tool=callgrind --dump-instr=yes --compress-strings=no --compress-pos=no \
      --callgrind-out-file="$out/$run.profile" \
      "$program" --headless --frames 1 --offline --age 30 --data-dir "$out/data" >/dev/null 2>&1
done
python3 scripts/startup_layout.py "$program.map" app/startup_layout.ld "$out"/*.profile
