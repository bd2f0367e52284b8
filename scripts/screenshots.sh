#!/usr/bin/env bash
# Renders every screen and state the screen tests know into PNGs, light and dark, under
# build/screenshots/<feature>/ (BUILD_DIR overrides build): the design gallery (also with
# increased contrast), the main window, Review, the popup, Rules, Settings with the
# "Keep it this way?" window, the first run, History, the update window and the tray icon. Then once more
# with Qt Quick's default OpenGL renderer (Mesa's software OpenGL on a virtual X display)
# for the screens with hairlines, under build/screenshots/opengl/<feature>/: the tests'
# software renderer draws lines the hardware one drops.
#
#   bash scripts/screenshots.sh              every feature
#   bash scripts/screenshots.sh rules popup  only these
#
# Every test that pictures its screen writes into the folder named by ZIRU_SCREENSHOTS.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
out="$(mkdir -p "$build_dir/screenshots" && cd "$build_dir/screenshots" && pwd)"
features=(gallery shell review popup rules settings onboarding history updates tray)
opengl_features=(gallery review rules settings onboarding history)
if [ $# -gt 0 ]; then
  features=("$@")
fi

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" LANG=en_US.UTF-8

# The screen tests' runner of a feature and the file that pictures its states.
runner_of() {
  local folder=$1
  [ "$folder" = updates ] && folder=shell
  echo "$build_dir/tests/RevoDoz/screens/$folder/screens_${folder}_tests"
}
pictures_of() {
  case "$1" in
    shell) echo tests/RevoDoz/screens/shell/tst_Screenshots.qml ;;
    review) echo tests/RevoDoz/screens/review/shots/ReviewShots.qml ;;
    popup) echo tests/RevoDoz/screens/popup/tst_PopupScreenshots.qml ;;
    rules) echo tests/RevoDoz/screens/rules/tst_RulesScreenshots.qml ;;
    settings) echo tests/RevoDoz/screens/settings/tst_SettingsShots.qml ;;
    onboarding) echo tests/RevoDoz/screens/onboarding/shots_Onboarding.qml ;;
    history) echo tests/RevoDoz/screens/history/tst_HistoryScreenshots.qml ;;
    updates) echo tests/RevoDoz/screens/shell/tst_UpdateWindow.qml ;;
  esac
}

need() {
  if [ ! -x "$1" ]; then
    echo "Build first: $1 is missing" >&2
    exit 1
  fi
}

# $1 feature, $2 folder, $3 "software" or "opengl".
render() {
  local feature=$1 folder=$2 renderer=$3
  rm -rf "$folder"
  mkdir -p "$folder"
  local -a run
  if [ "$renderer" = software ]; then
    run=(env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)
  else
    run=(env -u QT_QUICK_BACKEND QT_QPA_PLATFORM=xcb QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1
         xvfb-run -a -s "-screen 0 1920x1200x24 +extension GLX")
  fi
  case "$feature" in
    gallery)
      local gallery="$build_dir/RevoDoz/gallery/ziru-gallery"
      need "$gallery"
      if [ "$renderer" = software ]; then
        run=(env QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software xvfb-run -a -s "-screen 0 1280x1024x24")
      fi
      "${run[@]}" "$gallery" --screenshots "$folder" --prefix light
      "${run[@]}" "$gallery" --screenshots "$folder" --prefix dark --dark
      if [ "$renderer" = software ]; then
        "${run[@]}" "$gallery" --screenshots "$folder" --prefix light-contrast --high-contrast
        "${run[@]}" "$gallery" --screenshots "$folder" --prefix dark-contrast --dark --high-contrast
      fi
      ;;
    tray)
      local tray="$build_dir/tests/RevoDoz/shell/tst_TrayController"
      need "$tray"
      ZIRU_SCREENSHOTS="$folder" QT_QPA_PLATFORM=offscreen \
        dbus-run-session --config-file=tests/RevoDoz/shell/private-session.conf -- \
        "$tray" iconIsTheSameInEveryAppearance >/dev/null
      ;;
    *)
      local runner pictures
      runner=$(runner_of "$feature")
      pictures=$(pictures_of "$feature")
      if [ -z "$pictures" ]; then
        echo "No pictures of $feature; features: ${features[*]}" >&2
        exit 1
      fi
      need "$runner"
      ZIRU_SCREENSHOTS="$folder" "${run[@]}" "$runner" -input "$pictures" >/dev/null
      ;;
  esac
  echo "$feature ($renderer): $(find "$folder" -name '*.png' | wc -l) pictures in $folder"
}

for feature in "${features[@]}"; do
  render "$feature" "$out/$feature" software
done
for feature in "${features[@]}"; do
  if [[ " ${opengl_features[*]} " == *" $feature "* ]]; then
    render "$feature" "$out/opengl/$feature" opengl
  fi
done
