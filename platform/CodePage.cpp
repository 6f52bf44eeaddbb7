// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include "platform/WindowsHeaders.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tvx {
namespace {

#ifdef Q_OS_WIN
// Qt's system encoder leaves the choice to Windows, which puts best-fit lookalikes
// in place of missing characters, one "?" for each half of a character beyond
// 16 bits, and tells nobody that anything was lost. Here a missing character is
// one "?", and the caller learns of it.
int AnsiBytes(const wchar_t* wide, int units, char* out, int size, bool* lost)
{
    const UINT codePage = GetACP();
    BOOL usedDefault = FALSE;
    // UTF-8 as the system code page takes neither the flag nor the report.
    const bool utf8 = codePage == CP_UTF8;
    const int n = WideCharToMultiByte(codePage, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide, units, out, size, nullptr,
                                      utf8 ? nullptr : &usedDefault);
    *lost = n <= 0 || usedDefault;
    return n;
}

QByteArray EncodeAnsi(QStringView text, bool* lost)
{
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int units = static_cast<int>(text.size());
    QByteArray bytes(static_cast<qsizetype>(units) * 4, Qt::Uninitialized);
    const int n = AnsiBytes(wide, units, bytes.data(), static_cast<int>(bytes.size()), lost);
    if (!*lost) {
        bytes.truncate(n);
        return bytes;
    }
    bytes.clear();
    for (int i = 0; i < units; ++i) {
        const int length = text[i].isHighSurrogate() && i + 1 < units && text[i + 1].isLowSurrogate() ? 2 : 1;
        char one[8];
        bool missing = false;
        const int m = AnsiBytes(wide + i, length, one, static_cast<int>(sizeof one), &missing);
        if (missing) {
            bytes.append('?');
        } else {
            bytes.append(one, m);
        }
        i += length - 1;
    }
    return bytes;
}
#else
// ICU's single-byte converters put the substitute byte 0x1A where a character has
// no mapping; the game would show it as a box, so such characters become "?".
constexpr char kSubstitute = 0x1A;

QStringEncoder MakeEncoder()
{
    return QStringEncoder("windows-1252");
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

#endif

QStringDecoder MakeDecoder()
{
#ifdef Q_OS_WIN
    return QStringDecoder(QStringConverter::System);
#else
    return QStringDecoder("windows-1252");
#endif
}

}  // namespace

QByteArray EncodeGameText(QStringView text)
{
    // Plain ASCII is the same in every code page the game runs with.
    if (IsAscii(text)) {
        return text.toLatin1();
    }
#ifdef Q_OS_WIN
    bool lost = false;
    return EncodeAnsi(text, &lost);
#else
    QStringEncoder encoder = MakeEncoder();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || bytes.contains(kSubstitute)) {
        ReplaceSubstitutes(text, bytes);
    }
    return bytes;
#endif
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
#ifdef Q_OS_WIN
    bool lost = false;
    EncodeAnsi(text, &lost);
    return !lost;
#else
    QStringEncoder encoder = MakeEncoder();
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && (!bytes.contains(kSubstitute) || text.contains(QChar(0x1A)));
#endif
}

}  // namespace tvx
