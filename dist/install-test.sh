#!/usr/bin/env bash
# The game as a user installs it: `cmake --install` into a fresh prefix, then the installed
# binary run from another folder finds its own data, and the desktop files validate.
#   install-test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

cd "$prefix"  # far from the source tree
"$prefix/bin/patrol" --help | grep -q -- '--verbose'
test -f "$prefix/share/icons/hicolor/48x48/apps/city.patrol.PatrolCity.png"
test -f "$prefix/share/man/man6/patrol.6"

# A data folder whose build settings cannot be read falls back to the shipped file, and the
# warning names where that lives: the installed data, not the source tree.
mkdir -p "$prefix/bad-data"
echo 'not json' > "$prefix/bad-data/build-settings.json"
log=$(printf 'wait 0.2\nstate\n' | PATROL_DATA="$prefix/bad-data" "$prefix/bin/patrol" --headless --offline \
  --data-dir "$prefix/save" --scene 1 --script - 2>&1 >/dev/null)
grep -q "using the shipped $prefix/share/patrol-city/build-settings.json" <<<"$log" || {
  echo "the installed game did not read its installed data:"; echo "$log"; exit 1; }

# A plain run says nothing it was not asked for.
quiet=$(printf 'wait 3\n' | "$prefix/bin/patrol" --headless --offline --data-dir "$prefix/save" --script - 2>&1)
if grep -q '^\[debug\]' <<<"$quiet"; then echo "debug lines without --verbose:"; echo "$quiet"; exit 1; fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/city.patrol.PatrolCity.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/city.patrol.PatrolCity.metainfo.xml" >/dev/null
fi
echo "installed and ran from $prefix"
