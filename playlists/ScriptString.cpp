// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/ScriptString.h"

#include "platform/CodePage.h"
#include "platform/HexDigit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace tvx {

namespace {

bool NeedsEscape(unsigned char b)
{
    return b < 0x20 || b == '\\' || b == '"' || b == 0xFF;
}

// Narrows a value that is plain ASCII with nothing to escape into out (room for
// value.size() bytes); false, with out's content undefined, for any other.
// Eight characters at a time where the machine can: a list writes two values a
// track.
bool NarrowPlainValue(QStringView value, char* out)
{
    const char16_t* const from = value.utf16();
    const qsizetype size = value.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i below = _mm_set1_epi16(0x20);
    const __m128i above = _mm_set1_epi16(0x7f);
    const __m128i backslash = _mm_set1_epi16(u'\\');
    const __m128i quote = _mm_set1_epi16(u'"');
    for (; i + 8 <= size; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        // Signed compares: a character from 0x8000 up is below 0x20 to them.
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmplt_epi16(block, below), _mm_cmpgt_epi16(block, above)),
                         _mm_or_si128(_mm_cmpeq_epi16(block, backslash), _mm_cmpeq_epi16(block, quote)));
        if (_mm_movemask_epi8(special) != 0) {
            return false;
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(block, block));
    }
#endif
    unsigned special = 0;
    for (; i < size; ++i) {
        const char16_t u = from[i];
        special |= static_cast<unsigned>(u >= 0x80 || u < 0x20 || u == u'\\' || u == u'"');
        out[i] = static_cast<char>(u);
    }
    return special == 0;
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
    QByteArray bytes;
    SetScriptValueBytes(bytes, value);
    return bytes;
}

void SetScriptValueBytes(QByteArray& out, QStringView value)
{
    // Most values are plain ASCII with nothing to escape: the same bytes in every
    // code page, narrowed in one pass.
    out.resize(value.size());
    if (NarrowPlainValue(value, out.data())) {
        return;
    }
    QByteArray bytes = EncodeGameText(value);
    if (!NeedsScriptEscape(bytes)) {
        out = std::move(bytes);
        return;
    }
    out.resize(0);
    out.reserve(bytes.size() + 8);
    AppendEscapedScriptBytes(out, bytes);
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
