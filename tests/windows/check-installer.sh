#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as a user meets it, under Wine in a prefix of its own:
# installed silently, the editor started from its Start-menu entry and by
# opening a playlist (the file association), the licences and the README in
# place; the portable zip beside it unpacked and started; then the uninstaller,
# which must take all of it away again.
#
#   tests/windows/check-installer.sh INSTALLER.exe   (the zip beside it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
installer=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$here/wine-env.sh"
fail() { echo "installer check: $*" >&2; exit 1; }
version=$(sed -n '/^project/s/.* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
wine_start_display
wine_boot
drive_c=$WINEPREFIX/drive_c
reg() { "$wine" reg "$@" 2>/dev/null | tr -d '\r'; }

# Qt 6 needs Windows 10: on an older one the installer refuses, and leaves
# nothing behind.
"$wine" winecfg -v win7
status=0
"$wine" "$installer" /S || status=$?
[ "$status" -ne 0 ] || fail "the installer ran on Windows 7"
[ ! -e "$drive_c/Program Files/TvxPlayListEditor" ] || fail "the refused install left its folder"
"$wine" winecfg -v win10

"$wine" "$installer" /S || fail "the silent install failed (status $?)"
"$wineserver" -w
folder="$drive_c/Program Files/TvxPlayListEditor"
for file in tvx-playlist-editor.exe tvx-playlist.exe Qt6Core.dll platforms/qwindows.dll Uninstall.exe \
            Qt6Multimedia.dll Qt6Network.dll multimedia/windowsmediaplugin.dll \
            LICENSE.txt THIRD-PARTY-NOTICES.txt licenses/LGPL-3.0.txt licenses/Qt.copyright.txt \
            licenses/QtMultimedia.copyright.txt licenses/TagLib.copyright.txt licenses/GCC-runtime.copyright.txt licenses/mingw-w64.copyright.txt \
            README.txt; do
  [ -e "$folder/$file" ] || fail "not installed: $file"
done
grep -q 'GNU GENERAL PUBLIC LICENSE' "$folder/LICENSE.txt" || fail "LICENSE.txt is not the GPL"
# Texts Notepad shows as they are: CR LF, and no links to pictures not shipped.
for file in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
  ! grep -q $'[^\r]$' "$folder/$file" || fail "$file has lines without CR LF"
done
! grep -q '\.png' "$folder/README.txt" || fail "README.txt links to pictures"
grep -qx "tvx-playlist $version" <<<"$("$wine" "$folder/tvx-playlist.exe" --version | tr -d '\r')" ||
  fail "the installed tvx-playlist.exe does not run"

# The Start-menu entry starts the editor.
shortcut=$(find "$drive_c" -path '*Start Menu*' -iname 'TvxPlayListEditor.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "no Start-menu entry"
# (A shortcut to nothing makes start wait on a message box: it gets a minute.)
timeout 60 "$wine" start /unix "$shortcut" || fail "the Start-menu entry does not start (status $?)"
wine_wait_for_window "^Tarvex's MP3 PlayList Editor" || fail "the Start-menu entry did not show the editor"
"$wineserver" -k
"$wineserver" -w
echo "installer check: the Start-menu entry starts the editor"

# A playlist of either format opens in the editor, which shows its name.
# (Written by the installed command line from one MPEG audio frame.)
mkdir -p "$drive_c/lists"
{ printf '\xff\xfb\x90\x00'; head -c 413 /dev/zero; } >"$drive_c/lists/a.mp3"
for extension in tvl t3u; do
  "$wine" "$folder/tvx-playlist.exe" convert 'C:\lists\a.mp3' 'C:\lists\mine.'$extension >/dev/null ||
    fail "the installed tvx-playlist.exe wrote no mine.$extension"
  [ -s "$drive_c/lists/mine.$extension" ] || fail "the installed tvx-playlist.exe wrote no mine.$extension"
  grep -q "TvxPlayListEditor\\.$extension" <<<"$(reg query "HKCR\\.$extension" /ve)" ||
    fail ".$extension does not open in the editor"
  timeout 60 "$wine" start 'C:\lists\mine.'$extension || fail "opening mine.$extension failed (status $?)"
  wine_wait_for_window "^mine\\.$extension.* - Tarvex's MP3 PlayList Editor" ||
    fail "opening mine.$extension did not show it in the editor"
  "$wineserver" -k
  "$wineserver" -w
done
echo "installer check: playlists open in the editor"

# The portable zip beside the installer holds the same programs, in a folder
# of its own, and the editor starts from wherever it is unpacked.
zip=${installer%.exe}.zip
unzip -q "$zip" -d "$drive_c/portable"
portable=$drive_c/portable/$(basename "$zip" .zip)
diff -r -x Uninstall.exe "$folder" "$portable" >&2 || fail "the zip holds other files than the installer"
timeout 60 "$wine" start /unix "$portable/tvx-playlist-editor.exe" || fail "the unpacked editor does not start (status $?)"
wine_wait_for_window "^Tarvex's MP3 PlayList Editor" || fail "the unpacked editor did not show its window"
"$wineserver" -k
"$wineserver" -w
echo "installer check: the editor starts from the unpacked zip"

"$wine" "$folder/Uninstall.exe" /S
"$wineserver" -w
# The uninstaller copies itself away and runs from there: wait for it.
for _ in $(seq 60); do [ -e "$folder" ] || break; sleep 0.5; done
[ ! -e "$folder" ] || fail "the uninstaller left $(cd "$folder" && find . | head -n 5)"
! find "$drive_c" -path '*Start Menu*' -iname 'TvxPlayListEditor*' | grep . || fail "the uninstaller left Start-menu entries"
# (The editor's own settings under HKCU stay, as the user's files do.)
for key in 'HKCR\.tvl' 'HKCR\.t3u' 'HKCR\TvxPlayListEditor.tvl' 'HKCR\TvxPlayListEditor.t3u' \
           'HKLM\Software\TvxPlayListEditor' \
           'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TvxPlayListEditor '"$version"; do
  ! "$wine" reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left $key"
done
echo "installer check passed: $(basename "$installer")"
