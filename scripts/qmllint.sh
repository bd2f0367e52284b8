#!/usr/bin/env bash
# Runs the build's qmllint target of each QML module named and fails on any warning
# that qmllint-known.txt does not list. Usage: qmllint.sh CMAKE BUILD_DIR MODULE_TARGET...
set -uo pipefail
cmake=$1
build=$2
shift 2
known="$(dirname "$0")/qmllint-known.txt"
# The list's patterns, without its comments and blank lines.
patterns=$(mktemp)
trap 'rm -f "$patterns"' EXIT
grep -v -e '^#' -e '^$' "$known" > "$patterns"

failed=0
for target in "$@"; do
  output=$("$cmake" --build "$build" --target "${target}_qmllint" 2>&1)
  status=$?
  # Each warning with the source line under it, so that a pattern can name the code.
  warnings=$(printf '%s\n' "$output" | awk '/^Warning: /{w = $0; getline s; print w " | " s}')
  left=$(printf '%s\n' "$warnings" | grep -v -E -f "$patterns" | grep -v '^$')
  if [ -n "$left" ]; then
    printf '%s: warnings not in %s:\n%s\n' "$target" "$known" "$left"
    failed=1
  elif [ $status -ne 0 ] && [ -z "$warnings" ]; then
    # The target failed for another reason than a warning.
    printf '%s\n' "$output"
    failed=1
  fi
done
exit $failed
