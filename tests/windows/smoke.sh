#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release folder's programs under Wine, in the Wine prefix the caller set up
# (WINEPREFIX), on its display (DISPLAY): the game's key written by Wine's own
# "reg add", then "tvx-playlist.exe where" and "convert" (whose playlist the
# Linux build reads back the same), and the editor's main window shown.
#
#   tests/windows/smoke.sh RELEASE-DIR LINUX-BUILD-DIR
set -euo pipefail
release=$1
linux=$2
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
drive_c=$WINEPREFIX/drive_c
fail() { echo "smoke run: $*" >&2; exit 1; }

# The display (DISPLAY) is the caller's: Wine must have had it since its server
# started.
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY to show the editor on"

"$wine" reg add 'HKLM\Software\Sierra OnLine\Setup\Tribes2' /v path /t REG_SZ \
  /d 'C:\Dynamix\Tribes2\GameData\Tribes2.exe' /f /reg:32 >/dev/null
mkdir -p "$drive_c/Dynamix/Tribes2/GameData/base" "$drive_c/MP3/Rock"
# One MPEG audio frame each.
for name in b.mp3 a.MP3; do
  { printf '\xff\xfb\x90\x00'; head -c 413 /dev/zero; } >"$drive_c/MP3/Rock/$name"
done
printf '#EXTINF:1,Caf\xc3\xa9\r\nD:\\Other\\c.mp3\r\n' >"$drive_c/MP3/Rock/list.m3u"

cli() { "$wine" "$release/tvx-playlist.exe" "$@" | tr -d '\r'; }
where=$(cli where)
[ "$(echo "$where" | head -n 1)" = 'C:\Dynamix\Tribes2\GameData\base' ] || fail "where printed: $where"
echo "tvx-playlist.exe where: $(echo "$where" | head -n 1)"

cli convert 'C:\MP3\Rock' 'C:\MP3\Rock\list.m3u' 'C:\out.t3u' >/dev/null
[ -s "$drive_c/out.t3u" ] || fail "convert wrote no playlist"
# The same playlist written to standard output (a pipe) has the same bytes:
# CR LF line ends, not CR CR LF.
"$wine" "$release/tvx-playlist.exe" convert 'C:\MP3\Rock' 'C:\MP3\Rock\list.m3u' - >"$drive_c/piped.t3u"
cmp "$drive_c/out.t3u" "$drive_c/piped.t3u" >&2 || fail "convert to standard output wrote other bytes than to a file"
echo "tvx-playlist.exe convert: standard output gets the playlist's bytes"
# On a console (Wine's, behind a terminal of its own) show's names come out as
# the console shows them, not as UTF-8 bytes read in its code page.
console_show=$(LC_ALL=C.UTF-8 script -qec "'$wine' '$release/tvx-playlist.exe' show 'C:\\out.t3u'" /dev/null)
echo "$console_show" | grep -q $'Caf\xc3\xa9' || fail "show on a console printed: $console_show"
echo "tvx-playlist.exe show: a console shows the names as they are"
windows_show=$(cli show 'C:\out.t3u')
linux_show=$(WINEPREFIX="$WINEPREFIX" "$linux/programs/tvx-playlist" show "$drive_c/out.t3u")
[ "$windows_show" = "$linux_show" ] || fail "the playlist reads back differently:
Windows: $windows_show
Linux:   $linux_show"
[ "$(echo "$linux_show" | wc -l)" -eq 3 ] || fail "expected three tracks: $linux_show"
echo "tvx-playlist.exe convert: Linux reads the same three tracks back"

"$wine" "$release/tvx-playlist-editor.exe" >/dev/null 2>&1 &
editor=$!
shown=
for _ in $(seq 120); do
  if xdotool search --onlyvisible --name "MP3 PlayList Editor" >/dev/null 2>&1; then
    shown=yes
    break
  fi
  sleep 0.5
done
# What the display showed (once drawn), for whoever looks into a failure.
[ -z "$shown" ] || sleep 2
import -window root "$release/../editor-under-wine.png" 2>/dev/null || true
kill "$editor" 2>/dev/null || true
"$wineserver" -k >/dev/null 2>&1 || true
[ -n "$shown" ] || fail "the editor's window did not show within a minute"
echo "tvx-playlist-editor.exe: its window shows under Wine"
