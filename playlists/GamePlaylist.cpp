// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/GamePlaylist.h"

#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "platform/GameFolders.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/ScriptString.h"
#include "tracks/Adding.h"

#include <QCoreApplication>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <utility>
#include <vector>

namespace tvx {

namespace {

// The player script stores a track of the game's own music folder by its
// partial folder, and every path without its extension.
void TvlPathValue(QByteArray& out, const Track& track)
{
    const QStringView shortened = ShortenedPath(track.path);
    SetScriptValueBytes(out, shortened);
    if (!shortened.contains(QLatin1Char('/'))) {
        out.prepend(QByteArrayView(kScriptMusicPrefix.data(), kScriptMusicPrefix.size()));
    }
}

QString TvlTrackPath(QString value)
{
    if (!value.isEmpty() && value.front() == QLatin1Char(kScriptMusicPrefix.front()) &&
        value.startsWith(kScriptMusicPrefix)) {
        value.remove(0, kScriptMusicPrefix.size());
    }
    // Into the room the reading leaves for it: no general append a track.
    const qsizetype size = value.size();
    value.resize(size + 4);
    char16_t* const end = reinterpret_cast<char16_t*>(value.data()) + size;
    end[0] = u'.';
    end[1] = u'm';
    end[2] = u'p';
    end[3] = u'3';
    return value;
}

void TmmsPathValue(QByteArray& out, const Track& track)
{
    SetScriptValueBytes(out, track.path);
}

QString TmmsTrackPath(QString value)
{
    return value;
}

constexpr std::array kTvlBeforeCount{
    QLatin1StringView("// #name = Tarvex's MP3Player PlayList"),
    QLatin1StringView("// All tracks controlled by my script are listed here."),
    QLatin1StringView("// Please don't edit this file by hand. Its very easy to make mistakes."),
    QLatin1StringView(""),
    QLatin1StringView("//How many music tracks do we have?"),
};
constexpr std::array kTvlAfterCount{
    QLatin1StringView(""),
    QLatin1StringView("//An array of paths to find each song to be played."),
    QLatin1StringView("//Music found in the Tribes2 music directory are listed by the partial dir of BASE\\MUSIC."),
    QLatin1StringView(""),
};

constexpr QLatin1StringView kRule("//------------------------------------------------------------------------------");
constexpr std::array kTmmsBeforeCount{
    kRule, QLatin1StringView("//"), QLatin1StringView("// Tribes 2 TMMS playlist"), QLatin1StringView("//"),
    kRule, QLatin1StringView(""),
};
constexpr std::array kTmmsAfterCount{
    QLatin1StringView("$TMMS::Randomplay = 0;"),
    QLatin1StringView(""),
    kRule,
    QLatin1StringView("//"),
    QLatin1StringView(""),
};
constexpr std::array kTmmsFooter{
    QLatin1StringView(""),   kRule, QLatin1StringView("//"), QLatin1StringView("// End of TMMS playlist"),
    QLatin1StringView("//"), kRule,
};

const GameFormat kTvl{PlaylistFormat::Tvl,
                      QLatin1StringView("// #name = Tarvex's MP3Player"),
                      kTvlBeforeCount,
                      QLatin1StringView("$tvxTrackCount"),
                      kTvlAfterCount,
                      QLatin1StringView("$tvxMusicPaths"),
                      QLatin1StringView("$tvxMusicName"),
                      QLatin1StringView("="),
                      {},
                      TvlPathValue,
                      TvlTrackPath};
const GameFormat kTmms{PlaylistFormat::Tmms,
                       QLatin1StringView("//---"),
                       kTmmsBeforeCount,
                       QLatin1StringView("$TMMS::TotalNumber"),
                       kTmmsAfterCount,
                       QLatin1StringView("$TMMS::MP3list"),
                       QLatin1StringView("$TMMS::MP3listName"),
                       QLatin1StringView(" = "),
                       kTmmsFooter,
                       TmmsPathValue,
                       TmmsTrackPath};

void WriteLines(TextWriter& writer, std::span<const QLatin1StringView> lines)
{
    for (const QLatin1StringView line : lines) {
        writer.Write(line);
        writer.EndLine();
    }
}

void AppendEntryLine(QByteArray& lines, QLatin1StringView array, qsizetype number, QLatin1StringView separator,
                     QByteArrayView value)
{
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    // One resize and plain copies: Qt 6.4 takes every append through its general
    // insert, and a list writes two lines a track.
    const qsizetype digitCount = end - digits.data();
    const qsizetype at = lines.size();
    lines.resize(at + array.size() + 1 + digitCount + 1 + separator.size() + 1 + value.size() + 4);
    char* out = lines.data() + at;
    const auto put = [&out](const char* from, qsizetype size) {
        std::memcpy(out, from, static_cast<std::size_t>(size));
        out += size;
    };
    put(array.data(), array.size());
    put("[", 1);
    put(digits.data(), digitCount);
    put("]", 1);
    put(separator.data(), separator.size());
    put("\"", 1);
    put(value.data(), value.size());
    put("\";\r\n", 4);
}

// The names the game gives a format's variables, in lower case as the reader
// keeps them.
struct LowerNames {
    QByteArray count;
    QByteArray paths;
    QByteArray names;
};

LowerNames LowerNamesOf(const GameFormat& format)
{
    return {QString(format.countVariable).toLower().toLatin1(), QString(format.pathArray).toLower().toLatin1(),
            QString(format.nameArray).toLower().toLatin1()};
}

const std::array<LowerNames, 2>& BothFormatsNames()
{
    static const std::array<LowerNames, 2> names{LowerNamesOf(kTvl), LowerNamesOf(kTmms)};
    return names;
}

bool IsDigitByte(char c)
{
    return c >= '0' && c <= '9';
}

// The entry number of "$array<number>": digits without a leading zero, as the
// player script's loop names its variables; 0 for any other name.
qint64 EntryNumber(QByteArrayView name, const QByteArray& array)
{
    if (name.size() <= array.size() || name.size() - array.size() > 15 || name[array.size()] == '0' ||
        std::memcmp(name.data(), array.constData(), static_cast<std::size_t>(array.size())) != 0) {
        return 0;
    }
    qint64 number = 0;
    for (qsizetype i = array.size(); i < name.size(); ++i) {
        if (!IsDigitByte(name[i])) {
            return 0;
        }
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

// Each format's count and entries have a place of their own: number * 6 plus
// which of the six variables it is.
constexpr qint64 kPlacesAnEntry = 6;

qint64 PlaceOf(qint64 number, int format, int which)
{
    return number * kPlacesAnEntry + qint64{format} * 3 + which;
}

bool SameBytes(QByteArrayView a, const QByteArray& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.constData(), static_cast<std::size_t>(a.size())) == 0;
}

qint64 KeepFormatVariable(QByteArrayView name)
{
    // Every name of both formats begins so: most other variables are passed
    // over at once.
    if (name.size() < 3 || name[0] != '$' || name[1] != 't') {
        return kSkipVariable;
    }
    // No array's name ends in a digit, so an entry's name is its array's and
    // the digits after it: split once at the digits it ends in, then compared
    // whole with each name of the right size.
    qsizetype cut = name.size();
    while (cut > 0 && IsDigitByte(name[cut - 1])) {
        --cut;
    }
    const QByteArrayView base = name.first(cut);
    const bool digits = cut < name.size();
    const std::array<LowerNames, 2>& both = BothFormatsNames();
    for (int format = 0; format < 2; ++format) {
        const LowerNames& names = both[static_cast<std::size_t>(format)];
        qint64 number = 0;
        int which = 0;
        if (!digits) {
            if (!SameBytes(name, names.count)) {
                continue;
            }
        } else if (SameBytes(base, names.paths)) {
            which = 1;
        } else if (SameBytes(base, names.names)) {
            which = 2;
        } else {
            continue;
        }
        if (which != 0) {
            // The digits as EntryNumber takes them: no leading zero, at most 15.
            const QByteArrayView written = name.sliced(cut);
            if (written.size() > 15 || written.front() == '0') {
                continue;
            }
            for (const char c : written) {
                number = number * 10 + (c - '0');
            }
        }
        const qint64 place = PlaceOf(number, format, which);
        return place <= kMostPlaces ? place : kNamedVariable;
    }
    return kSkipVariable;
}

// A count as the player script's loop compares it: its leading whole number.
qint64 CountOf(QByteArrayView value)
{
    qint64 count = 0;
    for (const char c : value) {
        if (!IsDigitByte(c) || count > qint64{1} << 40) {
            break;
        }
        count = count * 10 + (c - '0');
    }
    return count;
}

bool HasVariablesOf(const ScriptReading& script, int format)
{
    const LowerNames& names = BothFormatsNames()[static_cast<std::size_t>(format)];
    for (const ScriptVariable& variable : script.variables) {
        if (variable.place >= 0) {
            // KeepFormatVariable places only the variables of a format.
            if ((variable.place % kPlacesAnEntry) / 3 == format) {
                return true;
            }
            continue;
        }
        const QByteArrayView name = script.NameOf(variable);
        if (name == names.count || EntryNumber(name, names.paths) > 0 || EntryNumber(name, names.names) > 0) {
            return true;
        }
    }
    return false;
}

std::optional<PlaylistFormat> FormatOfFirstLine(QByteArrayView bytes)
{
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') {
        ++end;
    }
    return FormatNamedBy(BytesAsText(bytes.first(end)));
}

struct Choice {
    bool isPlaylist = false;
    PlaylistFormat format = PlaylistFormat::Tmms;
};

// The one rule: the format the first line names, else the one whose variables
// the file assigns (when only one's are), else the name's.
Choice ChooseFormat(const ScriptReading& script, QByteArrayView bytes, const QString& fileName,
                    std::optional<PlaylistFormat> forced)
{
    const std::optional<PlaylistFormat> named = FormatOfFirstLine(bytes);
    const bool tvlVariables = HasVariablesOf(script, 0);
    const bool tmmsVariables = HasVariablesOf(script, 1);
    Choice choice;
    choice.isPlaylist = named.has_value() || tvlVariables || tmmsVariables;
    if (forced) {
        choice.format = *forced;
    } else if (named) {
        choice.format = *named;
    } else if (tvlVariables != tmmsVariables) {
        choice.format = tvlVariables ? PlaylistFormat::Tvl : PlaylistFormat::Tmms;
    } else {
        choice.format = IsTvlName(fileName) ? PlaylistFormat::Tvl : PlaylistFormat::Tmms;
    }
    return choice;
}

QString Where(const ScriptStop& stop)
{
    return QCoreApplication::translate("tvx::GamePlaylist", "line %1: %2").arg(stop.line).arg(stop.reason);
}

// Room for the extension the player script adds to a path: the track's path
// is then made in the string decoded, without a second copy.
constexpr qsizetype kExtensionRoom = 4;

// The bytes decoded into text, in its own room when it has that much and
// shares it with no one (the entry a visitor left as it was), else in room made
// to measure.
void DecodeInto(QString& text, QByteArrayView bytes, qsizetype room)
{
    if (!IsAscii(bytes)) {
        text = DecodeGameText(bytes);
        return;
    }
    const qsizetype size = bytes.size() + room;
    if (text.isDetached() && text.capacity() >= size) {
        text.resize(size);
    } else {
        text = QString(size, Qt::Uninitialized);
    }
    // Widened in place: a resize keeps the room it was made with.
    auto* to = reinterpret_cast<char16_t*>(text.data());
    const char* const from = bytes.data();
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= bytes.size(); i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_unpacklo_epi8(block, _mm_setzero_si128()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 8), _mm_unpackhi_epi8(block, _mm_setzero_si128()));
    }
#endif
    for (; i < bytes.size(); ++i) {
        to[i] = static_cast<unsigned char>(from[i]);
    }
    if (room > 0) {
        text.resize(bytes.size());
    }
}

struct EntryVariables {
    const ScriptVariable* path = nullptr;
    const ScriptVariable* name = nullptr;
};

// The values of a variable share their bytes wherever they are the same.
bool Differ(const ScriptReading& script, ScriptText a, ScriptText b)
{
    return a != b && script.Bytes(a) != script.Bytes(b);
}

// The track count as the game holds it when it plays the list.
qint64 GameCountOf(const ScriptReading& script, const ScriptVariable* count)
{
    return count != nullptr && count->game ? CountOf(script.Bytes(script.GameValue(*count))) : 0;
}

void Describe(PlaylistEntry& entry, const EntryVariables& v, const ScriptVariable* count, qint64 gameCount,
              const GameFormat& format, const ScriptReading& script)
{
    const ScriptStop& stop = script.stop;
    const auto bytes = [&script](ScriptText text) { return script.Bytes(text); };
    const auto differ = [&script](ScriptText a, ScriptText b) { return Differ(script, a, b); };
    const auto lost = [&entry](const QString& note) {
        entry.note = note;
        entry.lost = true;
    };
    if (stop.kind == ScriptStopKind::Fatal) {
        lost(QCoreApplication::translate("tvx::GamePlaylist", "the game quits with a fatal error on this playlist (%1)")
                 .arg(Where(stop)));
    } else if (v.path == nullptr) {
        lost(QCoreApplication::translate("tvx::GamePlaylist", "the game has no path for this entry"));
    } else if (!v.path->game) {
        lost(QCoreApplication::translate("tvx::GamePlaylist",
                                         "the game stops reading the playlist before this entry (%1)")
                 .arg(Where(stop)));
    } else if (gameCount < entry.number) {
        if (count == nullptr) {
            lost(QCoreApplication::translate("tvx::GamePlaylist",
                                             "the playlist sets no track count (%1), so the game plays none of it")
                     .arg(format.countVariable));
        } else if (CountOf(bytes(count->value)) >= entry.number) {
            lost(QCoreApplication::translate("tvx::GamePlaylist",
                                             "the game stops reading the playlist before its track count (%1)")
                     .arg(Where(stop)));
        } else {
            lost(QCoreApplication::translate("tvx::GamePlaylist", "the playlist's track count (%1) leaves it out")
                     .arg(CountOf(bytes(count->value))));
        }
    } else if (differ(script.GameValue(*v.path), v.path->value)) {
        lost(QCoreApplication::translate("tvx::GamePlaylist",
                                         "the game stops reading the playlist before the last value of its path (%1)")
                 .arg(Where(stop)));
    } else if (v.name != nullptr && (!v.name->game || differ(script.GameValue(*v.name), v.name->value))) {
        lost(
            QCoreApplication::translate("tvx::GamePlaylist", "the game stops reading the playlist before its name (%1)")
                .arg(Where(stop)));
    } else if (differ(script.Spelled(*v.path), v.path->value)) {
        lost(QCoreApplication::translate("tvx::GamePlaylist", "the game reads the path as \"%1\"")
                 .arg(format.trackPath(DecodeGameText(bytes(v.path->value)))));
    } else if (v.name != nullptr && differ(script.Spelled(*v.name), v.name->value)) {
        lost(QCoreApplication::translate("tvx::GamePlaylist", "the game reads the name as \"%1\", not \"%2\"")
                 .arg(DecodeGameText(bytes(v.name->value)), entry.name));
    } else if (v.path->assignments > 1) {
        entry.note =
            QCoreApplication::translate("tvx::GamePlaylist", "its path is assigned %1 times; the game takes the last")
                .arg(v.path->assignments);
    } else if (v.name != nullptr && v.name->assignments > 1) {
        entry.note =
            QCoreApplication::translate("tvx::GamePlaylist", "its name is assigned %1 times; the game takes the last")
                .arg(v.name->assignments);
    }
}

// The entries of what the parse kept, made one at a time and handed to each
// in the order of their numbers with the variables they were made of, once
// begin is told how many there are. Nothing is kept an entry.
template <typename Begin, typename Each>
void VisitEntries(const ScriptReading& script, const PlaylistOutline& outline, const QString& fileName, Begin&& begin,
                  Each&& each)
{
    const GameFormat& game = GameFormatOf(outline.format);
    const LowerNames& names = BothFormatsNames()[outline.format == PlaylistFormat::Tvl ? 0 : 1];

    // Sorted in one block: a tree of nodes costs a cache miss a level.
    struct Found {
        qint64 number;
        bool isName;
        const ScriptVariable* variable;
    };
    const int formatIndex = outline.format == PlaylistFormat::Tvl ? 0 : 1;
    // What a variable is to the format: a path or a name of an entry, or neither.
    const auto classify = [&names, &script, formatIndex](const ScriptVariable& variable, Found& f) {
        qint64 number = 0;
        bool isName = false;
        if (variable.place >= 0) {
            // The place tells what KeepFormatVariable found the name to be.
            const qint64 which = variable.place % kPlacesAnEntry;
            if (which / 3 != formatIndex || which % 3 == 0) {
                return false;
            }
            number = variable.place / kPlacesAnEntry;
            isName = which % 3 == 2;
        } else if ((number = EntryNumber(script.NameOf(variable), names.paths)) <= 0) {
            number = EntryNumber(script.NameOf(variable), names.names);
            isName = true;
        }
        f = {number, isName, &variable};
        return number > 0;
    };
    // Stable: the file's order (paths and names of an entry side by side) is
    // kept wherever it is already the order of the numbers, as it is in a file
    // the editor wrote.
    const auto before = [](const Found& a, const Found& b) {
        return a.number < b.number || (a.number == b.number && !a.isName && b.isName);
    };
    const auto countPath = [&fileName](const Found& f, qsizetype& paths) {
        if (!f.isName && ++paths > kMaxTracks) {
            throw TrackLimitError(fileName);
        }
    };
    // The file's own order serves while it is the order of the numbers (a
    // file the editor wrote): nothing is gathered. Only a file out of order
    // has its variables gathered and sorted.
    bool inOrder = true;
    qsizetype paths = 0;
    qsizetype entries = 0;
    Found f{};
    Found last{};
    bool any = false;
    for (const ScriptVariable& variable : script.variables) {
        if (!classify(variable, f)) {
            continue;
        }
        if (any && before(f, last)) {
            inOrder = false;
        }
        countPath(f, paths);
        entries += !any || f.number != last.number ? 1 : 0;
        last = f;
        any = true;
    }
    std::vector<Found> found;
    if (!inOrder) {
        found.reserve(static_cast<std::size_t>(script.variables.size()));
        for (const ScriptVariable& variable : script.variables) {
            if (classify(variable, f)) {
                found.push_back(f);
            }
        }
        std::stable_sort(found.begin(), found.end(), before);
        entries = 0;
        for (std::size_t i = 0; i < found.size(); ++i) {
            entries += i == 0 || found[i].number != found[i - 1].number ? 1 : 0;
        }
    }
    const ScriptVariable* count = script.AtPlace(PlaceOf(0, formatIndex, 0));
    // The place table is left to go with the parse: given back here, in the
    // middle of the reading, it made the C library return and fault in again
    // the memory of every read after it (a bench's reads ran 2-3x slower).
    const qsizetype pathRoom = outline.format == PlaylistFormat::Tvl ? kExtensionRoom : 0;
    const qint64 gameCount = GameCountOf(script, count);
    begin(entries);
    // One entry for all: texts a visitor leaves in it are written over in
    // their own room, those it takes are made anew.
    PlaylistEntry entry;
    const auto make = [&](qint64 number, const EntryVariables& v) {
        entry.number = number;
        entry.hasPath = v.path != nullptr;
        if (entry.hasPath) {
            DecodeInto(entry.path, script.Bytes(script.Spelled(*v.path)), pathRoom);
            entry.path = game.trackPath(std::move(entry.path));
        } else {
            entry.path = QString();
        }
        entry.hasName = v.name != nullptr;
        if (entry.hasName) {
            DecodeInto(entry.name, script.Bytes(script.Spelled(*v.name)), 0);
        } else {
            entry.name = QString();
        }
        entry.note = QString();
        entry.lost = false;
        Describe(entry, v, count, gameCount, game, script);
        each(entry, v, count);
    };
    // An entry is the run of its number's variables; the last of each kind
    // is its path or its name.
    EntryVariables current;
    qint64 number = 0;
    bool open = false;
    const auto take = [&](const Found& next) {
        if (open && next.number != number) {
            make(number, current);
            current = {};
        }
        number = next.number;
        open = true;
        (next.isName ? current.name : current.path) = next.variable;
    };
    if (inOrder) {
        for (const ScriptVariable& variable : script.variables) {
            if (classify(variable, f)) {
                take(f);
            }
        }
    } else {
        for (const Found& sorted : found) {
            take(sorted);
        }
    }
    if (open) {
        make(number, current);
    }
}

// The track of an entry with a path, its texts taken from the entry.
Track TakeTrack(PlaylistEntry& entry)
{
    Track track{std::move(entry.path), kUnnamedMarker};
    if (entry.hasName) {
        track.name = std::move(entry.name);
    }
    return track;
}

PlaylistOutline OutlineOf(const ScriptReading& script, const Choice& choice)
{
    return {choice.format, choice.isPlaylist, script.stop, 0};
}

// The entries of what the parse kept. It is taken whole, so that what it no
// longer needs goes while the entries grow.
PlaylistReading ReadEntries(ScriptReading script, const Choice& choice, const QString& fileName,
                            PlayedEntries playedEntries)
{
    PlaylistReading reading;
    reading.isPlaylist = choice.isPlaylist;
    reading.format = choice.format;
    reading.stop = script.stop;
    const bool keepPlayed = playedEntries == PlayedEntries::Keep;
    const auto begin = [&reading, keepPlayed](qsizetype entries) {
        reading.entries.reserve(entries);
        if (keepPlayed) {
            reading.played.reserve(entries);
        }
    };
    VisitEntries(
        script, OutlineOf(script, choice), fileName, begin,
        [&reading, &script, keepPlayed](PlaylistEntry& entry, const EntryVariables& v, const ScriptVariable* count) {
            const auto bytes = [&script](ScriptText text) { return script.Bytes(text).toByteArray(); };
            const qint64 gameCount = GameCountOf(script, count);
            if (keepPlayed && reading.stop.kind != ScriptStopKind::Fatal && v.path != nullptr && v.path->game &&
                entry.number <= gameCount) {
                // Copies: the parse's values point into the bytes, which the
                // reading outlives.
                reading.played.append(
                    PlayedEntry{entry.number, bytes(script.GameValue(*v.path)),
                                v.name != nullptr && v.name->game ? bytes(script.GameValue(*v.name)) : QByteArray()});
            }
            reading.entries.append(std::move(entry));
        });
    return reading;
}

}  // namespace

std::optional<PlaylistFormat> FormatNamedBy(QStringView firstLine)
{
    const QStringView line = firstLine.trimmed();
    for (const GameFormat* format : {&kTvl, &kTmms}) {
        if (line.startsWith(format->firstLine, Qt::CaseInsensitive)) {
            return format->format;
        }
    }
    return std::nullopt;
}

std::optional<PlaylistFormat> PlaylistFormatOf(QByteArrayView bytes, const QString& fileName)
{
    const Choice choice = ChooseFormat(ReadScript(bytes, KeepFormatVariable), bytes, fileName, std::nullopt);
    return choice.isPlaylist ? std::optional<PlaylistFormat>(choice.format) : std::nullopt;
}

const GameFormat& GameFormatOf(PlaylistFormat format)
{
    return format == PlaylistFormat::Tvl ? kTvl : kTmms;
}

void WriteGamePlaylist(TextWriter& writer, const GameFormat& format, const TrackVector& tracks)
{
    WriteLines(writer, format.headerBeforeCount);
    writer.Write(format.countVariable);
    writer.Write(QStringLiteral(" = %1;").arg(tracks.size()));
    writer.EndLine();
    WriteLines(writer, format.headerAfterCount);
    // Every line is made before any is written: a track the game cannot read
    // stops the writing with nothing of the entries written, to a pipe too.
    QByteArray lines;
    lines.reserve(tracks.size() * 160);
    // Each value is made in one of two buffers that keep their room.
    QByteArray path;
    QByteArray name;
    for (qsizetype k = 1; k <= tracks.size(); ++k) {
        const Track& track = tracks[k - 1];
        format.pathValue(path, track);
        SetScriptValueBytes(name, SavedName(track));
        const QString problem = UnwritableReason(k, track, path, name);
        if (!problem.isEmpty()) {
            throw FileError(writer.fileName(), problem);
        }
        AppendEntryLine(lines, format.pathArray, k, format.separator, path);
        AppendEntryLine(lines, format.nameArray, k, format.separator, name);
    }
    writer.Write(QByteArrayView(lines));
    WriteLines(writer, format.footer);
}

TrackVector PlaylistReading::Tracks() &&
{
    TrackVector tracks;
    tracks.reserve(entries.size());
    for (PlaylistEntry& entry : entries) {
        if (entry.hasPath) {
            tracks.append(TakeTrack(entry));
        }
    }
    return tracks;
}

TrackVector PlaylistReading::Tracks() const&
{
    TrackVector tracks;
    tracks.reserve(entries.size());
    for (const PlaylistEntry& entry : entries) {
        if (entry.hasPath) {
            tracks.append(Track{entry.path, entry.hasName ? entry.name : kUnnamedMarker});
        }
    }
    return tracks;
}

QStringList PlaylistReading::TrackNotes() const
{
    QStringList notes;
    for (const PlaylistEntry& entry : entries) {
        if (entry.hasPath) {
            notes.append(entry.lost ? entry.note : QString());
        }
    }
    return notes;
}

PlaylistReading ReadGamePlaylist(QByteArrayView bytes, const QString& fileName, std::optional<PlaylistFormat> format,
                                 PlayedEntries played)
{
    ScriptReading script = ReadScript(bytes, KeepFormatVariable);
    const Choice choice = ChooseFormat(script, bytes, fileName, format);
    return ReadEntries(std::move(script), choice, fileName, played);
}

PlaylistReading ReadGamePlaylist(const FileSystem& fileSystem, const QString& fileName,
                                 std::optional<PlaylistFormat> format, PlayedEntries played)
{
    // The parse's values point into the file's bytes (no copy of each): the
    // bytes stay until the entries are made.
    const ByteBuffer bytes = fileSystem.ReadBytes(HostPath(fileName));
    return ReadGamePlaylist(bytes.view(), fileName, format, played);
}

PlaylistOutline VisitGamePlaylist(QByteArrayView bytes, const QString& fileName, std::optional<PlaylistFormat> format,
                                  const PlaylistStart& start, const PlaylistEntryVisitor& each)
{
    ScriptReading script = ReadScript(bytes, KeepFormatVariable);
    PlaylistOutline outline = OutlineOf(script, ChooseFormat(script, bytes, fileName, format));
    VisitEntries(
        script, outline, fileName,
        [&outline, &start](qsizetype entries) {
            outline.entries = entries;
            if (start) {
                start(outline);
            }
        },
        [&each](PlaylistEntry& entry, const EntryVariables&, const ScriptVariable*) { each(entry); });
    return outline;
}

PlaylistOutline VisitGamePlaylist(const FileSystem& fileSystem, const QString& fileName,
                                  std::optional<PlaylistFormat> format, const PlaylistStart& start,
                                  const PlaylistEntryVisitor& each)
{
    const ByteBuffer bytes = fileSystem.ReadBytes(HostPath(fileName));
    return VisitGamePlaylist(bytes.view(), fileName, format, start, each);
}

TrackVector ReadGameTracks(const FileSystem& fileSystem, const QString& fileName, std::optional<PlaylistFormat> format,
                           const PlaylistStart& start)
{
    TrackVector tracks;
    VisitGamePlaylist(
        fileSystem, fileName, format,
        [&tracks, &start](const PlaylistOutline& outline) {
            if (start) {
                start(outline);
            }
            tracks.reserve(outline.entries);
        },
        [&tracks](PlaylistEntry& entry) {
            if (entry.hasPath) {
                tracks.append(TakeTrack(entry));
            }
        });
    return tracks;
}

namespace {

QString SummaryOf(const ScriptStop& stop, qsizetype shown, qsizetype asShown)
{
    if (stop.kind == ScriptStopKind::Fatal) {
        return QCoreApplication::translate("tvx::GamePlaylist", "the game quits on this playlist (%1)")
            .arg(Where(stop));
    }
    if (asShown == shown) {
        return {};
    }
    return QCoreApplication::translate("tvx::GamePlaylist", "the game plays %1 of them as shown").arg(asShown);
}

}  // namespace

QString ReadingSummary(const PlaylistReading& reading)
{
    qsizetype shown = 0;
    qsizetype asShown = 0;
    for (const PlaylistEntry& entry : reading.entries) {
        if (entry.hasPath) {
            ++shown;
            asShown += entry.lost ? 0 : 1;
        }
    }
    return SummaryOf(reading.stop, shown, asShown);
}

LoadedPlaylist LoadGamePlaylist(const FileSystem& fileSystem, const QString& fileName, const PlaylistStart& start)
{
    LoadedPlaylist loaded;
    qsizetype asShown = 0;
    const PlaylistOutline outline = VisitGamePlaylist(
        fileSystem, fileName, std::nullopt,
        [&loaded, &start](const PlaylistOutline& known) {
            if (start) {
                start(known);
            }
            loaded.tracks.reserve(known.entries);
        },
        [&loaded, &asShown](PlaylistEntry& entry) {
            if (!entry.hasPath) {
                return;
            }
            if (entry.lost) {
                // Empty notes for the tracks before it, none after the last.
                loaded.notes.resize(loaded.tracks.size());
                loaded.notes.append(std::move(entry.note));
            } else {
                ++asShown;
            }
            loaded.tracks.append(TakeTrack(entry));
        });
    loaded.format = outline.format;
    loaded.summary = SummaryOf(outline.stop, loaded.tracks.size(), asShown);
    return loaded;
}

}  // namespace tvx
