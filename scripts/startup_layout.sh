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
cmake --build --preset release --target idle-workshop-profiled make_workshop_save >/dev/null
program=build/release/app/idle-workshop-profiled
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
profile() {
  local name=$1; shift
  valgrind --tool=callgrind --dump-instr=yes --compress-strings=no --compress-pos=no \
      --callgrind-out-file="$out/$name.profile" "$program" --headless --offline "$@" >/dev/null 2>&1
}
# A new player's first start, then a returning player's start on a saved workshop run until the
# workshop has run its first frames, as the start-up and memory measures run it.
profile first --frames 1 --age 30 --data-dir "$out/data"
build/release/bench/make_workshop_save 200 "$out/saved" >/dev/null
profile returning --frames 5 --start-time 2026-06-01T09:05:00Z --data-dir "$out/saved"
# The returning start first: it is every start but the very first.
python3 scripts/startup_layout.py "$program.map" app/startup_layout.ld "$out/returning.profile" "$out/first.profile"
