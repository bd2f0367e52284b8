#!/usr/bin/env bash
# Renders the Review screen's states, notices, toast, Trash question and cards in light
# and dark into PNGs under build/screenshots/review (BUILD_DIR overrides build).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
runner="$build_dir/tests/RevoDoz/screens/review/screens_review_tests"
out="$build_dir/screenshots/review"
if [ ! -x "$runner" ]; then
  echo "Build first: $runner is missing" >&2
  exit 1
fi
mkdir -p "$out"
ZIRU_SHOTS_DIR="$(cd "$out" && pwd)" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software LANG=en_US.UTF-8 \
  "$runner" -input tests/RevoDoz/screens/review/shots/ReviewShots.qml
echo "Screenshots in $out"
