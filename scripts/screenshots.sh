#!/usr/bin/env bash
# Renders every gallery page in light, dark and increased contrast, and the main window,
# into PNGs under build/screenshots (BUILD_DIR overrides build), on a virtual X display.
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
# The main window on each screen, with notices and the footer's states, light and dark.
shell_tests="$build_dir/tests/RevoDoz/screens/shell/screens_shell_tests"
if [ -x "$shell_tests" ]; then
  ZIRU_SCREENSHOTS="$(realpath "$out")" QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 \
    "$shell_tests" -input tests/RevoDoz/screens/shell/tst_Screenshots.qml >/dev/null
fi
echo "Screenshots in $out"
