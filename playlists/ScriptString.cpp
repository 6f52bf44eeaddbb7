#include "playlists/ScriptString.h"

#include <algorithm>

namespace tvx {

namespace {

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

}  // namespace

bool NeedsScriptEscape(QStringView value)
{
    // No early exit: a flat loop the compiler can vectorise.
    unsigned found = 0;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        found |= static_cast<unsigned>(u < 0x20) | static_cast<unsigned>(u == u'\\') | static_cast<unsigned>(u == u'"');
    }
    return found != 0;
}

void AppendEscapedScriptString(QString& out, QStringView value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'"': out += QLatin1String("\\\""); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        default:
            if (c.unicode() < 0x20) {
                out += QLatin1String("\\x");
                out += QLatin1Char(kHex[c.unicode() >> 4U]);
                out += QLatin1Char(kHex[c.unicode() & 0xFU]);
            } else {
                out += c;
            }
        }
    }
}

QString UnescapeScriptString(QStringView value, qsizetype extraCapacity)
{
    QString out;
    out.reserve(value.size() + extraCapacity);
    // std::find, not QStringView::contains: Qt 6.4 searches for one character
    // through its general string search, and every value read is asked.
    if (std::find(value.utf16(), value.utf16() + value.size(), u'\\') == value.utf16() + value.size()) {
        out.append(value);
        return out;
    }
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[i + 1];
        switch (next.unicode()) {
        case u'\\': out += QLatin1Char('\\'); ++i; break;
        case u'"': out += QLatin1Char('"'); ++i; break;
        case u'\'': out += QLatin1Char('\''); ++i; break;
        case u't': out += QLatin1Char('\t'); ++i; break;
        case u'n': out += QLatin1Char('\n'); ++i; break;
        case u'r': out += QLatin1Char('\r'); ++i; break;
        case u'x':
            if (i + 3 < value.size() && HexValue(value[i + 2]) >= 0 && HexValue(value[i + 3]) >= 0) {
                out += QChar(static_cast<char16_t>(HexValue(value[i + 2]) * 16 + HexValue(value[i + 3])));
                i += 3;
            } else {
                out += c;
            }
            break;
        default:
            out += c;
        }
    }
    return out;
}

}  // namespace tvx
