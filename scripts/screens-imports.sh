#!/usr/bin/env bash
# A QML file of a screen folder sees its own folder's files, but the C++ types of the
# Ziru.Screens module only through "import Ziru.Screens"; without it, a use of one
# fails only when that line runs (a ReferenceError). Fails on any screen file that
# uses such a type without the import. Usage: screens-imports.sh SOURCE_DIR
set -u
screens="$1/RevoDoz/screens"
types=$(grep -lE 'QML_(ELEMENT|SINGLETON|NAMED_ELEMENT)' -r --include='*.h' "$screens" \
  | xargs sed -nE 's/^class ([A-Za-z_][A-Za-z0-9_]*)( |$).*/\1/p' | sort -u)
[ -n "$types" ] || { echo "no C++ types found under $screens"; exit 1; }
status=0
while IFS= read -r file; do
  grep -q '^import Ziru\.Screens$' "$file" && continue
  for type in $types; do
    if grep -vE '^\s*//' "$file" | grep -qE "(^|[^A-Za-z0-9_.\"])$type(\.|\s*\{)"; then
      echo "${file#$1/}: uses $type without importing Ziru.Screens"
      status=1
    fi
  done
done < <(find "$screens" -mindepth 2 -name '*.qml')
exit $status
