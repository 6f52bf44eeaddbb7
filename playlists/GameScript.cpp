// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/GameScript.h"

#include "platform/HexDigit.h"
#include "platform/TextStreams.h"
#include "playlists/ScriptString.h"

#include <QCoreApplication>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace tvx {

namespace {

constexpr char kEndByte = '\xff';

// What each byte is to the scanner, looked up once a byte: most of a
// playlist is the text of strings and names, read in tight loops.
enum ByteClass : unsigned char {
    kBlankByte = 1,
    kDigitByte = 2,
    kNameStartByte = 4,
    kNameByte = 8,
    // Ends or interrupts the plain text of a string.
    kStringStopByte = 16,
};

constexpr std::array<unsigned char, 256> MakeByteClasses()
{
    std::array<unsigned char, 256> classes{};
    for (const char c : {' ', '\t', '\v', '\f'}) {
        classes[static_cast<unsigned char>(c)] |= kBlankByte;
    }
    for (int c = 0; c < 256; ++c) {
        const bool digit = c >= '0' && c <= '9';
        const bool nameStart = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        classes[c] |= (digit ? kDigitByte : 0) | (nameStart ? kNameStartByte : 0) |
            (nameStart || digit || c == ':' ? kNameByte : 0);
    }
    for (const char c : {'"', '\n', '\r', '\\', '\0', kEndByte}) {
        classes[static_cast<unsigned char>(c)] |= kStringStopByte;
    }
    return classes;
}

constexpr std::array<unsigned char, 256> kByteClasses = MakeByteClasses();

bool Is(char c, ByteClass what)
{
    return (kByteClasses[static_cast<unsigned char>(c)] & what) != 0;
}

bool IsBlank(char c)
{
    return Is(c, kBlankByte);
}

bool IsDigit(char c)
{
    return Is(c, kDigitByte);
}

bool IsNameStart(char c)
{
    return Is(c, kNameStartByte);
}

bool IsNameChar(char c)
{
    return Is(c, kNameByte);
}

// Where the plain text of a string ends at or after from: the first byte that
// ends or interrupts it, or size. Sixteen bytes at a time where the machine can.
qsizetype PlainStringEnd(const char* bytes, qsizetype from, qsizetype size)
{
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i nul = _mm_setzero_si128();
    const __m128i end = _mm_set1_epi8(kEndByte);
    while (i + 16 <= size) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, lf)),
                                      _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, backslash))),
                         _mm_or_si128(_mm_cmpeq_epi8(chunk, nul), _mm_cmpeq_epi8(chunk, end)));
        const int mask = _mm_movemask_epi8(stops);
        if (mask != 0) {
            return i + std::countr_zero(static_cast<unsigned>(mask));
        }
        i += 16;
    }
#endif
    while (i < size && !Is(bytes[i], kStringStopByte)) {
        ++i;
    }
    return i;
}

constexpr std::array<char, 256> MakeLowerCase()
{
    std::array<char, 256> lower{};
    for (int c = 0; c < 256; ++c) {
        lower[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return lower;
}

constexpr std::array<char, 256> kLowerCase = MakeLowerCase();

void AppendLower(std::string& out, QByteArrayView text)
{
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(text.size()));
    char* to = out.data() + at;
    const char* from = text.data();
    qsizetype i = 0;
    // Eight bytes at a time: a byte below 0x80 gets 0x20 where it is 'A' to
    // 'Z', found by the high bits of two sums that cannot carry into the next
    // byte.
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, from + i, sizeof word);
        const std::uint64_t low = word & 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t upper =
            ((low + 0x3F3F3F3F3F3F3F3FULL) ^ (low + 0x2525252525252525ULL)) & ~word & 0x8080808080808080ULL;
        word |= upper >> 2;
        std::memcpy(to + i, &word, sizeof word);
    }
    for (; i < text.size(); ++i) {
        to[i] = kLowerCase[static_cast<unsigned char>(from[i])];
    }
}

struct Decoded {
    QString failure;     // empty when the game decodes it
    QByteArray value;    // as the game stores it
    QByteArray spelled;  // with every backslash the game drops or cannot read kept
};

// The escapes of a string's text, as the game decodes them and as they are
// spelled; both end at the first NUL, as the game's string does.
Decoded DecodeString(QByteArrayView written)
{
    Decoded d;
    if (!written.contains('\\') && !written.contains('\0')) {
        d.value = written.toByteArray();
        d.spelled = d.value;
        return d;
    }
    static constexpr char kColours[] = {1, 2, 3, 4, 5, 6, 7, 0x0B, 0x0C, 0x0E};
    const auto fail = [&d](const char* why) {
        if (d.failure.isEmpty()) {
            d.failure = QString::fromLatin1(why);
        }
    };
    const auto both = [&d](QByteArrayView bytes) {
        d.value += bytes;
        d.spelled += bytes;
    };
    d.value.reserve(written.size());
    d.spelled.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c != '\\' || i + 1 >= written.size()) {
            both(QByteArrayView(&c, 1));
            continue;
        }
        const char next = written[i + 1];
        const char after = i + 2 < written.size() ? written[i + 2] : '\0';
        switch (next) {
        case 'n': both("\n"); break;
        case 't': both("\t"); break;
        case 'r': both("\r"); break;
        case 'x': {
            const int high = HexDigit(after);
            const int low = i + 3 < written.size() ? HexDigit(written[i + 3]) : -1;
            if (high < 0 || low < 0) {
                fail("\"\\x\" without two hex digits");
                d.spelled += "\\x";
                break;
            }
            const char byte = static_cast<char>(high * 16 + low);
            both(QByteArrayView(&byte, 1));
            i += 2;
            break;
        }
        case 'c':
            if (IsDigit(after)) {
                // The game keeps 0x01 out of a value's first place.
                both(i == 0 && after == '0' ? QByteArrayView("\x02\x01") : QByteArrayView(&kColours[after - '0'], 1));
                ++i;
            } else if (after == 'r' || after == 'p' || after == 'o') {
                const char code = after == 'r' ? '\x0f' : (after == 'p' ? '\x10' : '\x11');
                both(QByteArrayView(&code, 1));
                ++i;
            } else {
                fail("\"\\c\" without a colour");
                d.spelled += "\\c";
            }
            break;
        case '\\':
        case '"':
        case '\'':
        case '\r': both(QByteArrayView(&next, 1)); break;
        default:
            // The game drops the backslash; older editors wrote it for itself.
            d.value += next;
            d.spelled += '\\';
            d.spelled += next;
        }
        ++i;
    }
    for (QByteArray* bytes : {&d.value, &d.spelled}) {
        const qsizetype nul = bytes->indexOf('\0');
        if (nul >= 0) {
            bytes->truncate(nul);
        }
    }
    return d;
}

// "007" is stored as "7", "1.50" as "1.5": always a part of the digits as
// written, since the whole part ends right before the dot.
QByteArrayView ConvertedNumber(QByteArrayView digits)
{
    const qsizetype dot = digits.indexOf('.');
    qsizetype first = 0;
    qsizetype wholeEnd = dot < 0 ? digits.size() : dot;
    while (wholeEnd - first > 1 && digits[first] == '0') {
        ++first;
    }
    if (dot < 0) {
        return digits.sliced(first, wholeEnd - first);
    }
    qsizetype end = digits.size();
    while (end > dot + 1 && digits[end - 1] == '0') {
        --end;
    }
    return digits.sliced(first, (end > dot + 1 ? end : wholeEnd) - first);
}

void AppendConvertedNumber(std::string& out, QByteArrayView digits)
{
    const QByteArrayView converted = ConvertedNumber(digits);
    out.append(converted.data(), static_cast<std::size_t>(converted.size()));
}

QString ByteName(char c)
{
    return QStringLiteral("0x") +
        QString::number(static_cast<unsigned char>(c), 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

enum class Kind { End, Variable, Word, Number, String, Mark, Bad };

struct Token {
    Kind kind = Kind::End;
    char mark = 0;
    // A string whose bytes as stored differ from its text: they are in value
    // and spelled. Any other value is its text, a view into the file.
    bool escaped = false;
    qsizetype start = 0;
    int line = 0;
    qsizetype lineStart = 0;
    QByteArrayView text;  // a name, a word or a number as written; a string's text between its quotes
    QByteArray value;
    QByteArray spelled;
    QString bad;  // why a bad token is none

    // What a string token stores, and the same with the backslashes the game drops.
    QByteArrayView Value() const { return escaped ? QByteArrayView(value) : text; }
    QByteArrayView Spelled() const { return escaped ? QByteArrayView(spelled) : text; }
};

class Reader {
public:
    Reader(QByteArrayView script, KeepVariable keep, qsizetype expected)
        : text_(script), keep_(keep), expected_(expected)
    {
        result_.script = script;
        result_.variables.reserve(static_cast<std::size_t>(expected));
    }

    ScriptReading Run()
    {
        for (;;) {
            const Token first = Next();
            if (first.kind == Kind::End) {
                break;
            }
            if (!Statement(first)) {
                Resync(first);
            }
        }
        result_.stop = stop_;
        return std::move(result_);
    }

private:
    char At(qsizetype i) const { return i < text_.size() ? text_[i] : '\0'; }

    // The first event that ends the game's reading; the reading goes on after it.
    void Stop(ScriptStopKind kind, const QString& reason, int line)
    {
        if (!recovering_) {
            stop_ = ScriptStop{kind, line, reason};
            recovering_ = true;
        }
    }

    void Quit(const QString& reason) { Stop(ScriptStopKind::Fatal, reason, line_); }

    void EndHere(char c)
    {
        Stop(ScriptStopKind::End,
             c == '\0' ? QCoreApplication::translate("tvx::GameScript", "a NUL byte, where the game's script ends")
                       : QCoreApplication::translate("tvx::GameScript",
                                                     "a byte 0xFF, which the game takes for the end of the file"),
             line_);
    }

    void NewLine(qsizetype next)
    {
        ++line_;
        pos_ = next;
        lineStart_ = next;
    }

    // A 0xFF right after a token the scanner ends by looking one byte ahead is
    // taken as that look-ahead.
    void SwallowEndByte()
    {
        if (pos_ < text_.size() && text_[pos_] == kEndByte) {
            ++pos_;
        }
    }

    void CheckLength(const Token& token, const char* what)
    {
        if (token.text.size() > kLongestScriptToken) {
            // "what" is the whole text, with %1 for the length.
            Quit(QCoreApplication::translate("tvx::GameScript", what).arg(token.text.size()));
        }
    }

    void Comment()
    {
        const qsizetype start = pos_;
        qsizetype end = pos_ + 2;
        qsizetype cut = -1;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') {
            if (cut < 0 && (text_[end] == kEndByte || text_[end] == '\0')) {
                cut = end;
            }
            ++end;
        }
        const qsizetype length = (cut < 0 ? end : cut) - start;
        if (length >= kLongestScriptToken) {
            Quit(QCoreApplication::translate("tvx::GameScript", "a comment of %1 characters").arg(length));
        } else if (cut >= 0) {
            EndHere(text_[cut]);
        }
        pos_ = end;
    }

    void String(Token& token)
    {
        const qsizetype start = pos_;
        qsizetype i = pos_ + 1;
        bool closed = false;
        bool escaped = false;
        const auto ends = [this](char c) { return !recovering_ && (c == kEndByte || c == '\0'); };
        const char* const bytes = text_.data();
        const qsizetype size = text_.size();
        while (i < size) {
            i = PlainStringEnd(bytes, i, size);
            if (i >= size) {
                break;
            }
            const char c = bytes[i];
            if (c == '\\' || c == '\0') {
                escaped = true;
            }
            if (c == '"') {
                closed = true;
                break;
            }
            if (c == '\n' || c == '\r' || ends(c)) {
                break;
            }
            if (c == '\\') {
                if (i + 1 >= text_.size() || text_[i + 1] == '\n' || ends(text_[i + 1])) {
                    ++i;
                    break;
                }
                ++i;
            }
            ++i;
        }
        if (!closed) {
            pos_ = i;
            if (i - start > kLongestScriptToken) {
                Quit(QCoreApplication::translate("tvx::GameScript", "a string that does not close, of %1 characters")
                         .arg(i - start));
            }
            token.kind = Kind::Bad;
            token.bad = i < text_.size() && (text_[i] == kEndByte || text_[i] == '\0')
                ? QCoreApplication::translate("tvx::GameScript", "a byte %1 inside a string").arg(ByteName(text_[i]))
                : QCoreApplication::translate("tvx::GameScript", "a string that does not close");
            return;
        }
        pos_ = i + 1;
        if (pos_ - start > kLongestScriptToken) {
            Quit(QCoreApplication::translate("tvx::GameScript",
                                             "a string of %1 characters as written, more than the game's %2")
                     .arg(pos_ - start - 2)
                     .arg(kMaxScriptValue));
        }
        token.text = text_.sliced(start + 1, i - start - 1);
        if (!escaped) {
            token.kind = Kind::String;
            return;
        }
        Decoded decoded = DecodeString(token.text);
        if (!decoded.failure.isEmpty() && !recovering_) {
            token.kind = Kind::Bad;
            token.bad = decoded.failure;
            return;
        }
        token.kind = Kind::String;
        token.escaped = true;
        token.value = decoded.failure.isEmpty() ? std::move(decoded.value) : decoded.spelled;
        token.spelled = std::move(decoded.spelled);
    }

    Token Scan()
    {
        // One token for the blanks, line ends and comments before it too.
        Token token;
        for (;;) {
            token.start = pos_;
            token.line = line_;
            token.lineStart = lineStart_;
            if (pos_ >= text_.size()) {
                return token;
            }
            const char c = text_[pos_];
            if (IsBlank(c)) {
                const qsizetype start = pos_;
                while (pos_ < text_.size() && IsBlank(text_[pos_])) {
                    ++pos_;
                }
                if (pos_ - start >= kLongestScriptToken) {
                    Quit(QCoreApplication::translate("tvx::GameScript", "a run of %1 blanks").arg(pos_ - start));
                }
            } else if (c == '\n') {
                NewLine(pos_ + 1);
            } else if (c == '\r') {
                NewLine(pos_ + (At(pos_ + 1) == '\n' ? 2 : 1));
            } else if (c == kEndByte || c == '\0') {
                EndHere(c);
                ++pos_;
            } else if (c == '/' && At(pos_ + 1) == '/') {
                Comment();
            } else if (c == '$' || c == '%' || IsNameStart(c)) {
                const bool variable = !IsNameStart(c);
                if (variable && !IsNameStart(At(pos_ + 1))) {
                    ++pos_;
                    token.kind = Kind::Bad;
                    token.bad =
                        QCoreApplication::translate("tvx::GameScript", "a \"%1\" without a name").arg(QLatin1Char(c));
                    return token;
                }
                pos_ += variable ? 2 : 1;
                while (pos_ < text_.size() && IsNameChar(text_[pos_])) {
                    ++pos_;
                }
                token.kind = variable ? Kind::Variable : Kind::Word;
                token.text = text_.sliced(token.start, pos_ - token.start);
                CheckLength(token, QT_TRANSLATE_NOOP("tvx::GameScript", "a name of %1 characters"));
                SwallowEndByte();
                return token;
            } else if (IsDigit(c)) {
                while (IsDigit(At(pos_))) {
                    ++pos_;
                }
                if (At(pos_) == '.' && IsDigit(At(pos_ + 1))) {
                    ++pos_;
                    while (IsDigit(At(pos_))) {
                        ++pos_;
                    }
                }
                token.kind = Kind::Number;
                token.text = text_.sliced(token.start, pos_ - token.start);
                CheckLength(token, QT_TRANSLATE_NOOP("tvx::GameScript", "a number of %1 characters"));
                SwallowEndByte();
                return token;
            } else if (c == '"') {
                String(token);
                return token;
            } else if (c == '[' || c == ']' || c == '(' || c == ')' || c == ',' || c == ';' || c == '=') {
                ++pos_;
                token.kind = Kind::Mark;
                token.mark = c;
                if (c == '=') {
                    SwallowEndByte();
                }
                return token;
            } else {
                ++pos_;
                token.kind = Kind::Bad;
                token.bad = c > ' ' && c < '\x7f'
                    ? QCoreApplication::translate("tvx::GameScript", "a stray \"%1\"").arg(QLatin1Char(c))
                    : QCoreApplication::translate("tvx::GameScript", "a stray byte %1").arg(ByteName(c));
                return token;
            }
        }
    }

    Token Next()
    {
        if (hasPeeked_) {
            hasPeeked_ = false;
            return std::move(peeked_);
        }
        return Scan();
    }

    const Token& Peek()
    {
        if (!hasPeeked_) {
            peeked_ = Scan();
            hasPeeked_ = true;
        }
        return peeked_;
    }

    static bool IsMark(const Token& token, char mark) { return token.kind == Kind::Mark && token.mark == mark; }
    static bool IsValue(const Token& token)
    {
        return token.kind == Kind::String || token.kind == Kind::Number || token.kind == Kind::Word;
    }

    bool Fail(const Token& token, const QString& why)
    {
        QString reason = why;
        if (token.kind == Kind::Bad) {
            reason = token.bad;
        } else if (token.kind == Kind::End) {
            reason = QCoreApplication::translate("tvx::GameScript", "the file ends inside a statement");
        }
        Stop(ScriptStopKind::Error, reason, token.line);
        error_ = token;
        return false;
    }

    // After "[": the index parts, joined as the game names the variable.
    bool Index(std::string& name)
    {
        for (;;) {
            const Token part = Next();
            if (!IsValue(part)) {
                return Fail(part,
                            QCoreApplication::translate("tvx::GameScript",
                                                        "an index that is neither a string, a number nor a word"));
            }
            if (part.kind == Kind::Number) {
                AppendConvertedNumber(name, part.text);
            } else {
                AppendLower(name, part.kind == Kind::Word ? part.text : part.Value());
            }
            const Token separator = Next();
            if (IsMark(separator, ']')) {
                return true;
            }
            if (!IsMark(separator, ',')) {
                return Fail(separator, QCoreApplication::translate("tvx::GameScript", "a \"]\" is missing"));
            }
            name += '_';
        }
    }

    bool Arguments()
    {
        Token argument = Next();
        if (IsMark(argument, ')')) {
            return true;
        }
        for (;;) {
            if (argument.kind == Kind::Variable) {
                std::string ignored;
                if (IsMark(Peek(), '[') && (Next(), !Index(ignored))) {
                    return false;
                }
            } else if (!IsValue(argument)) {
                return Fail(argument, QCoreApplication::translate("tvx::GameScript", "an argument that is no value"));
            }
            const Token separator = Next();
            if (IsMark(separator, ')')) {
                return true;
            }
            if (!IsMark(separator, ',')) {
                return Fail(separator, QCoreApplication::translate("tvx::GameScript", "a \")\" is missing"));
            }
            argument = Next();
        }
    }

    bool Statement(const Token& first)
    {
        if (first.kind == Kind::Word) {
            const Token open = Next();
            if (!IsMark(open, '(')) {
                return Fail(
                    open,
                    QCoreApplication::translate("tvx::GameScript", "a word that is neither an assignment nor a call"));
            }
            if (!Arguments()) {
                return false;
            }
            const Token end = Next();
            return IsMark(end, ';') || Fail(end, QCoreApplication::translate("tvx::GameScript", "a \";\" is missing"));
        }
        if (first.kind != Kind::Variable) {
            return Fail(first, QCoreApplication::translate("tvx::GameScript", "a statement that is not an assignment"));
        }
        // One buffer for every statement's name: it keeps its room.
        std::string& name = name_;
        LowerName(first.text, name);
        if (!hasPeeked_ && !recovering_ && PlainEntry(first, name)) {
            return true;
        }
        if (IsMark(Peek(), '[')) {
            Next();
            if (!Index(name)) {
                return false;
            }
        }
        const Token equals = Next();
        if (!IsMark(equals, '=')) {
            return Fail(equals, QCoreApplication::translate("tvx::GameScript", "a \"=\" is missing"));
        }
        Token value = Next();
        if (!IsValue(value)) {
            Fail(value,
                 QCoreApplication::translate("tvx::GameScript",
                                             "a value that is neither a string, a number nor a word"));
            RecoverByLine(first, equals, name);
            return false;
        }
        const Token end = Next();
        if (!IsMark(end, ';')) {
            Fail(end, QCoreApplication::translate("tvx::GameScript", "a \";\" is missing"));
            RecoverByLine(first, equals, name);
            return false;
        }
        if (value.kind == Kind::String) {
            Assign(first, name, value.Value(), value.Spelled());
        } else {
            const QByteArrayView stored = value.kind == Kind::Number ? ConvertedNumber(value.text) : value.text;
            Assign(first, name, stored, stored);
        }
        return true;
    }

    // The variable's name in lower case into name. A playlist names its two
    // arrays in turn, line after line: each is lowered once and copied after.
    void LowerName(QByteArrayView written, std::string& name)
    {
        for (LoweredName& known : lowered_) {
            if (known.written.size() == written.size() &&
                std::memcmp(known.written.data(), written.data(), static_cast<std::size_t>(written.size())) == 0) {
                name.assign(known.lower);
                return;
            }
        }
        name.clear();
        AppendLower(name, written);
        LoweredName& slot = lowered_[nextLowered_];
        nextLowered_ = (nextLowered_ + 1) % lowered_.size();
        slot.written = written;
        slot.lower = name;
    }

    // Up to a few spaces and tabs from i on: where the usual entry line has them.
    qsizetype SkipSpaces(qsizetype i) const
    {
        const qsizetype most = i + 64;
        while (i < text_.size() && i < most && (text_[i] == ' ' || text_[i] == '\t')) {
            ++i;
        }
        return i;
    }

    // The usual entry line after its variable, "[12] = "text";", all on one
    // line, with an index of plain digits and a string with nothing to decode,
    // read straight from the bytes: what the tokens of it would give, without
    // making each token. Anything else (a blank or byte elsewhere, a comment, a
    // line end, an escape, a token too long) is left to the tokens: false, and
    // nothing read.
    bool PlainEntry(const Token& first, std::string& name)
    {
        const char* const bytes = text_.data();
        const qsizetype size = text_.size();
        qsizetype i = pos_;
        if (i >= size || bytes[i] != '[') {
            return false;
        }
        const qsizetype digits = ++i;
        while (i < size && i - digits < 9 && IsDigit(bytes[i])) {
            ++i;
        }
        const qsizetype digitsEnd = i;
        if (digitsEnd == digits || bytes[digits] == '0' || i >= size || bytes[i] != ']') {
            return false;
        }
        i = SkipSpaces(i + 1);
        if (i >= size || bytes[i] != '=') {
            return false;
        }
        i = SkipSpaces(i + 1);
        if (i >= size || bytes[i] != '"') {
            return false;
        }
        const qsizetype open = i;
        const qsizetype close = PlainStringEnd(bytes, open + 1, size);
        if (close + 1 >= size || bytes[close] != '"' || bytes[close + 1] != ';' ||
            close + 1 - open > kLongestScriptToken) {
            return false;
        }
        name.append(bytes + digits, static_cast<std::size_t>(digitsEnd - digits));
        pos_ = close + 2;
        const QByteArrayView value(bytes + open + 1, close - open - 1);
        Assign(first, name, value, value);
        return true;
    }

    void Assign(const Token& first, const std::string& nameBytes, QByteArrayView value, QByteArrayView spelled)
    {
        if (first.text.front() != '$') {
            return;
        }
        const QByteArrayView name(nameBytes.data(), static_cast<qsizetype>(nameBytes.size()));
        const qint64 place = keep_(name);
        if (place == kSkipVariable) {
            return;
        }
        const bool placed = place >= 0 && place <= kMostPlaces;
        quint32 at = 0;
        if (placed && rising_ && place > lastPlace_) {
            // Past every place before it: a variable of its own, found later
            // among the variables by its place (AtPlace).
            lastPlace_ = place;
            at = NewVariable(static_cast<qint32>(place), -1);
        } else if (placed) {
            auto& byPlace = result_.byPlace;
            if (rising_) {
                IndexPlaces();
            }
            // Grown to the place only: the room reserved is filled as the
            // entries come, and growing past it is the vector's own doubling.
            if (static_cast<std::size_t>(place) >= byPlace.size()) {
                byPlace.resize(static_cast<std::size_t>(place) + 1, 0);
            }
            quint32& slot = byPlace[static_cast<std::size_t>(place)];
            if (slot == 0) {
                slot = NewVariable(static_cast<qint32>(place), -1);
            }
            at = slot;
        } else {
            qsizetype& slot = result_.byName[name.toByteArray()];
            if (slot == 0) {
                result_.names.push_back(name.toByteArray());
                slot = NewVariable(kNamedVariable, static_cast<qint32>(result_.names.size() - 1));
            }
            at = static_cast<quint32>(slot);
        }
        ScriptVariable& variable = result_.variables[at - 1];
        ++variable.assignments;
        // A value as the file spells it stays in the script's bytes; a decoded
        // one is kept once. Either is shared by the value, its spelling and
        // the game's value wherever they are the same.
        const ScriptText stored = Keep(value);
        const bool same = (spelled.data() == value.data() && spelled.size() == value.size()) || spelled == value;
        const ScriptText spelledText = same ? stored : Keep(spelled);
        ScriptText gameValue = result_.GameValue(variable);
        if (!recovering_) {
            variable.game = true;
            gameValue = stored;
        }
        variable.value = stored;
        // Most variables are spelled as stored and hold for the game what the
        // file last gives them: they need no more than the value.
        if (variable.other == 0 && spelledText == stored && (gameValue == stored || !variable.game)) {
            return;
        }
        if (variable.other == 0) {
            result_.others.push_back({});
            variable.other = static_cast<quint32>(result_.others.size());
        }
        result_.others[variable.other - 1] = {spelledText, variable.game ? gameValue : stored};
    }

    // The places given so far, indexed once a place comes that is not past
    // them all (a value assigned again, a file out of order); a file the
    // editor wrote gives every place once and in order, and needs no table.
    void IndexPlaces()
    {
        rising_ = false;
        auto& byPlace = result_.byPlace;
        // Room, not yet filled, for the places a playlist of as many variables
        // gives them (three places a variable), so that growing costs no copy.
        byPlace.reserve(
            static_cast<std::size_t>(std::min(kMostPlaces + 1, std::max(3 * expected_ + 8, lastPlace_ + 1))));
        byPlace.resize(static_cast<std::size_t>(lastPlace_ + 1), 0);
        for (std::size_t i = 0; i < result_.variables.size(); ++i) {
            const qint32 place = result_.variables[i].place;
            if (place >= 0) {
                byPlace[static_cast<std::size_t>(place)] = static_cast<quint32>(i + 1);
            }
        }
    }

    quint32 NewVariable(qint32 place, qint32 name)
    {
        ScriptVariable variable;
        variable.place = place;
        variable.name = name;
        result_.variables.push_back(variable);
        return static_cast<quint32>(result_.variables.size());
    }

    // Where the reading holds bytes: in the script when they are its own,
    // else copied after the decoded values before them.
    ScriptText Keep(QByteArrayView bytes)
    {
        const char* const script = text_.data();
        if (bytes.data() >= script && bytes.data() + bytes.size() <= script + text_.size()) {
            return {static_cast<quint32>(bytes.data() - script), static_cast<quint32>(bytes.size())};
        }
        QByteArray& decoded = result_.decoded;
        if (decoded.size() + bytes.size() >= qsizetype{ScriptText::kDecoded}) {
            throw std::length_error("a script's decoded values beyond 2 GiB");
        }
        const auto at = static_cast<quint32>(decoded.size());
        decoded.append(bytes);
        return {at | ScriptText::kDecoded, static_cast<quint32>(bytes.size())};
    }

    // A value the game cannot read is taken by its line, as the line-by-line
    // readers of older editors took it: what follows the opening quote, less
    // the closing quote and ";".
    void RecoverByLine(const Token& first, const Token& equals, const std::string& name)
    {
        if (equals.line != first.line) {
            return;
        }
        qsizetype start = equals.start + 1;
        qsizetype end = start;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') {
            ++end;
        }
        while (start < end && IsBlank(text_[start])) {
            ++start;
        }
        while (end > start && IsBlank(text_[end - 1])) {
            --end;
        }
        QByteArrayView rest = text_.sliced(start, end - start);
        if (!rest.startsWith('"')) {
            return;
        }
        rest = rest.sliced(1);
        if (rest.endsWith("\";")) {
            rest.chop(2);
        } else if (rest.endsWith('"') || rest.endsWith(';')) {
            rest.chop(1);
        }
        const QByteArray spelled = DecodeString(rest).spelled;
        Assign(first, name, spelled, spelled);
    }

    // Reading goes on at the line after the statement's first, or at the line
    // where it failed when that is further on, so that each line is read at
    // most twice.
    void Resync(const Token& first)
    {
        hasPeeked_ = false;
        if (error_.kind == Kind::End) {
            pos_ = text_.size();
            return;
        }
        if (error_.line > first.line) {
            pos_ = error_.lineStart;
            line_ = error_.line;
            lineStart_ = error_.lineStart;
            return;
        }
        pos_ = error_.start;
        line_ = error_.line;
        lineStart_ = error_.lineStart;
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') {
            ++pos_;
        }
        if (pos_ < text_.size()) {
            NewLine(pos_ + (text_[pos_] == '\r' && At(pos_ + 1) == '\n' ? 2 : 1));
        }
    }

    QByteArrayView text_;
    KeepVariable keep_;
    qsizetype expected_ = 0;
    // Every place so far past the one before it: byPlace is not yet made.
    bool rising_ = true;
    qint64 lastPlace_ = -1;
    qsizetype pos_ = 0;
    int line_ = 1;
    qsizetype lineStart_ = 0;
    bool recovering_ = false;
    ScriptStop stop_;
    Token error_;
    bool hasPeeked_ = false;
    Token peeked_;
    std::string name_;
    // The names lowered last, by their bytes as written (views into the script).
    struct LoweredName {
        QByteArrayView written;
        std::string lower;
    };
    std::array<LoweredName, 2> lowered_;
    std::size_t nextLowered_ = 0;
    ScriptReading result_;
};

// A playlist holds two variables a track, and the editor at most 32767 tracks.
constexpr qsizetype kUsualVariables = 2 * 32767 + 16;

}  // namespace

const ScriptVariable* ScriptReading::AtPlace(qint64 place) const
{
    if (place < 0) {
        return nullptr;
    }
    if (byPlace.empty()) {
        // Every place was given once, in order: the variables are in the
        // order of their places, those kept by name (no place) among them.
        for (const ScriptVariable& variable : variables) {
            if (variable.place == place) {
                return &variable;
            }
            if (variable.place > place) {
                break;
            }
        }
        return nullptr;
    }
    const quint32 at =
        place >= 0 && static_cast<std::size_t>(place) < byPlace.size() ? byPlace[static_cast<std::size_t>(place)] : 0;
    return at == 0 ? nullptr : &variables[at - 1];
}

const ScriptVariable* ScriptReading::Find(const QByteArray& name) const
{
    const qsizetype at = byName.value(name);
    return at == 0 ? nullptr : &variables[static_cast<std::size_t>(at - 1)];
}

ScriptReading ReadScript(QByteArrayView script, KeepVariable keep)
{
    static_assert(kLongestScript >= kMaxFileSize);
    if (script.size() > kLongestScript) {
        throw std::length_error("a script beyond 320 MiB");
    }
    return Reader(script, keep, std::min(kUsualVariables, script.size() / 32)).Run();
}

std::optional<QByteArray> GameStringValue(QByteArrayView written, QString* reason)
{
    const auto fail = [reason](const QString& why) -> std::optional<QByteArray> {
        if (reason != nullptr) {
            *reason = why;
        }
        return std::nullopt;
    };
    if (written.size() > kMaxScriptValue) {
        return fail(QCoreApplication::translate("tvx::GameScript",
                                                "a value of %1 characters as written, more than the game's %2")
                        .arg(written.size())
                        .arg(kMaxScriptValue));
    }
    Decoded decoded = DecodeString(written);
    if (!decoded.failure.isEmpty()) {
        return fail(decoded.failure);
    }
    return std::move(decoded.value);
}

}  // namespace tvx
