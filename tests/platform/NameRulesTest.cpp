// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"
#include "platform/Transliteration.h"
#include "platform/WindowsNames.h"
#include "tests/TestSupport.h"

namespace tvx {
namespace {

// Checks, mostly with tables of cases, how names are fitted to what the game and Windows can open.
// ClosestGameText swaps characters the game's code page lacks for Latin ones, WindowsPathProblem
// gives an empty string for a path that opens and otherwise a sentence about the part at fault,
// and SafeWindowsName rewrites a single name. Results are fed back into the checks: closest text
// has to pass FitsGameCodePage, and a rewritten name has to come out of WindowsPathProblem without
// a complaint. The last test depends on the platform, since short paths are expected on Windows
// alone.
TEST(ClosestGameText, ChangesOnlyWhatTheCodePageCannotHold)
{
    struct Case {
        const char* name;
        QString text;
        QString closest;  // empty: the same as the text
        // Marks the rows whose expected text needs full transliteration. The row with U+014C is
        // not marked, so it must turn into "O" in every build, while the o-umlaut beside it stays.
        bool needsIcu;
    };
    const Case cases[] = {
        {"ascii", QStringLiteral("Alpha Song"), {}, false},
        {"accents the code page holds", QStringLiteral("Mot\u00f6rhead - Caf\u00e9 \u20ac"), {}, false},
        {"a-macron beside an o-umlaut", QStringLiteral("\u014ckami M\u00f6t"), QStringLiteral("Okami M\u00f6t"), false},
        {"Cyrillic", QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442"), QStringLiteral("Privet"), true},
        {"Japanese inside Latin", QStringLiteral("01 - \u591c\u306b\u99c6\u3051\u308b.mp3"),
         QStringLiteral("01 - yeni qukeru.mp3"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsIcu && !HasFullTransliteration()) {
            continue;
        }
        const QString closest = ClosestGameText(c.text);
        // An empty closest means "unchanged", so this table cannot express a result that is really
        // empty; the null string has its own check in the next test.
        EXPECT_EQ(closest, c.closest.isEmpty() ? c.text : c.closest);
        EXPECT_TRUE(FitsGameCodePage(closest));
    }
}

TEST(ClosestGameText, LeavesWhatHasNoLatinForm)
{
    // U+1F600 lies above 0xFFFF, so the QString holds it as the two units D83D DE00. Both must
    // come back untouched, which is why this test does not ask whether the result fits the code
    // page.
    const QString emoji = QString::fromUcs4(U"a\U0001F600b");
    EXPECT_EQ(ClosestGameText(emoji), emoji);
    EXPECT_EQ(ClosestGameText(QString()), QString());
}

TEST(WindowsNames, TellsEveryNameWindowsCannotOpen)
{
    struct Case {
        const char* name;
        QString path;
        // Judges the whole path, while safeName covers the last part alone. The two can differ:
        // "/Why?/x.mp3" does not open, yet "x.mp3" needs no change.
        bool opens;
        QString safeName;  // SafeWindowsName of the last part
    };
    const Case cases[] = {
        {"plain", QStringLiteral("/MP3/Rock/a b.mp3"), true, QStringLiteral("a b.mp3")},
        {"drive letter", QStringLiteral("D:/MP3/x.mp3"), true, QStringLiteral("x.mp3")},
        {"bare name", QStringLiteral("song.mp3"), true, QStringLiteral("song.mp3")},
        {"dot folders", QStringLiteral("../Rock/./x.mp3"), true, QStringLiteral("x.mp3")},
        {"question mark", QStringLiteral("/MP3/What?.mp3"), false, QStringLiteral("What_.mp3")},
        {"star", QStringLiteral("/MP3/c*x.mp3"), false, QStringLiteral("c_x.mp3")},
        {"quote", QStringLiteral("/MP3/c\"x.mp3"), false, QStringLiteral("c_x.mp3")},
        {"less", QStringLiteral("/MP3/c<x.mp3"), false, QStringLiteral("c_x.mp3")},
        {"greater", QStringLiteral("/MP3/c>x.mp3"), false, QStringLiteral("c_x.mp3")},
        {"bar", QStringLiteral("/MP3/c|x.mp3"), false, QStringLiteral("c_x.mp3")},
        {"colon after the drive", QStringLiteral("C:/MP3/a:b.mp3"), false, QStringLiteral("a_b.mp3")},
        {"line break", QStringLiteral("/MP3/a\nb.mp3"), false, QStringLiteral("a_b.mp3")},
        {"tab", QStringLiteral("/MP3/a\tb.mp3"), false, QStringLiteral("a_b.mp3")},
        {"folder at fault", QStringLiteral("/Why?/x.mp3"), false, QStringLiteral("x.mp3")},
        {"trailing dot", QStringLiteral("/MP3/x.mp3."), false, QStringLiteral("x.mp3")},
        {"trailing blank of a folder", QStringLiteral("/MP3 /x.mp3"), false, QStringLiteral("x.mp3")},
        {"device", QStringLiteral("/MP3/con.mp3"), false, QStringLiteral("_con.mp3")},
        {"device with a blank", QStringLiteral("/MP3/LPT1 .mp3"), false, QStringLiteral("_LPT1 .mp3")},
        {"not a device", QStringLiteral("/MP3/console.mp3"), true, QStringLiteral("console.mp3")},
        {"COM0 is none", QStringLiteral("/MP3/COM0.mp3"), true, QStringLiteral("COM0.mp3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString problem = WindowsPathProblem(c.path);
        EXPECT_EQ(problem.isEmpty(), c.opens) << problem.toStdString();
        // Without a slash lastIndexOf gives -1, so mid starts at 0 and "song.mp3" is taken whole.
        const QString last = c.path.mid(c.path.lastIndexOf(QLatin1Char('/')) + 1);
        EXPECT_EQ(SafeWindowsName(last), c.safeName);
        // Holds for every row, also where a folder was at fault, because the rewritten name is
        // tested without its folders.
        EXPECT_TRUE(WindowsPathProblem(SafeWindowsName(last)).isEmpty());
    }
}

// The first part of the path at fault is named whole, whatever comes after it.
TEST(WindowsNames, NamesTheFirstPartAtFaultWhole)
{
    // Put in for %1 below. The quotes belong to the message, so the character at fault stands out
    // from the words around it.
    const QString question = QStringLiteral("\"?\" (which also stands for a character the code page could not hold)");
    const struct {
        QString path;
        QString problem;
    } cases[] = {
        {QStringLiteral("/MP3/a?b c/x."),
         QStringLiteral("Windows cannot open a file whose name holds %1: \"a?b c\"").arg(question)},
        {QStringLiteral("/Rock./x?y.mp3"),
         QStringLiteral("Windows drops the dot or blank at the end of \"Rock.\" and opens another file")},
        {QStringLiteral("C:\\Music Folder Long\\nul .txt\\a|b"),
         QStringLiteral("Windows opens the device NUL for the name \"nul .txt\", not a file")},
        {QStringLiteral("/Artist Name Long/Album/c\u00e9\u00e9 ab\tc.mp3"),
         QStringLiteral(
             "Windows cannot open a file whose name holds the control character 0x09: \"c\u00e9\u00e9 ab\tc.mp3\"")},
        {QStringLiteral("/./../Folder/COM7.tar.gz"),
         QStringLiteral("Windows opens the device COM7 for the name \"COM7.tar.gz\", not a file")},
    };
    // The text is compared in full, so the order of the checks counts. In "/MP3/a?b c/x." the
    // later "x." has a trailing dot, but the question mark in the earlier part is reported. The
    // third row splits at backslashes and gives the device in capitals beside the name as written;
    // the last passes over "." and ".." and finds COM7 before the first of several dots.
    for (const auto& c : cases) {
        EXPECT_EQ(WindowsPathProblem(c.path), c.problem) << c.path.toStdString();
    }
}

TEST(WindowsNames, NamesTheCharacterAtFault)
{
    EXPECT_TRUE(WindowsPathProblem(QStringLiteral("/MP3/What?.mp3")).contains(QLatin1String("\"?\"")));
    EXPECT_TRUE(WindowsPathProblem(QStringLiteral("/MP3/a\nb.mp3")).contains(QLatin1String("line break")));
    // Trailing dots are dropped, which would leave nothing of this name; one underscore keeps it
    // from being empty.
    EXPECT_EQ(SafeWindowsName(QStringLiteral("...")), QStringLiteral("_"));
}

#ifdef Q_OS_WIN
// An ANSI program opens a file whose long name its code page cannot hold by the
// short name Windows keeps for it.
TEST(WindowsNames, ShortPathOpensWhatTheCodePageCannotName)
{
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("\u591c\u306b\u99c6\u3051\u308b.mp3"));
    test::WriteBytes(file, "x");
    const QString shortPath = WindowsShortPath(file);
    // Short names can be turned off for a volume, so an empty answer for an existing file is a
    // reason to skip, not a failure.
    if (shortPath.isEmpty()) {
        GTEST_SKIP() << "this volume keeps no short names";
    }
    EXPECT_TRUE(FitsGameCodePage(shortPath)) << shortPath.toStdString();
    // Reading the content back proves that the short path leads to the same file and is not just a
    // string that fits.
    EXPECT_EQ(test::ReadBytes(shortPath), QByteArray("x"));
    EXPECT_EQ(WindowsShortPath(dir.filePath(QStringLiteral("gone.mp3"))), QString());
}
#else
TEST(WindowsNames, NoShortPathsElsewhere)
{
    // The answer is empty whatever the path, so callers must be ready to go on without a short
    // path.
    EXPECT_EQ(WindowsShortPath(QStringLiteral("/tmp")), QString());
}
#endif

}  // namespace
}  // namespace tvx
