#!/usr/bin/env bash
# Prints the include arrows between game folders that run up a floor and the folder pairs caught in
# an include loop; exits non-zero when a model folder includes the interface.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/include_arrows.py game
