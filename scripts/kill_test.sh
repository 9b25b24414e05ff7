#!/usr/bin/env bash
# Kills the headless game at random moments of a save loop and checks the save file after each
# kill: it must hold at least the gold of the last save the game reported complete before the kill,
# be whole, and load at the next start. Every other run is signed in, so the cloud copy is written
# and taken over under the kills too. Over the whole test the gold must grow.
# Usage: scripts/kill_test.sh [kills] (default 50). GAME names the program to test.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-50}
game=${GAME:-build/release/app/idle-workshop}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
logs="$work/logs"
mkdir -p "$data" "$logs"
save="$data/Idle_Main_Save.qmv"

gold_in() {
  grep -o '"Inventory.InventoryManager_TotalResources":\[{"Key":1,"Value":[0-9]*' "$1" | grep -o '[0-9]*$'
}

fail() {
  echo "kill test: $1 (after kill $2)" >&2
  local kept="${TMPDIR:-/tmp}/kill-test-failure-$$"
  cp -r "$work" "$kept" && echo "kill test: data and logs kept in $kept" >&2
  exit 1
}

# The gold the last completed save held at least: the gold the run started from, plus every
# "AddGold 1" the console ran after the load and before the last "Local Save Complete!".
# (Gold the game earns by itself only adds to it.)
reported_gold() {
  awk -v start="$2" '
    /Load Finished!/ { loaded = 1; added = 0 }
    loaded && /Ran AddGold 1\./ { added++ }
    loaded && /Local Save Complete!/ { saved = added }
    END { print start + saved }' "$1"
}

# A player past the tutorial, since the tutorial blocks saving while it runs.
printf '{"World.Workshop_HasCompletedTutorial": true}' > "$save"
"$game" --headless --offline --seconds 2 --seed 1 --age 30 --data-dir "$data" 2>"$logs/first.log"
[ -s "$save" ] || fail "the first run wrote no save" 0
first_gold=$(gold_in "$save") || fail "the first save holds no gold" 0
last_gold=$first_gold
completed=0

for ((kill = 1; kill <= kills; kill++)); do
  mode=(--offline)
  ((kill % 2 == 0)) && mode=()
  log="$logs/kill-$kill.log"
  # Gold is added and the game saved over and over, many times a second, until the kill.
  while :; do printf 'AddGold 1\nSave\nAddGold 1\nSave\n'; sleep 0.002; done |
    "$game" --headless "${mode[@]}" --dev --data-dir "$data" >/dev/null 2>"$log" &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 700 + 200)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  [ -s "$save" ] || fail "no save file" "$kill"
  gold=$(gold_in "$save") || fail "the save is not whole" "$kill"
  [ "$(tail -c 1 "$save")" = "}" ] || fail "the save is cut short" "$kill"
  for cloud in "$data"/cloud/*/files/Idle_Main_Save.qmv; do
    [ -e "$cloud" ] || continue
    gold_in "$cloud" >/dev/null && [ "$(tail -c 1 "$cloud")" = "}" ] || fail "the cloud copy is not whole" "$kill"
  done
  reported=$(reported_gold "$log" "$last_gold")
  completed=$((completed + $(grep -c "Local Save Complete!" "$log" || true)))
  # Every save reported complete is in the file (or a newer one is).
  [ "$gold" -ge "$reported" ] || fail "the save holds $gold gold where a completed save held $reported" "$kill"

  check="$logs/check-$kill.log"
  "$game" --headless "${mode[@]}" --frames 2 --data-dir "$data" 2>"$check" || fail "the next start failed" "$kill"
  if grep -q "could not be read\|could not be loaded\|kept as" "$check"; then fail "the next start found damage" "$kill"; fi
  if ls "$data" | grep -q '\.damaged$'; then fail "a damaged file was set aside" "$kill"; fi
  # A cloud copy taken over at the start must be as new as the local save was.
  loaded=$(gold_in "$save") || fail "the save after the next start is not whole" "$kill"
  [ "$loaded" -ge "$reported" ] || fail "the next start took a copy of $loaded gold over $reported" "$kill"
  last_gold=$loaded
done
[ "$completed" -gt 0 ] || fail "no save was ever reported complete" "$kills"
grep -q "Cloud Save Complete!" "$logs"/kill-*.log || fail "no signed-in run uploaded its save" "$kills"
[ "$last_gold" -gt "$first_gold" ] || fail "the gold never grew from $first_gold" "$kills"
echo "kill test: $kills kills, every completed save kept, whole and loaded (gold $first_gold to $last_gold, $completed saves)"
