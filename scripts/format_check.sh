#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file is not as clang-format leaves it.
# With --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" >/dev/null || { echo "format check: $formatter is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
mapfile -t files < <(find app bench game platform tests -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = "--fix" ]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi
unformatted=()
for f in "${files[@]}"; do
  "$formatter" --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "format check: ${#unformatted[@]} files differ from clang-format (scripts/format_check.sh --fix):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "format check: ${#files[@]} files formatted"
