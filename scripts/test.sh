#!/usr/bin/env bash
# Set-up, build and every test. Runs headless, in a private D-Bus session.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build_dir=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
jobs=$(nproc 2>/dev/null || echo 2)
exec dbus-run-session -- ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 600
