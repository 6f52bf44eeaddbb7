#include "platform/CodePage.h"

#include "tests/TestSupport.h"

namespace tvx {
namespace {

TEST(CodePage, ByteRange80To9FRoundTrips)
{
    QByteArray bytes;
    for (int b = 0x80; b <= 0x9F; ++b) {
        bytes.append(static_cast<char>(b));
    }
    const QString text = DecodeGameText(bytes);
    EXPECT_EQ(text[0], QChar(0x20AC));  // euro sign
    EXPECT_EQ(text[0x99 - 0x80], QChar(0x2122));  // trade mark
    EXPECT_EQ(EncodeGameText(text), bytes);
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    const QString text = QStringLiteral("a") + QChar(0x4E2D) + QStringLiteral("b") +
                         QString::fromUcs4(U"\U0001F600") + QStringLiteral("c") + QChar(0x1A);
    EXPECT_EQ(EncodeGameText(text), QByteArray("a?b?c\x1A"));
    EXPECT_FALSE(FitsGameCodePage(text));
    EXPECT_TRUE(FitsGameCodePage(QStringLiteral("Caf\u00e9 \u20ac")));
}

TEST(CodePage, ImportTextPrefersValidUtf8)
{
    EXPECT_EQ(DecodeImportText("\xEF\xBB\xBF" "Caf\xC3\xA9"), QStringLiteral("Caf\u00e9"));
    // Not valid UTF-8 as a whole: the code page.
    EXPECT_EQ(DecodeImportText("Caf\xE9 \xC3\xA9"), QStringLiteral("Caf\u00e9 \u00c3\u00a9"));
    EXPECT_EQ(DecodeImportText("\x80"), QString(QChar(0x20AC)));
}

}  // namespace
}  // namespace tvx
