#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ziru (arguments go to ziru, e.g. --background).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec "${BUILD_DIR:-build}/RevoDoz/ziru" "$@"
