// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/ScriptString.h"

#include "platform/CodePage.h"
#include "platform/HexDigit.h"

#include <algorithm>

namespace tvx {

namespace {

bool NeedsEscape(unsigned char b)
{
    return b < 0x20 || b == '\\' || b == '"' || b == 0xFF;
}

}  // namespace

bool NeedsScriptEscape(QByteArrayView bytes)
{
    // No early exit: a flat loop the compiler can vectorise.
    unsigned found = 0;
    for (const char c : bytes) {
        found |= static_cast<unsigned>(NeedsEscape(static_cast<unsigned char>(c)));
    }
    return found != 0;
}

void AppendEscapedScriptBytes(QByteArray& out, QByteArrayView bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        switch (b) {
        case 0: break;
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default:
            if (NeedsEscape(b)) {
                out += "\\x";
                out += kHex[b >> 4U];
                out += kHex[b & 0xFU];
            } else {
                out += c;
            }
        }
    }
}

QByteArray ScriptValueBytes(QStringView value)
{
    // Most values are plain ASCII with nothing to escape: the same bytes in every
    // code page, narrowed in one pass. Flat loops the compiler can vectorise.
    unsigned special = 0;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        special |= static_cast<unsigned>(u >= 0x80 || u < 0x20 || u == u'\\' || u == u'"');
    }
    if (special == 0) {
        QByteArray plain(value.size(), Qt::Uninitialized);
        char* out = plain.data();
        for (const QChar c : value) {
            *out++ = static_cast<char>(c.unicode());
        }
        return plain;
    }
    QByteArray bytes = EncodeGameText(value);
    if (!NeedsScriptEscape(bytes)) {
        return bytes;
    }
    QByteArray escaped;
    escaped.reserve(bytes.size() + 8);
    AppendEscapedScriptBytes(escaped, bytes);
    return escaped;
}

QByteArray UnescapeScriptBytes(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\\' || i + 1 >= bytes.size()) {
            out += c;
            continue;
        }
        switch (bytes[i + 1]) {
        case '\\':
            out += '\\';
            ++i;
            break;
        case '"':
            out += '"';
            ++i;
            break;
        case '\'':
            out += '\'';
            ++i;
            break;
        case 't':
            out += '\t';
            ++i;
            break;
        case 'n':
            out += '\n';
            ++i;
            break;
        case 'r':
            out += '\r';
            ++i;
            break;
        case 'x':
            if (i + 3 < bytes.size() && HexDigit(bytes[i + 2]) >= 0 && HexDigit(bytes[i + 3]) >= 0) {
                const int byte = HexDigit(bytes[i + 2]) * 16 + HexDigit(bytes[i + 3]);
                if (byte == 0) {
                    return out;  // the game's value ends here
                }
                out += static_cast<char>(byte);
                i += 3;
            } else {
                out += c;
            }
            break;
        default: out += c;
        }
    }
    return out;
}

QString ScriptValueText(QStringView latin1Bytes, qsizetype extraCapacity)
{
    // Plain ASCII without escapes is the same text in every code page.
    // std::find, not QStringView::contains: Qt 6.4 searches for one character
    // through its general string search, and every value read is asked.
    const char16_t* const end = latin1Bytes.utf16() + latin1Bytes.size();
    if (IsAscii(latin1Bytes) && std::find(latin1Bytes.utf16(), end, u'\\') == end) {
        QString text;
        text.reserve(latin1Bytes.size() + extraCapacity);
        text.append(latin1Bytes);
        return text;
    }
    QString text = DecodeGameText(UnescapeScriptBytes(latin1Bytes.toLatin1()));
    text.reserve(text.size() + extraCapacity);
    return text;
}

}  // namespace tvx
