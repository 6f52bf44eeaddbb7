#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows release from a build folder (packaging/windows/build.sh): the
# folder that runs as it is (release/), the portable zip and the installer.
# Every file carries the time of the last commit (or SOURCE_DATE_EPOCH), so
# two builds of one commit give the same bytes.
#
#   packaging/windows/release.sh BUILD-DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || stat -c %Y "$root/CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH
rm -rf "$build/release"
cmake --install "$build" --prefix "$build/release" >/dev/null
(cd "$build" && cpack >/dev/null)
ls "$build"/tvx-playlist-editor-*-windows-x64.{zip,exe}
