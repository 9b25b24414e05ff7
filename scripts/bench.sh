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
"${display[@]}" build/release/bench/idle_bench --benchmark_format=json --benchmark_out="$out/bench.json" \
    --benchmark_out_format=json "$@" >/dev/null
python3 scripts/bench_table.py "$out/bench.json" build/release/app/idle-workshop \
    build/release/bench/bare_content_reader build/release/bench/run_measured "$out"
