// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The product's reader of the game's playlists held against the test oracle's
// reading of the same bytes: what the game plays, and whether it quits, must be
// the same in both formats.

#include "playlists/GamePlaylist.h"
#include "tests/GameOracle.h"
#include "tracks/Track.h"

#include <cstdio>
#include <cstdlib>

namespace tvx::fuzz {

// Runs the oracle once, then takes each format through the product's reader three ways: with the
// played values, without them, and entry by entry through a callback. Each later reading is held
// against an earlier one, so the order of the checks matters. A mismatch prints its reason and
// aborts, which the fuzzer records as a crash.
inline void CompareWithOracle(QByteArrayView bytes)
{
    // The oracle is not told a format: the format only decides, further down, which count variable
    // and arrays are picked out of this one result.
    const test::OracleRead oracle = test::ReadAsTheGame(bytes);
    for (const PlaylistFormat format : {PlaylistFormat::Tvl, PlaylistFormat::Tmms}) {
        const GameFormat& game = GameFormatOf(format);
        PlaylistReading reading;
        try {
            reading = ReadGamePlaylist(bytes, QStringLiteral("fuzz"), format, PlayedEntries::Keep);
        } catch (const TrackLimitError&) {
            // A list over the track limit gives no reading to compare, so only this format is
            // passed over. The reads further down stand outside the try, so a limit error raised
            // there would leave the function.
            continue;
        }
        const std::vector<test::OracleEntry> plays =
            test::OraclePlays(oracle, QByteArray(game.countVariable.data(), game.countVariable.size()),
                              QByteArray(game.pathArray.data(), game.pathArray.size()),
                              QByteArray(game.nameArray.data(), game.nameArray.size()));
        // Only a Fatal stop counts as quitting; a stop of another kind must match an oracle that
        // did not quit. Equal sizes are settled here first, which keeps the index into plays
        // within range below.
        bool same = (reading.stop.kind == ScriptStopKind::Fatal) == oracle.quits &&
            static_cast<std::size_t>(reading.played.size()) == plays.size();
        for (qsizetype i = 0; same && i < reading.played.size(); ++i) {
            const PlayedEntry& mine = reading.played[i];
            const test::OracleEntry& theirs = plays[static_cast<std::size_t>(i)];
            same = mine.number == theirs.number && mine.path == theirs.path && mine.name == theirs.name;
        }
        if (!same) {
            std::fprintf(stderr, "the reader and the oracle disagree (%s): quits %d/%d, plays %lld/%zu; %s / %s\n",
                         format == PlaylistFormat::Tvl ? "tvl" : "t3u",
                         static_cast<int>(reading.stop.kind == ScriptStopKind::Fatal), static_cast<int>(oracle.quits),
                         static_cast<long long>(reading.played.size()), plays.size(), qPrintable(reading.stop.reason),
                         oracle.error.c_str());
            std::abort();
        }
        // Reading without the played values reads the rest the same.
        const PlaylistReading shown = ReadGamePlaylist(bytes, QStringLiteral("fuzz"), format, PlayedEntries::LeaveOut);
        // The stop's kind and line are compared but not its reason text, and LeaveOut must leave
        // the played list empty.
        if (shown.Tracks() != reading.Tracks() || shown.TrackNotes() != reading.TrackNotes() ||
            shown.stop.kind != reading.stop.kind || shown.stop.line != reading.stop.line || !shown.played.isEmpty()) {
            std::fprintf(stderr, "reading without the played values reads otherwise\n");
            std::abort();
        }
        // Handed on an entry at a time, the reading makes the same entries.
        QList<PlaylistEntry> visited;
        const PlaylistOutline outline = VisitGamePlaylist(bytes, QStringLiteral("fuzz"), format, nullptr,
                                                          [&visited](PlaylistEntry& entry) { visited.append(entry); });
        // The size test comes first because the loop indexes shown.entries by positions in
        // visited.
        bool sameEntries = visited.size() == shown.entries.size() && outline.entries == visited.size() &&
            outline.format == shown.format && outline.isPlaylist == shown.isPlaylist &&
            outline.stop.kind == shown.stop.kind && outline.stop.line == shown.stop.line;
        for (qsizetype i = 0; sameEntries && i < visited.size(); ++i) {
            const PlaylistEntry& a = visited[i];
            const PlaylistEntry& b = shown.entries[i];
            sameEntries = a.number == b.number && a.hasPath == b.hasPath && a.path == b.path &&
                a.hasName == b.hasName && a.name == b.name && a.note == b.note && a.lost == b.lost;
        }
        if (!sameEntries) {
            std::fprintf(stderr, "the entries handed on one at a time differ from the reading's\n");
            std::abort();
        }
        // Every entry the game plays is one the editor shows.
        if (reading.stop.kind != ScriptStopKind::Fatal && reading.Tracks().size() < reading.played.size()) {
            // Only the counts matter here: 3 played against 2 shown aborts, while 2 played against
            // 3 shown passes.
            std::fprintf(stderr, "the editor shows fewer tracks than the game plays\n");
            std::abort();
        }
    }
}

}  // namespace tvx::fuzz
