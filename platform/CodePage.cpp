#include "platform/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tvx {
namespace {

// ICU's single-byte converters put the substitute byte 0x1A where a character has
// no mapping; the game would show it as a box, so such characters become "?".
constexpr char kSubstitute = 0x1A;

QStringEncoder MakeEncoder()
{
#ifdef Q_OS_WIN
    return QStringEncoder(QStringConverter::System);
#else
    return QStringEncoder("windows-1252");
#endif
}

QStringDecoder MakeDecoder()
{
#ifdef Q_OS_WIN
    return QStringDecoder(QStringConverter::System);
#else
    return QStringDecoder("windows-1252");
#endif
}

void ReplaceSubstitutes(QStringView text, QByteArray& bytes)
{
    // One byte per code point: byte j belongs to the j-th code point of the text.
    qsizetype j = 0;
    for (qsizetype i = 0; i < text.size() && j < bytes.size(); ++i, ++j) {
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (bytes[j] == kSubstitute && codePoint != 0x1A) {
            bytes[j] = '?';
        }
    }
}

}  // namespace

QByteArray EncodeGameText(QStringView text)
{
    // Plain ASCII is the same in every code page the game runs with.
    if (IsAscii(text)) {
        return text.toLatin1();
    }
    QStringEncoder encoder = MakeEncoder();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || bytes.contains(kSubstitute)) {
        ReplaceSubstitutes(text, bytes);
    }
    return bytes;
}

QString DecodeGameText(QByteArrayView bytes)
{
    if (IsAscii(bytes)) {
        return QString::fromLatin1(bytes.data(), bytes.size());
    }
    QStringDecoder decoder = MakeDecoder();
    return decoder.decode(bytes);
}

QString BytesAsText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.data(), bytes.size());
}

QString DecodeImportText(QByteArrayView bytes)
{
    // Some players write UTF-16 with a byte-order mark; read as bytes, every
    // other byte is a NUL and no line would match.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        QString text = utf16.decode(bytes.sliced(2));
        return text;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return DecodeGameText(bytes);
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

bool FitsGameCodePage(QStringView text)
{
    if (IsAscii(text)) {
        return true;
    }
    QStringEncoder encoder = MakeEncoder();
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && (!bytes.contains(kSubstitute) || text.contains(QChar(0x1A)));
}

}  // namespace tvx
