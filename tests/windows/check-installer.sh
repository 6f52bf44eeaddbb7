#!/usr/bin/env bash
# Runs the Windows installer silently under Wine in a prefix of its own, checks
# what it installed (programs, Start-menu entry, file associations), then the
# uninstaller, which must take all of it away again.
#
#   tests/windows/check-installer.sh INSTALLER.exe
set -euo pipefail
installer=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
prefix=$(mktemp -d)
trap 'WINEPREFIX="$prefix" "$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$prefix"' EXIT
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "installer check: $*" >&2; exit 1; }
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
"$wine" wineboot -i >/dev/null 2>&1 || true
"$wineserver" -w

folder="$prefix/drive_c/Program Files/TvxPlayListEditor"
"$wine" "$installer" /S
"$wineserver" -w
for file in tvx-playlist-editor.exe tvx-playlist.exe Qt6Core.dll platforms/qwindows.dll Uninstall.exe; do
  [ -e "$folder/$file" ] || fail "not installed: $file"
done
find "$prefix/drive_c" -path '*Start Menu*' -iname 'TvxPlayListEditor*.lnk' | grep -q . || fail "no Start-menu entry"
for extension in .tvl .t3u; do
  "$wine" reg query "HKCR\\$extension" /ve 2>/dev/null | tr -d '\r' | grep -q "TvxPlayListEditor$extension" ||
    fail "$extension does not open in the editor"
done
"$wine" reg query 'HKCR\TvxPlayListEditor.tvl\shell\open\command' /ve 2>/dev/null | tr -d '\r' |
  grep -qF 'tvx-playlist-editor.exe" "%1"' || fail "the open command does not pass the file"
"$wine" "$folder/tvx-playlist.exe" --version | tr -d '\r' | grep -qx "tvx-playlist $version" ||
  fail "the installed tvx-playlist.exe does not run"

"$wine" "$folder/Uninstall.exe" /S
"$wineserver" -w
# The uninstaller copies itself away and runs from there: wait for it.
for _ in $(seq 60); do [ -e "$folder/tvx-playlist-editor.exe" ] || break; sleep 0.5; done
[ ! -e "$folder/tvx-playlist-editor.exe" ] || fail "the uninstaller left the programs"
! "$wine" reg query 'HKCR\.tvl' >/dev/null 2>&1 || fail "the uninstaller left the .tvl association"
echo "installer check passed: $(basename "$installer")"
