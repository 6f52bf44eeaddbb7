// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "platform/TextStreams.h"
#include "playlists/GameScript.h"
#include "playlists/GameValues.h"
#include "tracks/Track.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace tvx {

// One of the game's two playlist formats, all that the writer, the reader and
// the check need to know of it: the lines around the entries, the variables the
// player script reads and how it turns a path value into a track's path.
struct GameFormat {
    PlaylistFormat format;
    // How the first line of the format begins (compared without regard to case).
    QLatin1StringView firstLine;
    std::span<const QLatin1StringView> headerBeforeCount;
    QLatin1StringView countVariable;  // written "<variable> = <count>;"
    std::span<const QLatin1StringView> headerAfterCount;
    QLatin1StringView pathArray;
    QLatin1StringView nameArray;
    // Between "]" and the opening quote of an entry line.
    QLatin1StringView separator;
    std::span<const QLatin1StringView> footer;
    // The path value as written between the quotes, escaped, into out.
    void (*pathValue)(QByteArray& out, const Track& track);
    // The track's path from the path value the game holds.
    QString (*trackPath)(QString value);
};

const GameFormat& GameFormatOf(PlaylistFormat format);

// The format a first line names (without regard to case); none for any other.
std::optional<PlaylistFormat> FormatNamedBy(QStringView firstLine);
// The format of a file that is a game playlist, by the rule of ReadGamePlaylist
// (its first line, else the variables it assigns, else its name); none for a
// file that names no format and assigns no variable of one.
std::optional<PlaylistFormat> PlaylistFormatOf(QByteArrayView bytes, const QString& fileName);

// The whole playlist, not closed. Every value is checked first: a track the
// game cannot read raises an error naming it and the writer's file, and nothing
// of the entries is written.
void WriteGamePlaylist(TextWriter& writer, const GameFormat& format, const TrackVector& tracks);

// The one way a playlist file is written: the format's writer fills a new file
// that replaces the old one only once it is whole, and the hook of
// PlaylistFiles.h then sees the file.
void WritePlaylistFile(const FileSystem& fileSystem, const QString& fileName, const TrackVector& tracks,
                       void (*write)(TextWriter&, const TrackVector&));

// One entry the file spells, by its number.
struct PlaylistEntry {
    qint64 number = 0;
    bool hasPath = false;
    QString path;  // as the editor holds it
    bool hasName = false;
    QString name;
    // What the game does with the entry otherwise than the file spells it;
    // empty when it plays it as spelled.
    QString note;
    // The game does not play the entry as the editor shows it (it loses it, or
    // plays it otherwise); a note can also say only that a value is assigned
    // twice, which the game plays as shown.
    bool lost = false;
};

// An entry as the game holds it when it plays it: its values as stored bytes.
struct PlayedEntry {
    qint64 number = 0;
    QByteArray path;
    QByteArray name;  // empty when the game holds none
    friend bool operator==(const PlayedEntry&, const PlayedEntry&) = default;
};

// What a reading knows before it makes the entries.
struct PlaylistOutline {
    PlaylistFormat format = PlaylistFormat::Tmms;
    // The first line names a format, or the file assigns a variable of one.
    bool isPlaylist = false;
    ScriptStop stop;
    qsizetype entries = 0;  // how many the reading makes
};

struct PlaylistReading {
    PlaylistFormat format = PlaylistFormat::Tmms;
    // The first line names a format, or the file assigns a variable of one.
    bool isPlaylist = false;
    ScriptStop stop;
    QList<PlaylistEntry> entries;  // in the order of their numbers
    // What the game plays: the entries 1 to its track count that it holds a
    // path for; left empty with PlayedEntries::LeaveOut.
    QList<PlayedEntry> played;

    // The tracks the editor loads: every entry with a path, in the order of
    // their numbers; one without a name is unnamed.
    TrackVector Tracks() const&;
    // The same from a reading about to go: its texts move into the tracks.
    TrackVector Tracks() &&;
    // Beside each of Tracks(): why the game does not play it as shown, or empty.
    QStringList TrackNotes() const;
};

// Whether a reading works out what the game plays (PlaylistReading::played);
// loading a list for editing needs only its entries.
enum class PlayedEntries { Keep, LeaveOut };

// Reads a playlist as the game's compiler does, in the format given or, without
// one, in the format the file names (its first line, else the variables it
// assigns, else the file name). More tracks than the editor holds raise
// TrackLimitError.
PlaylistReading ReadGamePlaylist(QByteArrayView bytes, const QString& fileName,
                                 std::optional<PlaylistFormat> format = std::nullopt,
                                 PlayedEntries played = PlayedEntries::Keep);
PlaylistReading ReadGamePlaylist(const FileSystem& fileSystem, const QString& fileName,
                                 std::optional<PlaylistFormat> format = std::nullopt,
                                 PlayedEntries played = PlayedEntries::Keep);

// The same reading for a caller that keeps nothing of an entry (show, check):
// once the format is chosen, start is told the outline (and may end the
// reading there by throwing); then each is given the entries one at a time, in
// the order of their numbers, to use or take from before the next is made.
// More tracks than the editor holds raise TrackLimitError before the first.
using PlaylistStart = std::function<void(const PlaylistOutline&)>;
using PlaylistEntryVisitor = std::function<void(PlaylistEntry&)>;
PlaylistOutline VisitGamePlaylist(QByteArrayView bytes, const QString& fileName, std::optional<PlaylistFormat> format,
                                  const PlaylistStart& start, const PlaylistEntryVisitor& each);
PlaylistOutline VisitGamePlaylist(const FileSystem& fileSystem, const QString& fileName,
                                  std::optional<PlaylistFormat> format, const PlaylistStart& start,
                                  const PlaylistEntryVisitor& each);
// The tracks of a reading (PlaylistReading::Tracks), made as each entry is,
// without a list of the entries; start as above.
TrackVector ReadGameTracks(const FileSystem& fileSystem, const QString& fileName, std::optional<PlaylistFormat> format,
                           const PlaylistStart& start = nullptr);

// A line for the status bar when the game does not play a loaded playlist as it
// is shown ("the game plays 1 of them as shown"); empty when it does.
QString ReadingSummary(const PlaylistReading& reading);

// What the editor loads of a playlist: the reading's tracks, the note beside
// each (PlaylistReading::TrackNotes) up to the last track that has one, and
// its summary, made as each entry is, without a list of the entries. start as
// for VisitGamePlaylist.
struct LoadedPlaylist {
    PlaylistFormat format = PlaylistFormat::Tmms;
    TrackVector tracks;
    QStringList notes;
    QString summary;
};
LoadedPlaylist LoadGamePlaylist(const FileSystem& fileSystem, const QString& fileName,
                                const PlaylistStart& start = nullptr);

}  // namespace tvx
