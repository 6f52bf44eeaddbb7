#include "playlists/GameScript.h"

#include "platform/HexDigit.h"
#include "playlists/ScriptString.h"

#include <algorithm>
#include <optional>

namespace tvx {

namespace {

constexpr char kEndByte = '\xff';

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || IsDigit(c) || c == ':';
}

void AppendLower(QByteArray& out, QByteArrayView text)
{
    for (const char c : text) {
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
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

// "007" is stored as "7", "1.50" as "1.5".
void AppendConvertedNumber(QByteArray& out, QByteArrayView digits)
{
    const qsizetype dot = digits.indexOf('.');
    QByteArrayView whole = dot < 0 ? digits : digits.first(dot);
    QByteArrayView fraction = dot < 0 ? QByteArrayView() : digits.sliced(dot + 1);
    while (whole.size() > 1 && whole.front() == '0') {
        whole = whole.sliced(1);
    }
    while (!fraction.isEmpty() && fraction.back() == '0') {
        fraction.chop(1);
    }
    out += whole;
    if (!fraction.isEmpty()) {
        out += '.';
        out += fraction;
    }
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
    qsizetype start = 0;
    int line = 0;
    qsizetype lineStart = 0;
    QByteArrayView text;  // a name or a word as written
    QByteArray value;     // what a value token stores
    QByteArray spelled;
    QString bad;  // why a bad token is none
};

class Reader {
public:
    Reader(QByteArrayView script, KeepVariable keep, qsizetype expected) : text_(script), keep_(keep)
    {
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
             c == '\0' ? QStringLiteral("a NUL byte, where the game's script ends")
                       : QStringLiteral("a byte 0xFF, which the game takes for the end of the file"),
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
            Quit(QStringLiteral("%1 of %2 characters").arg(QLatin1String(what)).arg(token.text.size()));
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
            Quit(QStringLiteral("a comment of %1 characters").arg(length));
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
        const auto ends = [this](char c) { return !recovering_ && (c == kEndByte || c == '\0'); };
        while (i < text_.size()) {
            const char c = text_[i];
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
                Quit(QStringLiteral("a string that does not close, of %1 characters").arg(i - start));
            }
            token.kind = Kind::Bad;
            token.bad = i < text_.size() && (text_[i] == kEndByte || text_[i] == '\0')
                ? QStringLiteral("a byte %1 inside a string").arg(ByteName(text_[i]))
                : QStringLiteral("a string that does not close");
            return;
        }
        pos_ = i + 1;
        if (pos_ - start > kLongestScriptToken) {
            Quit(QStringLiteral("a string of %1 characters as written, more than the game's %2")
                     .arg(pos_ - start - 2)
                     .arg(kMaxScriptValue));
        }
        Decoded decoded = DecodeString(text_.sliced(start + 1, i - start - 1));
        if (!decoded.failure.isEmpty() && !recovering_) {
            token.kind = Kind::Bad;
            token.bad = decoded.failure;
            return;
        }
        token.kind = Kind::String;
        token.value = decoded.failure.isEmpty() ? std::move(decoded.value) : decoded.spelled;
        token.spelled = std::move(decoded.spelled);
    }

    Token Scan()
    {
        for (;;) {
            Token token;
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
                    Quit(QStringLiteral("a run of %1 blanks").arg(pos_ - start));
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
                    token.bad = QStringLiteral("a \"%1\" without a name").arg(QLatin1Char(c));
                    return token;
                }
                pos_ += variable ? 2 : 1;
                while (IsNameChar(At(pos_))) {
                    ++pos_;
                }
                token.kind = variable ? Kind::Variable : Kind::Word;
                token.text = text_.sliced(token.start, pos_ - token.start);
                CheckLength(token, "a name");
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
                CheckLength(token, "a number");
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
                token.bad = c > ' ' && c < '\x7f' ? QStringLiteral("a stray \"%1\"").arg(QLatin1Char(c))
                                                  : QStringLiteral("a stray byte %1").arg(ByteName(c));
                return token;
            }
        }
    }

    Token Next()
    {
        if (peeked_) {
            Token token = std::move(*peeked_);
            peeked_.reset();
            return token;
        }
        return Scan();
    }

    const Token& Peek()
    {
        if (!peeked_) {
            peeked_ = Scan();
        }
        return *peeked_;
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
            reason = QStringLiteral("the file ends inside a statement");
        }
        Stop(ScriptStopKind::Error, reason, token.line);
        error_ = token;
        return false;
    }

    // After "[": the index parts, joined as the game names the variable.
    bool Index(QByteArray& name)
    {
        for (;;) {
            const Token part = Next();
            if (!IsValue(part)) {
                return Fail(part, QStringLiteral("an index that is neither a string, a number nor a word"));
            }
            if (part.kind == Kind::Number) {
                AppendConvertedNumber(name, part.text);
            } else {
                AppendLower(name, part.kind == Kind::Word ? part.text : QByteArrayView(part.value));
            }
            const Token separator = Next();
            if (IsMark(separator, ']')) {
                return true;
            }
            if (!IsMark(separator, ',')) {
                return Fail(separator, QStringLiteral("a \"]\" is missing"));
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
                QByteArray ignored;
                if (IsMark(Peek(), '[') && (Next(), !Index(ignored))) {
                    return false;
                }
            } else if (!IsValue(argument)) {
                return Fail(argument, QStringLiteral("an argument that is no value"));
            }
            const Token separator = Next();
            if (IsMark(separator, ')')) {
                return true;
            }
            if (!IsMark(separator, ',')) {
                return Fail(separator, QStringLiteral("a \")\" is missing"));
            }
            argument = Next();
        }
    }

    bool Statement(const Token& first)
    {
        if (first.kind == Kind::Word) {
            const Token open = Next();
            if (!IsMark(open, '(')) {
                return Fail(open, QStringLiteral("a word that is neither an assignment nor a call"));
            }
            if (!Arguments()) {
                return false;
            }
            const Token end = Next();
            return IsMark(end, ';') || Fail(end, QStringLiteral("a \";\" is missing"));
        }
        if (first.kind != Kind::Variable) {
            return Fail(first, QStringLiteral("a statement that is not an assignment"));
        }
        QByteArray name;
        name.reserve(first.text.size() + 8);
        AppendLower(name, first.text);
        if (IsMark(Peek(), '[')) {
            Next();
            if (!Index(name)) {
                return false;
            }
        }
        const Token equals = Next();
        if (!IsMark(equals, '=')) {
            return Fail(equals, QStringLiteral("a \"=\" is missing"));
        }
        Token value = Next();
        if (!IsValue(value)) {
            Fail(value, QStringLiteral("a value that is neither a string, a number nor a word"));
            RecoverByLine(first, equals, name);
            return false;
        }
        const Token end = Next();
        if (!IsMark(end, ';')) {
            Fail(end, QStringLiteral("a \";\" is missing"));
            RecoverByLine(first, equals, name);
            return false;
        }
        if (value.kind != Kind::String) {
            QByteArray stored;
            if (value.kind == Kind::Number) {
                AppendConvertedNumber(stored, value.text);
            } else {
                stored = value.text.toByteArray();
            }
            value.value = stored;
            value.spelled = stored;
        }
        Assign(first, name, std::move(value.value), std::move(value.spelled));
        return true;
    }

    void Assign(const Token& first, const QByteArray& name, QByteArray value, QByteArray spelled)
    {
        if (first.text.front() != '$') {
            return;
        }
        const qint64 place = keep_(name);
        if (place == kSkipVariable) {
            return;
        }
        qsizetype* slot = nullptr;
        if (place >= 0 && place <= kMostPlaces) {
            auto& byPlace = result_.byPlace;
            if (static_cast<std::size_t>(place) >= byPlace.size()) {
                byPlace.resize(std::max(static_cast<std::size_t>(place) + 1, byPlace.size() * 2), 0);
            }
            slot = &byPlace[static_cast<std::size_t>(place)];
        } else {
            slot = &result_.byName[name];
        }
        qsizetype& at = *slot;
        if (at == 0) {
            result_.variables.push_back(ScriptVariable{name, {}, {}, 0, 0, false, {}});
            at = static_cast<qsizetype>(result_.variables.size());
        }
        ScriptVariable& variable = result_.variables[static_cast<std::size_t>(at - 1)];
        ++variable.assignments;
        variable.line = first.line;
        if (!recovering_) {
            variable.game = true;
            variable.gameValue = value;
        }
        variable.value = std::move(value);
        variable.spelled = std::move(spelled);
    }

    // A value the game cannot read is taken by its line, as the line-by-line
    // readers of older editors took it: what follows the opening quote, less
    // the closing quote and ";".
    void RecoverByLine(const Token& first, const Token& equals, const QByteArray& name)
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
        QByteArray spelled = DecodeString(rest).spelled;
        Assign(first, name, spelled, spelled);
    }

    // Reading goes on at the line after the statement's first, or at the line
    // where it failed when that is further on, so that each line is read at
    // most twice.
    void Resync(const Token& first)
    {
        peeked_.reset();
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
    qsizetype pos_ = 0;
    int line_ = 1;
    qsizetype lineStart_ = 0;
    bool recovering_ = false;
    ScriptStop stop_;
    Token error_;
    std::optional<Token> peeked_;
    ScriptReading result_;
};

// A playlist holds two variables a track, and the editor at most 32767 tracks.
constexpr qsizetype kUsualVariables = 2 * 32767 + 16;

}  // namespace

const ScriptVariable* ScriptReading::AtPlace(qint64 place) const
{
    const qsizetype at =
        place >= 0 && static_cast<std::size_t>(place) < byPlace.size() ? byPlace[static_cast<std::size_t>(place)] : 0;
    return at == 0 ? nullptr : &variables[static_cast<std::size_t>(at - 1)];
}

const ScriptVariable* ScriptReading::Find(const QByteArray& name) const
{
    const qsizetype at = byName.value(name);
    return at == 0 ? nullptr : &variables[static_cast<std::size_t>(at - 1)];
}

ScriptReading ReadScript(QByteArrayView script, KeepVariable keep)
{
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
        return fail(QStringLiteral("a value of %1 characters as written, more than the game's %2")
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
