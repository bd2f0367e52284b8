#!/usr/bin/env bash
# Set-up, build and every test. Runs headless, in a private D-Bus session.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build_dir=${BUILD_DIR:-build}

# Every build type must build: g++ warns differently with full optimisation. The
# benchmarks (and the libraries under them) are built again as Release, on their own.
if [ "${SKIP_RELEASE_BUILD:-0}" != 1 ]; then
  if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  fi
  release_dir=${RELEASE_BUILD_DIR:-build-release}
  cmake -S . -B "$release_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  bench_targets=()
  for source in benchmarks/bench_*.cpp; do
    bench_targets+=("$(basename "$source" .cpp)")
  done
  cmake --build "$release_dir" --target "${bench_targets[@]}"
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# CTEST_PARALLEL_LEVEL caps the parallel tests on a shared machine.
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
exec dbus-run-session -- ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 600
