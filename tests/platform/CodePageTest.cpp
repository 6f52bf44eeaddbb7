// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include "tests/TestSupport.h"

namespace tvx {
namespace {

// Checks the conversions between the game's single-byte text and QString, the test for plain ASCII
// and the decoding of imported text. Decoding and encoding must agree byte for byte, and
// characters without a place in the code page become question marks.
TEST(CodePage, ByteRange80To9FRoundTrips)
{
    QByteArray bytes;
    for (int b = 0x80; b <= 0x9F; ++b) {
        bytes.append(static_cast<char>(b));
    }
    const QString text = DecodeGameText(bytes);
    EXPECT_EQ(text[0], QChar(0x20AC));            // euro sign
    EXPECT_EQ(text[0x99 - 0x80], QChar(0x2122));  // trade mark
    EXPECT_EQ(EncodeGameText(text), bytes);
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The emoji takes two UTF-16 units but must give one question mark. The control character 0x1A
    // is passed through as itself.
    const QString text = QStringLiteral("a") + QChar(0x4E2D) + QStringLiteral("b") + QString::fromUcs4(U"\U0001F600") +
        QStringLiteral("c") + QChar(0x1A);
    EXPECT_EQ(EncodeGameText(text), QByteArray("a?b?c\x1A"));
    EXPECT_FALSE(FitsGameCodePage(text));
    EXPECT_TRUE(FitsGameCodePage(QStringLiteral("Caf\u00e9 \u20ac")));
    // No lookalike either: "a" for a-macron would change the name without a word.
    EXPECT_EQ(EncodeGameText(QStringLiteral("\u0101")), QByteArray("?"));
    EXPECT_FALSE(FitsGameCodePage(QStringLiteral("\u0101")));
}

TEST(CodePage, AsciiIsOnlySevenBitText)
{
    struct Case {
        const char* name;
        QString text;
        bool ascii;
    };
    const Case cases[] = {
        {"empty", QString(), true},
        {"plain", QStringLiteral("Rock/a.mp3"), true},
        {"DEL", QStringLiteral("a\x7F"), true},
        {"Latin-1 at the end", QStringLiteral("Caf\u00e9"), false},
        {"high bit of a wide character only", QStringLiteral("a") + QChar(0x8000), false},
        {"one wide character in a long text",
         QString(100, QLatin1Char('a')) + QChar(0x100) + QString(100, QLatin1Char('a')), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAscii(c.text), c.ascii) << c.name;
    }
    EXPECT_TRUE(IsAscii(QByteArrayView("abc\x7F")));
    EXPECT_FALSE(IsAscii(QByteArrayView("a\x80z")));
    EXPECT_FALSE(IsAscii(QByteArrayView("abc\xFF")));
    // The decoders' fast path must not take what only looks like ASCII.
    EXPECT_EQ(DecodeGameText("a\x80"), QStringLiteral("a\u20ac"));
    EXPECT_EQ(EncodeGameText(QStringLiteral("a\u20ac")), QByteArray("a\x80"));
}

TEST(CodePage, ImportTextPrefersValidUtf8)
{
    // The literal is split because C, a and f are hex digits and would otherwise be read as part
    // of \xBF. The byte order mark is dropped.
    EXPECT_EQ(DecodeImportText("\xEF\xBB\xBF"
                               "Caf\xC3\xA9"),
              QStringLiteral("Caf\u00e9"));
    // Not valid UTF-8 as a whole: the code page.
    EXPECT_EQ(DecodeImportText("Caf\xE9 \xC3\xA9"), QStringLiteral("Caf\u00e9 \u00c3\u00a9"));
    EXPECT_EQ(DecodeImportText("\x80"), QString(QChar(0x20AC)));
}

}  // namespace
}  // namespace tvx
