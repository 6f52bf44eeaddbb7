#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the Windows release give the same bytes: the programs linked
# anew and the release made again a little later must equal the first, file
# for file, the zip and the installer too (no link or strip time, no file
# time of the build in any of them).
#
#   tests/windows/check-reproducible.sh BUILD-DIR   (after packaging/windows/release.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
first=$(mktemp -d)
trap 'rm -rf "$first"' EXIT
fail() { echo "reproducible build check: $*" >&2; exit 1; }
cp -a "$build/release" "$first/release"
cp "$build"/tvx-playlist-editor-*-windows-x64.{zip,exe} "$first/"
sleep 1.1
rm -f "$build/programs/tvx-playlist.exe" "$build/programs/tvx-playlist-editor.exe"
cmake --build "$build" --target tvx-playlist tvx-playlist-editor >/dev/null
"$root/packaging/windows/release.sh" "$build" >/dev/null
diff -r "$first/release" "$build/release" >&2 || fail "the release folders differ"
for package in "$first"/tvx-playlist-editor-*; do
  cmp "$package" "$build/$(basename "$package")" >&2 || fail "$(basename "$package") differs"
done
echo "reproducible build check passed: the release folder, the zip and the installer"
