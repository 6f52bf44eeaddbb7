#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What `tvx-playlist show` and `convert LIST OUT.t3u` do with an M3U or PLS
playlist, written plainly: the peer the bench measures the program against.
It finds the game in $WINEPREFIX (or ~/.wine) only, and gives the same bytes
as the program for the lists the bench makes."""

import os
import re
import sys

SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]+:")
PREFIX = os.environ.get("WINEPREFIX") or os.path.expanduser("~/.wine")
DEVICES = os.path.join(PREFIX.rstrip("/") or "/", "dosdevices")
drives, listings = {}, {}


def game_base():
    try:
        with open(os.path.join(PREFIX, "system.reg"), encoding="latin-1") as f:
            text = f.read()
    except OSError:
        return ""
    for key in (r"[Software\\Wow6432Node\\Sierra OnLine\\Setup\\Tribes2]", r"[Software\\Sierra OnLine\\Setup\\Tribes2]"):
        at = text.lower().find(key.lower())
        found = re.search(r'^"path"="(.*)"$', text[at:].split("\n[", 1)[0], re.M) if at >= 0 else None
        if found and found.group(1).lower().endswith("tribes2.exe"):
            return found.group(1).replace("\\\\", "\\")[: -len("Tribes2.exe")] + "base"
    return ""


def drive(letter):
    if letter not in drives:
        drives[letter] = os.path.realpath(os.path.join(DEVICES, letter.lower() + ":"))
    return drives[letter]


def host_path(game_path):
    """A game path (drive letter, backslashes) as Wine finds it: as written,
    else each component matched without regard to case."""
    parts = [p for p in game_path[2:].replace("\\", "/").split("/") if p]
    path = drive(game_path[0]).rstrip("/")
    exact = path + "/" + "/".join(parts)
    if os.path.exists(exact) or not parts:
        return exact
    for i, part in enumerate(parts):
        if not os.path.exists(path + "/" + part):
            if path not in listings:
                listings[path] = {n.lower(): n for n in os.listdir(path)} if os.path.isdir(path) else {}
            part = listings[path].get(part.lower())
            if part is None:
                return "/".join([path] + parts[i:])
        path += "/" + part
    return path


def game_path(host):
    """A host path in the game's form, through the drive that holds it most closely."""
    holds = lambda d: (host + "/").startswith(drive(d[0]).rstrip("/") + "/")
    names = os.listdir(DEVICES) if os.path.isdir(DEVICES) else []
    letters = [d for d in names if len(d) == 2 and d[1] == ":" and d[0].isalpha() and holds(d)]
    if not letters:
        return host.replace("/", "\\")
    best = max(letters, key=lambda d: len(drive(d[0])))
    return best[0].upper() + ":\\" + host[len(drive(best[0]).rstrip("/")):].lstrip("/").replace("/", "\\")


def folder_prefix(folder, base):
    if "base\\music" in folder.lower():
        return ""
    has = lambda p: len(p) >= 2 and p[1] == ":" and p[0].isascii() and p[0].isalpha()
    other = has(folder) and has(base) and folder[0].upper() != base[0].upper()
    prefix = folder[2:] if has(folder) and not other else folder
    if not other or not prefix.endswith(("\\", "/")):
        prefix += "/"
    return prefix.replace("\\", "/")


def track(entry_path, name, folder, base):
    if SCHEME.match(entry_path) or not entry_path:
        return entry_path, name
    drive_letter = len(entry_path) >= 2 and entry_path[1] == ":"
    if entry_path.startswith("/") or drive_letter:
        host = host_path(entry_path) if drive_letter else entry_path
        if not os.path.isfile(host):
            return entry_path, name
        game = entry_path.replace("/", "\\") if drive_letter else game_path(host)
    else:
        game = game_path(os.path.normpath(os.path.join(folder, entry_path)))
    cut = game.rfind("\\")
    prefix = folder_prefix(game[: max(cut + 1, 2)] if cut <= 2 else game[:cut], base)
    file_name = game[cut + 1:]
    unnamed = "Tribes2 SndTrk - " + file_name[:-4] if not prefix else "!"
    return prefix + file_name, name if name != "!" else unnamed


def read(list_file):
    data = open(list_file, "rb").read()
    try:
        text = data.decode("utf-8-sig")
    except UnicodeDecodeError:
        text = data.decode("cp1252", errors="replace")
    lines = re.split("\r\n|\r|\n", text)
    if lines and lines[-1] == "":
        lines.pop()
    paths, names = [], []
    if list_file.lower().endswith("pls"):
        for line in lines:
            f, t = line.find("File"), line.find("Title")
            if f >= 0 and (t < 0 or f < t):
                if len(paths) > len(names):
                    names.append("!")
                paths.append(line.split("=", 1)[-1].replace("\\", "/"))
            elif t >= 0:
                names.append(line.split("=", 1)[-1])
        if len(paths) > len(names):
            names.append("!")
    else:
        lines = iter(lines)
        for line in lines:
            if "EXTINF" in line:
                names.append(line.split(",", 1)[-1])
                following = next(lines, None)
                if following is not None:
                    paths.append(following.replace("\\", "/"))
            elif "\\" in line:
                paths.append(line.replace("\\", "/"))
                names.append("!")
    folder, base = os.path.dirname(os.path.abspath(list_file)), game_base()
    return [track(p, n, folder, base) for p, n in zip(paths, names)]


ESCAPES = {0x5C: b"\\\\", 0x22: b'\\"', 9: b"\\t", 10: b"\\n", 13: b"\\r", 0: b""}
NEEDS_ESCAPE = re.compile(rb'[\x00-\x1f\\"\xff]')


def script_value(text):
    value = text.encode("cp1252", errors="replace")
    return NEEDS_ESCAPE.sub(lambda m: ESCAPES.get(m[0][0], b"\\x%02x" % m[0][0]), value)


def write_t3u(tracks, out_file):
    rule = "//" + "-" * 78
    head = [rule, "//", "// Tribes 2 TMMS playlist", "//", rule, "", "$TMMS::TotalNumber = %d;" % len(tracks),
            "$TMMS::Randomplay = 0;", "", rule, "//", ""]
    lines = [line.encode() for line in head]
    for k, (path, name) in enumerate(tracks, 1):
        shown = path[:-4].rsplit("/", 1)[-1] if name == "!" else name
        lines.append(b'$TMMS::MP3list[%d] = "%s";' % (k, script_value(path)))
        lines.append(b'$TMMS::MP3listName[%d] = "%s";' % (k, script_value(shown)))
    lines += [line.encode() for line in ["", rule, "//", "// End of TMMS playlist", "//", rule]]
    temporary = out_file + ".peer-new"
    with open(temporary, "wb") as f:
        f.write(b"\r\n".join(lines) + b"\r\n")
        f.flush()
        os.fsync(f.fileno())
    os.replace(temporary, out_file)


def main(argv):
    if len(argv) == 3 and argv[1] == "show":
        escape = {"\t": "\\t", "\r": "\\r", "\n": "\\n", "\\": "\\\\"}
        field = lambda s: "".join(escape.get(c, c) for c in s) if re.search("[\t\r\n\\\\]", s) else s
        text = "".join(field(p) + "\t" + field(n) + "\n" for p, n in read(argv[2]))
        sys.stdout.buffer.write(text.encode("utf-8", errors="surrogateescape"))
    elif len(argv) == 4 and argv[1] == "convert":
        write_t3u(read(argv[2]), argv[3])
    else:
        sys.exit("usage: peer_playlist.py show LIST | convert LIST OUT.t3u")


if __name__ == "__main__":
    main(sys.argv)
