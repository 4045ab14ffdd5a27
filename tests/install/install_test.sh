#!/usr/bin/env bash
# Installs the build into a temporary prefix as a package would, then: the installed program tells
# its version, finds its resources relative to itself and deals a table headless; the desktop
# entry and the metainfo pass their validators; the icon set has every size.
# install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
tmp=$(mktemp -d /tmp/fh-install.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log"
fail() {
  echo "install test: $*" >&2
  exit 1
}

[ -x "$prefix/bin/fernhollow" ] || fail "no bin/fernhollow"
[ -f "$prefix/share/fernhollow/services.json" ] || fail "no share/fernhollow/services.json"
[ ! -e "$prefix/bin/assets" ] || fail "the resource folder was installed beside the program"

shown=$("$prefix/bin/fernhollow" --version)
[ "$shown" = "Fernhollow Solitaire $version" ] || fail "--version said '$shown'"

# Run from elsewhere, with nothing but the install to find resources in.
printf 'wait 3\nquit\n' >"$tmp/deal.script"
(cd "$tmp" && "$prefix/bin/fernhollow" --headless --data-dir "$tmp/data" --script "$tmp/deal.script" \
  --log-level info --log-file "$tmp/run.log" >/dev/null 2>&1) || fail "the installed program failed: $(tail -5 "$tmp/run.log")"
grep -q "fernhollow: dealt" "$tmp/run.log" || fail "the installed program dealt no table: $(tail -5 "$tmp/run.log")"

id=com.fernhollow.solitaire
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo is not valid"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo's release is not $version"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256 512; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done
echo "installed, ran and validated"
