// SPDX-License-Identifier: GPL-3.0-or-later
// Playlists the editor wrote, then changed by hand as players do: what the game
// plays from each (the facts of its compiler, written here by hand, and the test
// oracle's reading), what the editor loads and what the check flags. One row a
// change, each in both formats.

#include "playlists/GamePlaylist.h"
#include "playlists/PlaylistFiles.h"
#include "tests/GameOracle.h"
#include "tests/TestSupport.h"

#include <functional>

namespace tvx {
namespace {

struct Keys {
    QByteArray path;  // an entry's path line up to its number: "$TMMS::MP3list["
    QByteArray name;
    QByteArray separator;  // "]" to the opening quote
    QByteArray count;
    QByteArray pathsArray;
    QByteArray namesArray;
};

const Keys kTvlKeys{"$tvxMusicPaths[", "$tvxMusicName[", "]=", "$tvxTrackCount", "$tvxMusicPaths", "$tvxMusicName"};
const Keys kTmmsKeys{
    "$TMMS::MP3list[", "$TMMS::MP3listName[", "] = ", "$TMMS::TotalNumber", "$TMMS::MP3list", "$TMMS::MP3listName"};

QByteArray PathLine(const Keys& keys, int k)
{
    return keys.path + QByteArray::number(k) + keys.separator;
}

QByteArray NameLine(const Keys& keys, int k)
{
    return keys.name + QByteArray::number(k) + keys.separator;
}

// The whole line of an entry, CR LF included.
QByteArray LineOf(const QByteArray& bytes, const QByteArray& start)
{
    const qsizetype at = bytes.indexOf(start);
    return bytes.mid(at, bytes.indexOf("\r\n", at) + 2 - at);
}

// What the game plays of an entry: its number, and its name when it holds one.
struct Play {
    qint64 number;
    QByteArray name;
    friend bool operator==(const Play&, const Play&) = default;
};

std::ostream& operator<<(std::ostream& out, const Play& play)
{
    return out << play.number << ":" << play.name.toStdString();
}

TEST(HandEditedPlaylists, TheGameTheEditorAndTheCheckAgree)
{
    const TrackVector tracks{Track{QStringLiteral("/MP3/a.mp3"), QStringLiteral("One")},
                             Track{QStringLiteral("/MP3/b.mp3"), QStringLiteral("Two")},
                             Track{QStringLiteral("/MP3/c.mp3"), QStringLiteral("Three")}};
    using Change = std::function<QByteArray(QByteArray, const Keys&)>;
    const auto insertBefore = [](const QByteArray& text, bool pathOfTwo) {
        return [text, pathOfTwo](QByteArray b, const Keys& k) {
            return b.insert(b.indexOf(pathOfTwo ? PathLine(k, 2) : QByteArray("$")), text);
        };
    };
    const QList<Play> all{{1, "One"}, {2, "Two"}, {3, "Three"}};
    struct Case {
        const char* name;
        Change change;
        QList<Play> plays;          // what the game plays
        QList<qint64> flagged;      // the entries the check names
        QByteArray nameOfTwoShown;  // what the editor shows as entry 2's name, when not "Two"
    };
    const Case cases[] = {
        {"extraHeaderLine", [](const QByteArray& b, const Keys&) { return "// my own list\r\n" + b; }, all, {}, {}},
        {"commentLine", insertBefore("// the next is the best\r\n", true), all, {}, {}},
        {"lowerCaseKey",
         [](QByteArray b, const Keys& k) { return b.replace(PathLine(k, 2), PathLine(k, 2).toLower()); },
         all,
         {},
         {}},
        {"outOfOrder",
         [](QByteArray b, const Keys& k) {
             const QByteArray one = LineOf(b, PathLine(k, 1)) + LineOf(b, NameLine(k, 1));
             b.remove(b.indexOf(one), one.size());
             return b.insert(b.indexOf(NameLine(k, 3)) + LineOf(b, NameLine(k, 3)).size(), one);
         },
         all,
         {},
         {}},
        {"assignedTwice",
         [](QByteArray b, const Keys& k) {
             return b.insert(b.indexOf(PathLine(k, 3)), NameLine(k, 2) + "\"2nd\";\r\n");
         },
         {{1, "One"}, {2, "2nd"}, {3, "Three"}},
         {2},
         "2nd"},
        {"crLineEnds", [](QByteArray b, const Keys&) { return b.replace("\r\n", "\r"); }, all, {}, {}},
        {"commentEndingInALoneCr", insertBefore("// note\r", true), all, {}, {}},
        {"paddedIndex",
         [](QByteArray b, const Keys& k) {
             return b.replace(PathLine(k, 2), k.path + "02" + k.separator)
                 .replace(NameLine(k, 2), k.name + "02" + k.separator);
         },
         all,
         {},
         {}},
        {"vtAndFfAroundEquals",
         [](QByteArray b, const Keys& k) { return b.replace(PathLine(k, 2), k.path + "2]\v=\f"); },
         all,
         {},
         {}},
        {"callBetweenEntries", insertBefore("echo(\"hi\");\r\n", true), all, {}, {}},
        {"ffAfterEqualsOrName",
         [](QByteArray b, const Keys& k) {
             // Directly after "=": after the blank of " = " it would end the file.
             return b.replace(PathLine(k, 2), k.path + "2]=\xff" + k.separator.mid(3))
                 .replace(NameLine(k, 3), k.namesArray + "\xff[3" + k.separator);
         },
         all,
         {},
         {}},
        {"commentOf4096", insertBefore("//" + QByteArray(4094, '-') + "\r\n", false), {}, {1, 2, 3}, {}},
        {"blanksOf4096", insertBefore(QByteArray(4096, ' '), true), {}, {1, 2, 3}, {}},
        {"unclosedString",
         [](QByteArray b, const Keys& k) { return b.replace(NameLine(k, 1) + "\"One\"", NameLine(k, 1) + "\"One"); },
         {{1, ""}},
         {1, 2, 3},
         {}},
        {"ffAfterSemicolon",
         [](QByteArray b, const Keys& k) { return b.insert(b.indexOf(NameLine(k, 2)) - 2, "\xff"); },
         {{1, "One"}, {2, ""}},
         {2, 3},
         {}},
        {"backslashCrInAName",
         [](QByteArray b, const Keys& k) { return b.replace(NameLine(k, 2) + "\"Two", NameLine(k, 2) + "\"T\\\rwo"); },
         {{1, "One"}, {2, "T\rwo"}, {3, "Three"}},
         {},
         "T\rwo"},
        {"leadingC0",
         [](QByteArray b, const Keys& k) { return b.replace(NameLine(k, 2) + "\"Two", NameLine(k, 2) + "\"\\c0Two"); },
         {{1, "One"}, {2, "\x02\x01Two"}, {3, "Three"}},
         {},
         "\x02\x01Two"},
    };
    const QTemporaryDir dir;
    const FileSystem fs;
    for (const char* fileName : {"hand.tvl", "hand.t3u"}) {
        const QString file = dir.filePath(QLatin1String(fileName));
        const Keys& keys = IsTvlName(file) ? kTvlKeys : kTmmsKeys;
        for (const Case& c : cases) {
            WritePlaylist(fs, file, tracks);
            const QByteArray bytes = c.change(test::ReadBytes(file), keys);
            test::WriteBytes(file, bytes);
            const std::string what = std::string(fileName) + " " + c.name;

            // The oracle, on its own, holds the facts.
            QList<Play> oracle;
            for (const test::OracleEntry& e :
                 test::OraclePlays(test::ReadAsTheGame(bytes), keys.count, keys.pathsArray, keys.namesArray)) {
                oracle.append(Play{e.number, e.name});
            }
            EXPECT_EQ(oracle, c.plays) << what << " (the oracle)";

            // The product's reader, as the game.
            const PlaylistReading reading = ReadPlaylistAsTheGame(fs, file, PlayedEntries::Keep);
            QList<Play> plays;
            for (const PlayedEntry& e : reading.played) {
                plays.append(Play{e.number, e.name});
            }
            EXPECT_EQ(plays, c.plays) << what;

            // The editor shows every entry the file spells, in the order of its numbers.
            const TrackVector shown = reading.Tracks();
            ASSERT_EQ(shown.size(), 3) << what;
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(shown[i].path, tracks[i].path) << what;
            }
            const QString two = c.nameOfTwoShown.isEmpty() ? tracks[1].name : QString::fromLatin1(c.nameOfTwoShown);
            EXPECT_EQ(shown[1].name, two) << what;

            // The check names exactly the entries the game loses or plays otherwise.
            QList<qint64> flagged;
            for (const PlaylistEntry& entry : reading.entries) {
                if (!entry.note.isEmpty()) {
                    flagged.append(entry.number);
                }
            }
            EXPECT_EQ(flagged, c.flagged) << what;
        }
    }
}

}  // namespace
}  // namespace tvx
