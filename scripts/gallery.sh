#!/usr/bin/env bash
# Writes a picture of every screen and popup of the game into DIR (one PNG per screen), from the
# window's gallery case on a fixed small game, under a virtual X server. The case also reports any
# screen with missing art, text out of its box, texts over each other or text too faint to read.
#   scripts/gallery.sh DIR
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: scripts/gallery.sh DIR" >&2
    exit 2
fi
mkdir -p "$1"
dir=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)" --target window_tests
status=0
GALLERY_DIR="$dir" xvfb-run -a -s "-screen 0 1280x1024x24" build/release/tests/window_tests \
    --gtest_filter='GalleryWindowTest.*' || status=$?
echo "$(find "$dir" -maxdepth 1 -name '*.png' | wc -l) screens in $dir"
exit "$status"
