#!/usr/bin/env bash
# Kills the headless game at random moments of a save loop and checks the save file after each
# kill: it must be a whole save (the previous one or the new one) that the next start loads.
# Usage: scripts/kill_test.sh [kills] (default 50). GAME names the program to test.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-50}
game=${GAME:-build/release/app/idle-workshop}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
save="$data/Idle_Main_Save.qmv"

gold_in_save() {
  grep -o '"Inventory.InventoryManager_TotalResources":\[{"Key":1,"Value":[0-9]*' "$save" | grep -o '[0-9]*$'
}

fail() {
  echo "kill test: $1 (after kill $2)" >&2
  cp -r "$data" "${TMPDIR:-/tmp}/kill-test-failure-$$" && echo "kill test: data kept in ${TMPDIR:-/tmp}/kill-test-failure-$$" >&2
  exit 1
}

# A player past the tutorial, since the tutorial blocks saving while it runs.
printf '{"World.Workshop_HasCompletedTutorial": true}' > "$save"
"$game" --headless --offline --seconds 2 --seed 1 --age 30 --data-dir "$data" 2>/dev/null
[ -s "$save" ] || fail "the first run wrote no save" 0
last_gold=$(gold_in_save) || fail "the first save holds no gold" 0

for ((kill = 1; kill <= kills; kill++)); do
  # Gold is added and the game saved over and over, many times a second, until the kill.
  while :; do printf 'AddGold 1\nSave\nAddGold 1\nSave\n'; sleep 0.002; done |
    "$game" --headless --offline --dev --seconds 100000000 --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 700 + 200)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  [ -s "$save" ] || fail "no save file" "$kill"
  gold=$(gold_in_save) || fail "the save is not whole" "$kill"
  [ "$(tail -c 1 "$save")" = "}" ] || fail "the save is cut short" "$kill"
  # The previous or a newer save, never an older one.
  [ "$gold" -ge "$last_gold" ] || fail "the save went back from $last_gold to $gold gold" "$kill"
  last_gold=$gold

  log=$("$game" --headless --offline --frames 2 --data-dir "$data" 2>&1) || fail "the next start failed" "$kill"
  if grep -q "could not be read\|could not be loaded\|kept as" <<<"$log"; then fail "the next start found damage" "$kill"; fi
  if ls "$data" | grep -q '\.damaged$'; then fail "a damaged file was set aside" "$kill"; fi
done
echo "kill test: $kills kills, every save whole and loaded (last gold $last_gold)"
