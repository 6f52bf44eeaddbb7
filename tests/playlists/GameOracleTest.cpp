// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle against every case of what the game's compiler reads, then the
// writers against the oracle at the edges of those rules, in both formats.

#include "tests/GameOracle.h"

#include "platform/FileError.h"
#include "playlists/GameScript.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/TmmsPlaylist.h"
#include "playlists/TvlPlaylist.h"
#include "tests/GameOracleCheck.h"
#include "tests/TestSupport.h"

#include <map>
#include <vector>

namespace tvx {
namespace {

using test::ReadAsTheGame;
using test::ReadBytes;

// Runs literal scripts through the test oracle and compares what it reads with values written out
// by hand, then uses the oracle to judge the playlist writers. The first two tests look at single
// literals and statements. Facts() then feeds one table to two tests, so the oracle and ReadScript
// are each held to the same rows. The WritersForTheGame tests write tracks to a temporary folder
// in both formats: one has the oracle read the files back, the other expects a FileError and an
// untouched disk. A changed rule has to hold in the table, the oracle and the reader together.
TEST(GameOracle, StringsAsTheGameReadsThem)
{
    struct Case {
        const char* name;
        QByteArray literal;  // between $a = and ;
        // When false, value is not compared, so those rows leave it empty.
        bool compiles;
        QByteArray value;
    };
    // 4094 characters between the quotes make 4096 bytes with them, the longest literal expected
    // to compile; one character more and the game quits, as tooLong shows below.
    const QByteArray longest = '"' + QByteArray(4094, 'x') + '"';
    // \c0 at the start of a value gives two bytes, 02 01, while after an x it gives 01 alone. A
    // hex escape needs two digits, so \x4 before the closing quote does not compile. The row with
    // a raw NUL passes its length of 4, because a QByteArray made from a plain literal would stop
    // at the NUL and lose the closing quote.
    const Case cases[] = {
        {"plain", "\"abc\"", true, "abc"},
        {"number", "12", true, "12"},
        {"lineEscapes", "\"\\n\\t\\r\"", true, "\n\t\r"},
        {"hexEitherCase", "\"\\x4a\\x4B\\xff\"", true, "JK\xff"},
        {"hexOneDigit", "\"\\x4\"", false, {}},
        {"hexNoDigit", "\"\\xg0\"", false, {}},
        {"hexNulCuts", "\"ab\\x00cd\"", true, "ab"},
        {"colours", "\"\\c0\\c7\\c8\\c9\\cr\\cp\\co\"", true, "\x02\x01\x0b\x0c\x0e\x0f\x10\x11"},
        {"colourNotFirst", "\"x\\c0\"", true, "x\x01"},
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
        // The quote inside the comment must not open a string, or the assignment on the next line
        // would be swallowed by it.
        const test::OracleRead read = ReadAsTheGame("// comment \"\r\n$a = " + c.literal + ";\r\n");
        EXPECT_EQ(read.compiles, c.compiles) << c.name << ": " << read.error;
        // Failing to compile is not the same as quitting: the rows that do not compile must leave
        // quits false as well.
        EXPECT_FALSE(read.quits) << c.name;
        if (c.compiles) {
            // ASSERT rather than EXPECT, because the next line indexes the first assignment.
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
    // The raw FF inside the string of $bad stops the reading, so $bad and $after must be missing
    // while the three statements before them stay. The endings cover CR LF, a comment right behind
    // a semicolon and a blank before one.
    const test::OracleRead read = ReadAsTheGame("$TMMS::MP3list[1] = \"a\";\r\n$tvxMusicName[2]=\"b\";//x\n"
                                                "$n = 3 ;\n$bad[1] = \"c\xff\";\n$after = \"d\";\n");
    EXPECT_FALSE(read.compiles);
    ASSERT_EQ(read.assignments.size(), 3U) << "the statements before the error";
    // Names come back in lower case with the index joined on: $TMMS::MP3list[1] becomes
    // $tmms::mp3list1.
    EXPECT_EQ(read.assignments[0].variable, "$tmms::mp3list1");
    EXPECT_EQ(read.assignments[1].value, "b");
    EXPECT_EQ(read.assignments[2].value, "3");
    EXPECT_FALSE(ReadAsTheGame("$a = \"x\"").compiles) << "no semicolon";
    EXPECT_FALSE(ReadAsTheGame("$ = \"x\";").compiles);
    // FF inside a comment ends the file at that point, and what came before it still compiles.
    EXPECT_TRUE(ReadAsTheGame("// only a comment\xff this is gone").compiles);
}

// Each row a fact of how the game's compiler reads a script: whether it quits,
// and the variables it holds after running what it compiled.
struct Fact {
    const char* name;
    // A script with a NUL inside needs its length given: nulEndsTheScript passes 16, eight bytes
    // up to the line feed, the NUL, and seven for the second statement.
    QByteArray script;
    bool quits;
    // Keys are spelled as the game holds them, in lower case with the index joined on. After an
    // ordinary stop the assignments before it remain; a row that quits expects an empty map even
    // where $a = 1 came first.
    std::map<QByteArray, QByteArray> holds;  // these variables, and no others
};

// Limits are tested from both sides: a comment of 2 + 4093 = 4095 bytes is read and one of 4096
// quits, and a run of blanks has the same limit. FF depends on its place: directly after an equals
// sign or a name it is skipped, while after a semicolon, a closing bracket or a blank it ends the
// file and keeps the earlier statements.
std::vector<Fact> Facts()
{
    // With its quotes this is the longest string. Cut down, it shows that length outranks a bad
    // escape: 4091 characters and the three of \xg make 4094 and merely stop the reading, while
    // 4092 make 4095 and quit.
    const QByteArray x4094(4094, 'x');
    return {
        {"extraCommentAndHeaderLines",
         "// a\r\n// #name = x\r\n$a = \"1\";\r\n// b\r\n$b = \"2\";",
         false,
         {{"$a", "1"}, {"$b", "2"}}},
        {"namesIgnoreCase",
         "$TMMS::MP3list[2] = \"a\";\n$tmms::mp3LIST[2] = \"b\";",
         false,
         {{"$tmms::mp3list2", "b"}}},
        {"singleColonsAndDigitsAfterColons", "$a:b = 1;\n$c::1d = 2;", false, {{"$a:b", "1"}, {"$c::1d", "2"}}},
        {"indexIsPartOfTheName", "$a[1] = 1;\n$a1 = 2;\n$b[1, x] = 3;", false, {{"$a1", "2"}, {"$b1_x", "3"}}},
        {"indicesAndNumbersConverted",
         "$a[02] = 007;\n$b[1.50] = 1.50;\n$c = 0;",
         false,
         {{"$a2", "7"}, {"$b1.5", "1.5"}, {"$c", "0"}}},
        {"stringIndexNotConverted", "$a[\"02\"] = 1;", false, {{"$a02", "1"}}},
        {"lastAssignmentWins", "$a[2] = \"x\";\n$a[1] = \"y\";\n$a[2] = \"z\";", false, {{"$a2", "z"}, {"$a1", "y"}}},
        {"commentEndsAtALoneCr", "// note\r$a = \"1\";\r// more\r$b = \"2\";\r", false, {{"$a", "1"}, {"$b", "2"}}},
        {"blanksIncludeVtAndFf", "$a\v=\f\"1\"\v;\f\n", false, {{"$a", "1"}}},
        {"callsBetweenEntries",
         "$a = 1;\necho(\"hi\", 2, $x, $y[1], word);\n$b = 2;",
         false,
         {{"$a", "1"}, {"$b", "2"}}},
        {"bareWordValue", "$a = Word;", false, {{"$a", "Word"}}},
        {"ffAfterEquals", "$a =\xff \"1\";", false, {{"$a", "1"}}},
        {"ffAfterName", "$a\xff = \"1\";\n$b[1\xff] = 2;", false, {{"$a", "1"}, {"$b1", "2"}}},
        {"ffAfterSemicolonEndsTheFile", "$a = 1;\xff\n$b = 2;", false, {{"$a", "1"}}},
        {"ffAfterBracketEndsTheFile", "$a = 1;\n$b[1]\xff = 2;", false, {{"$a", "1"}}},
        {"ffAfterBlankEndsTheFile", "$a = 1; \xff$b = 2;", false, {{"$a", "1"}}},
        {"ffInACommentEndsTheFile", "$a = 1;\n// \xff\n$b = 2;", false, {{"$a", "1"}}},
        {"ffInAStringStopsThere", "$a = 1;\n$b = \"\xff\";\n$c = 3;", false, {{"$a", "1"}}},
        {"nulEndsTheScript", QByteArray("$a = 1;\n\0$b = 2;", 16), false, {{"$a", "1"}}},
        {"unclosedStringStopsThere", "$a = 1;\n$b = \"x;\n$c = 3;", false, {{"$a", "1"}}},
        {"commentOf4095", "//" + QByteArray(4093, 'c') + "\n$a = 1;", false, {{"$a", "1"}}},
        {"commentOf4096Quits", "$a = 1;\n//" + QByteArray(4094, 'c') + "\n$b = 1;", true, {}},
        {"blanksOf4095", "$a =" + QByteArray(4095, ' ') + "1;", false, {{"$a", "1"}}},
        {"blanksOf4096Quit", "$a = 1;\n" + QByteArray(4096, '\t') + "$b = 1;", true, {}},
        {"longestString", "$a = \"" + x4094 + "\";", false, {{"$a", x4094}}},
        {"stringTooLongQuits", "$a = 1;\n$b = \"" + x4094 + "x\";", true, {}},
        {"nameTooLongQuits", "$a = 1;\n$" + QByteArray(4096, 'n') + " = 1;", true, {}},
        {"unclosedStringTooLongQuits", "$a = 1;\n$b = \"" + x4094 + "xx", true, {}},
        {"badEscapeIn4094StopsReading", "$a = 1;\n$b = \"" + x4094.left(4091) + "\\xg\";", false, {{"$a", "1"}}},
        {"badEscapeIn4095Quits", "$a = 1;\n$b = \"" + x4094.left(4092) + "\\xg\";", true, {}},
        {"backslashCrIsACr", "$a = \"x\\\ry\";\r$b = 2;\r", false, {{"$a", "x\ry"}, {"$b", "2"}}},
        {"backslashLfStops", "$a = 1;\n$b = \"x\\\ny\";", false, {{"$a", "1"}}},
        {"leadingC0StoresTwoBytes", "$a = \"\\c0x\";\n$b = \"x\\c0\";", false, {{"$a", "\x02\x01x"}, {"$b", "x\x01"}}},
    };
}

TEST(GameOracle, FactsOfTheCompiler)
{
    for (const Fact& c : Facts()) {
        const test::OracleRead read = ReadAsTheGame(c.script);
        EXPECT_EQ(read.quits, c.quits) << c.name << ": " << read.error;
        // The whole map is compared, so one variable too many fails a row just as a missing one
        // does.
        EXPECT_EQ(test::OracleVariables(read), c.holds) << c.name << ": " << read.error;
    }
}

// The product's reader holds the same facts, on its own.
TEST(GameScript, FactsOfTheCompiler)
{
    for (const Fact& c : Facts()) {
        // The callback gives the same answer for every name, since the rows use free names such as
        // $a and not the keys of a playlist format.
        const ScriptReading reading = ReadScript(c.script, [](QByteArrayView) { return kNamedVariable; });
        std::map<QByteArray, QByteArray> holds;
        // A fatal stop leaves the map empty whatever the reading collected, which matches the rows
        // that quit.
        if (reading.stop.kind != ScriptStopKind::Fatal) {
            for (const ScriptVariable& variable : reading.variables) {
                // A variable without game is left out, as holds lists just what the game has;
                // GameValue is asked for after this check.
                if (variable.game) {
                    holds[reading.NameOf(variable).toByteArray()] =
                        reading.Bytes(reading.GameValue(variable)).toByteArray();
                }
            }
        }
        EXPECT_EQ(reading.stop.kind == ScriptStopKind::Fatal, c.quits)
            << c.name << ": " << reading.stop.reason.toStdString();
        EXPECT_EQ(holds, c.holds) << c.name << ": " << reading.stop.reason.toStdString();
    }
}

// GoogleTest builds a new fixture for each test, so each has its own folder, removed with the
// fixture.
class WritersForTheGame : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Writes the tracks in both formats; the game must hold the model exactly.
    void ExpectTheGameReads(const TrackVector& tracks, const char* what)
    {
        // WritePlaylist is given no format, so the file name's ending has to tell the two apart.
        for (const char* name : {"g.tvl", "g.t3u"}) {
            // The same two files are overwritten by each call. Without the early return, a failed
            // write would have the previous case's file compared with these tracks. The return
            // leaves this helper only; the caller goes on to its next case.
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
    // Two rows reach the limit of 4094 written characters by different routes: 2047 backslashes
    // are written as two characters each, and the longest path is 1 + 4089 + 4. A NUL is built
    // with QChar(0), as it could not stand inside these string literals.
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
    // Together in one playlist the tracks test each other: a byte written wrongly in one entry
    // could cut off those behind it, which a playlist of one track would not show.
    TrackVector all;
    for (const auto& c : cases) {
        all.append(c.track);
    }
    ExpectTheGameReads(all, "all at once");
}

TEST_F(WritersForTheGame, ValuesTooLongForTheGameAreNeverWritten)
{
    const Track fine{QStringLiteral("/a/ok.mp3"), QStringLiteral("ok")};
    // Lengths are counted as written, not as typed: 1400 control characters take four characters
    // each, giving 5600, and 2048 backslashes take two each, giving 4096, two over the limit.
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
                // The good track comes first and the bad one twice, so the message must name track
                // 2, the first that fails, and one good entry must not be enough to leave a
                // partial file.
                WritePlaylist(fs, path(name), {fine, c.track, c.track});
                ADD_FAILURE() << c.what << " " << name << " was written";
            } catch (const FileError& error) {
                // Only the first 20 characters of the path are looked for, as the path may itself
                // be the value that is too long.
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
    // The refused write must fail before the old file is replaced; the bytes are compared with the
    // copy taken above.
    EXPECT_THROW(WritePlaylist(fs, path("keep.t3u"), {cases[0].track}), FileError);
    EXPECT_EQ(ReadBytes(path("keep.t3u")), before);
}

}  // namespace
}  // namespace tvx
