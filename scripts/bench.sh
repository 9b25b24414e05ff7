#!/usr/bin/env bash
# Builds the release programs and prints each speed and memory measure beside its bare baseline.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
command -v python3 >/dev/null || { sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"; $sudo_cmd apt-get install -y -q python3; }
scripts/build.sh release >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The window's drawing bench needs a display; without one it runs under a virtual X server.
display=()
[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && display=(xvfb-run -a -s "-screen 0 1280x1024x24")
# Arguments go to the in-process benches. The day-long memory bench runs in a process of its own,
# where nothing another bench left behind hides its growth.
"${display[@]}" build/release/bench/idle_bench --benchmark_filter=-MemoryOverADay --benchmark_format=json \
    --benchmark_out="$out/bench.json" --benchmark_out_format=json "$@" >/dev/null 2>"$out/bench.log" ||
    { tail -n 40 "$out/bench.log"; exit 1; }
build/release/bench/idle_bench --benchmark_filter=MemoryOverADay --benchmark_out="$out/day.json" \
    --benchmark_out_format=json >/dev/null 2>"$out/day.log" || { tail -n 40 "$out/day.log"; exit 1; }
python3 scripts/bench_table.py "$out/bench.json,$out/day.json" build/release/app/idle-workshop \
    build/release/bench/bare_content_reader build/release/bench/run_measured build/release/bench/make_workshop_save "$out"
