#!/usr/bin/env bash
# The screenshots the AppStream metainfo names (table.png, daily.png), taken by shoot.sh in English
# at 720x1280, for publishing at the build's FH_SCREENSHOT_URL.
#   tools/screens/metainfo_shots.sh OUTDIR [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: metainfo_shots.sh OUTDIR [BUILD_DIR]}
build=${2:-$here/../../build}
work=$(mktemp -d /tmp/fh-metainfo-shots.XXXXXX)
trap 'rm -rf "$work"' EXIT
LANGS=en SCREENS=daily bash "$here/shoot.sh" "$work" "$build" >/dev/null
mkdir -p "$out"
for name in table daily; do
  shot=$(find "$work" -maxdepth 1 -name "portrait-720x1280-right-en-$name.png" | head -n1)
  [ -n "$shot" ] || { echo "metainfo_shots.sh: shoot.sh made no $name picture" >&2; exit 1; }
  cp "$shot" "$out/$name.png"
done
echo "metainfo_shots.sh: $out/table.png $out/daily.png"
