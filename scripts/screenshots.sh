#!/usr/bin/env bash
# Renders every gallery page in light, dark and increased contrast into PNGs under
# build/screenshots (BUILD_DIR overrides build), on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
gallery="$build_dir/RevoDoz/gallery/ziru-gallery"
out="$build_dir/screenshots"
if [ ! -x "$gallery" ]; then
  echo "Build first: $gallery is missing" >&2
  exit 1
fi
mkdir -p "$out"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software XDG_RUNTIME_DIR="$runtime"
run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$gallery" --screenshots "$out" "$@"; }
run --prefix light
run --prefix dark --dark
run --prefix light-contrast --high-contrast
run --prefix dark-contrast --dark --high-contrast
echo "Screenshots in $out"
