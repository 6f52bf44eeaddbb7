#include "playlists/ScriptString.h"

namespace tvx {

namespace {

bool NeedsEscape(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('"') || c.unicode() < 0x20;
}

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

QString EscapeScriptString(QStringView value)
{
    if (std::none_of(value.begin(), value.end(), NeedsEscape)) {
        return value.toString();
    }
    static constexpr char kHex[] = "0123456789abcdef";
    QString out;
    out.reserve(value.size() + 8);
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
    return out;
}

QString UnescapeScriptString(QStringView value)
{
    if (!value.contains(QLatin1Char('\\'))) {
        return value.toString();
    }
    QString out;
    out.reserve(value.size());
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
