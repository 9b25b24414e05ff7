#!/usr/bin/env bash
# Starts the game twice on one data folder: the second start must say so in one line, exit non-zero
# and leave the save as the first run has it; once the first run is killed, its lock no longer blocks.
set -uo pipefail
game=$1
data=$(mktemp -d)
first=
cleanup() {
  [ -n "$first" ] && kill -KILL "$first" 2>/dev/null
  rm -rf "$data"
}
trap cleanup EXIT
fail() { echo "second start: $1" >&2; exit 1; }

printf '{"World.Workshop_HasCompletedTutorial": true}' > "$data/Idle_Main_Save.qmv"
# The first run plays in real time until it is killed, saving each second from its console.
while :; do printf 'AddGold 1000\nSave\n'; sleep 1; done |
  "$game" --headless --offline --dev --age 30 --data-dir "$data" 2>"$data/first.log" &
first=$!
for _ in $(seq 300); do grep -q "Local Save Complete!" "$data/first.log" 2>/dev/null && break; sleep 0.1; done
grep -q "Local Save Complete!" "$data/first.log" || fail "the first run never saved"
kill -STOP "$first"
before=$(cksum < "$data/Idle_Main_Save.qmv")

"$game" --headless --offline --frames 30 --data-dir "$data" 2>"$data/second.log"
code=$?
[ "$code" -ne 0 ] || fail "the second start exited 0"
[ "$(grep -c "already running" "$data/second.log")" -eq 1 ] || { cat "$data/second.log" >&2; fail "no single line says the folder is held"; }
grep -q "Beginning Save!\|Local save found" "$data/second.log" && fail "the second start touched the save"
[ "$(cksum < "$data/Idle_Main_Save.qmv")" = "$before" ] || fail "the save changed"

kill -KILL "$first"
wait "$first" 2>/dev/null
first=
"$game" --headless --offline --frames 30 --data-dir "$data" 2>"$data/third.log" || { cat "$data/third.log" >&2; fail "a dead run's lock blocked the next start"; }
grep -q "Load Finished!" "$data/third.log" || fail "the start after the kill did not load"
exit 0
