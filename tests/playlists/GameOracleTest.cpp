// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle against every case of what the game's compiler reads, then the
// writers against the oracle at the edges of those rules, in both formats.

#include "tests/GameOracle.h"

#include "platform/FileError.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/TmmsPlaylist.h"
#include "playlists/TvlPlaylist.h"
#include "tests/GameOracleCheck.h"
#include "tests/TestSupport.h"

namespace tvx {
namespace {

using test::ReadAsTheGame;
using test::ReadBytes;

TEST(GameOracle, StringsAsTheGameReadsThem)
{
    struct Case {
        const char* name;
        QByteArray literal;  // between $a = and ;
        bool compiles;
        QByteArray value;
    };
    const QByteArray longest = '"' + QByteArray(4094, 'x') + '"';
    const Case cases[] = {
        {"plain", "\"abc\"", true, "abc"},
        {"number", "12", true, "12"},
        {"lineEscapes", "\"\\n\\t\\r\"", true, "\n\t\r"},
        {"hexEitherCase", "\"\\x4a\\x4B\\xff\"", true, "JK\xff"},
        {"hexOneDigit", "\"\\x4\"", false, {}},
        {"hexNoDigit", "\"\\xg0\"", false, {}},
        {"hexNulCuts", "\"ab\\x00cd\"", true, "ab"},
        {"colours", "\"\\c0\\c7\\c8\\c9\\cr\\cp\\co\"", true, "\x01\x0b\x0c\x0e\x0f\x10\x11"},
        {"badColour", "\"\\cx\"", false, {}},
        {"otherEscapesDropTheBackslash", "\"\\\\\\\"\\'\\D\"", true, "\\\"'D"},
        {"rawBytesStand", "\"\t\x01\x7f\x80\xfe\"", true, "\t\x01\x7f\x80\xfe"},
        {"rawFfEndsTheFile", "\"a\xff\"", false, {}},
        {"rawNulEndsTheText", QByteArray("\"a\0\"", 4), false, {}},
        {"lineEndInString", "\"a\nb\"", false, {}},
        {"crInString", "\"a\rb\"", false, {}},
        {"backslashBeforeLineEnd", "\"a\\\n\"", false, {}},
        {"unclosed", "\"abc", false, {}},
        {"longestValue", longest, true, QByteArray(4094, 'x')},
        {"strayByte", "@", false, {}},
    };
    for (const Case& c : cases) {
        const test::OracleRead read = ReadAsTheGame("// comment \"\r\n$a = " + c.literal + ";\r\n");
        EXPECT_EQ(read.compiles, c.compiles) << c.name << ": " << read.error;
        EXPECT_FALSE(read.quits) << c.name;
        if (c.compiles) {
            ASSERT_EQ(read.assignments.size(), 1U) << c.name;
            EXPECT_EQ(read.assignments[0].value, c.value) << c.name;
        }
    }
    const test::OracleRead tooLong = ReadAsTheGame("$a=\"" + QByteArray(4095, 'x') + "\";");
    EXPECT_TRUE(tooLong.quits);
    const test::OracleRead escapesCount = ReadAsTheGame("$a=\"" + QByteArray(4094, 'x') + "\\n\";");
    EXPECT_TRUE(escapesCount.quits) << "the value is counted as written";
}

TEST(GameOracle, StatementsAndWhereTheGameStops)
{
    const test::OracleRead read = ReadAsTheGame("$TMMS::MP3list[1] = \"a\";\r\n$tvxMusicName[2]=\"b\";//x\n"
                                                "$n = 3 ;\n$bad[1] = \"c\xff\";\n$after = \"d\";\n");
    EXPECT_FALSE(read.compiles);
    ASSERT_EQ(read.assignments.size(), 3U) << "the statements before the error";
    EXPECT_EQ(read.assignments[0].variable, "$TMMS::MP3list");
    EXPECT_EQ(read.assignments[0].index, "1");
    EXPECT_EQ(read.assignments[1].value, "b");
    EXPECT_EQ(read.assignments[2].value, "3");
    EXPECT_FALSE(ReadAsTheGame("$a = \"x\"").compiles) << "no semicolon";
    EXPECT_FALSE(ReadAsTheGame("$ = \"x\";").compiles);
    EXPECT_TRUE(ReadAsTheGame("// only a comment\xff this is gone").compiles);
}

class WritersForTheGame : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Writes the tracks in both formats; the game must hold the model exactly.
    void ExpectTheGameReads(const TrackVector& tracks, const char* what)
    {
        for (const char* name : {"g.tvl", "g.t3u"}) {
            ASSERT_NO_THROW(WritePlaylist(fs, path(name), tracks)) << what << " " << name;
            const QString problem = test::GameDisagreesWithModel(ReadBytes(path(name)), tracks);
            EXPECT_TRUE(problem.isEmpty()) << what << " " << name << ": " << problem.toStdString();
        }
    }

    QTemporaryDir dir;
    FileSystem fs;
};

TEST_F(WritersForTheGame, EveryByteReachesTheGameAsMeant)
{
    const struct {
        const char* what;
        Track track;
    } cases[] = {
        {"ffInName", {QStringLiteral("/MP3/a.mp3"), QStringLiteral("Hay\u00ff")}},
        {"ffInPath", {QStringLiteral("/MP3/Hay\u00ff.mp3"), kUnnamedMarker}},
        {"ffInGameMusic", {QStringLiteral("\u00ff.mp3"), QStringLiteral("x")}},
        {"nulDropped", {QStringLiteral("/MP3/a.mp3"), QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")}},
        {"nulInPath", {QStringLiteral("/MP3/a") + QChar(0) + QStringLiteral("b.mp3"), kUnnamedMarker}},
        {"controls", {QStringLiteral("/MP3/\t\r\n.mp3"), QStringLiteral("\x01\x0b\x1f\x7f")}},
        {"quotesAndBackslashes", {QStringLiteral("/a\\\"b\\.mp3"), QStringLiteral("\\\\\"\\x41\\c1\\")}},
        {"highBytes", {QStringLiteral("/caf\u00e9/\u20ac.mp3"), QStringLiteral("\u0081\u00fe")}},
        {"longestName", {QStringLiteral("/a/b.mp3"), QString(4094, QLatin1Char('n'))}},
        {"longestEscapedName", {QStringLiteral("/a/b.mp3"), QString(2047, QLatin1Char('\\'))}},
        {"longestPath",
         {QLatin1Char('/') + QString(4089, QLatin1Char('p')) + QStringLiteral(".mp3"), QStringLiteral("x")}},
    };
    for (const auto& c : cases) {
        ExpectTheGameReads({c.track}, c.what);
    }
    TrackVector all;
    for (const auto& c : cases) {
        all.append(c.track);
    }
    ExpectTheGameReads(all, "all at once");
}

TEST_F(WritersForTheGame, ValuesTooLongForTheGameAreNeverWritten)
{
    const Track fine{QStringLiteral("/a/ok.mp3"), QStringLiteral("ok")};
    const struct {
        const char* what;
        Track track;
        const char* reason;
    } cases[] = {
        {"longName",
         {QStringLiteral("/a/b.mp3"), QString(4095, QLatin1Char('n'))},
         "the name is too long for the game (4095"},
        {"controls", {QStringLiteral("/a/b.mp3"), QString(1400, QChar(1))}, "the name is too long for the game (5600"},
        {"backslashes", {QStringLiteral("/a/b.mp3"), QString(2048, QLatin1Char('\\'))}, "(4096 characters written"},
        {"longPath",
         {QLatin1Char('/') + QString(4095, QLatin1Char('p')) + QStringLiteral(".mp3"), QStringLiteral("x")},
         "the path is too long for the game"},
    };
    for (const auto& c : cases) {
        for (const char* name : {"long.tvl", "long.t3u"}) {
            try {
                WritePlaylist(fs, path(name), {fine, c.track, c.track});
                ADD_FAILURE() << c.what << " " << name << " was written";
            } catch (const FileError& error) {
                EXPECT_TRUE(error.message().contains(QStringLiteral("track 2 (") + c.track.path.left(20)))
                    << c.what << ": " << error.message().toStdString();
                EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.reason))) << error.message().toStdString();
            }
            EXPECT_FALSE(QFileInfo::exists(path(name))) << c.what << " left a file";
        }
    }
    // An existing playlist stays as it was.
    WritePlaylist(fs, path("keep.t3u"), {fine});
    const QByteArray before = ReadBytes(path("keep.t3u"));
    EXPECT_THROW(WritePlaylist(fs, path("keep.t3u"), {cases[0].track}), FileError);
    EXPECT_EQ(ReadBytes(path("keep.t3u")), before);
}

}  // namespace
}  // namespace tvx
