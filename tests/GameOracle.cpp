// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/GameOracle.h"

#include <algorithm>
#include <optional>

namespace tvx::test {

namespace {

// Tokens longer than this make the game quit; a comment or a run of blanks must
// stay under it.
constexpr long long kLimit = 4096;

// A Name is a variable together with its '$' or '%' sigil, a Word an identifier without one. The
// parser takes a Word as a value or an index part, a Name only as the target of an assignment or
// an argument of a call.
enum class T { Name, Word, Number, String, Punct, Bad };

struct Tok {
    T type;
    char punct = 0;
    QByteArray text;  // a name or word as written; a string's or number's stored value
    std::string bad;
};

// How the token list ends.
enum class Ending { Text, Cut, Fatal };

// Line breaks are not blanks here, so they end a run and the count toward kLimit starts again:
// 3000 spaces, a newline and 3000 more spaces pass.
bool Blank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == 0x0B || c == 0x0C;
}

// ASCII only, whatever the locale.
bool Digit(int c)
{
    return c >= '0' && c <= '9';
}

bool NameHead(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The colon counts as part of a name after its first letter, so "$TMMS::MP3list" is one token.
bool NameTail(unsigned char c)
{
    return NameHead(c) || Digit(c) || c == ':';
}

// Gives the digit's value, 0 to 15, or -1 for a byte that is no hex digit; Unescape tests for the
// negative before it computes with it.
int Hex(unsigned char c)
{
    if (Digit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The escapes of a string's text, or nothing for one the game cannot decode.
std::optional<QByteArray> Unescape(const QByteArray& raw)
{
    QByteArray out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // Needs no bounds check: the lexer steps over a backslash together with the byte after it,
        // so the text between the quotes cannot end in a lone backslash.
        const char e = raw[++i];
        // Past the end f is NUL, which no branch below accepts, so a string ending in \x or \c has
        // no decoded value.
        const char f = i + 1 < raw.size() ? raw[i + 1] : '\0';
        if (e == 'n') {
            out += '\n';
        } else if (e == 't') {
            out += '\t';
        } else if (e == 'r') {
            out += '\r';
        } else if (e == 'x') {
            const int g = i + 2 < raw.size() ? Hex(static_cast<unsigned char>(raw[i + 2])) : -1;
            if (Hex(static_cast<unsigned char>(f)) < 0 || g < 0) {
                return std::nullopt;
            }
            // For \x41 the digits give 4 * 16 + 1 = 65, the byte 'A'. The index moves over both
            // digits here, and the loop steps past the last one.
            out += static_cast<char>(Hex(static_cast<unsigned char>(f)) * 16 + g);
            i += 2;
        } else if (e == 'c') {
            // Indexed by the digit after \c. The values are not consecutive: \c6 gives 7 but \c7
            // gives 11, and 13 is skipped too, so no colour comes out as a tab, line feed or
            // carriage return.
            static const char colours[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 14};
            if (f >= '0' && f <= '9') {
                // Only a \c0 that opens the string gets the two bytes 2 and 1; anywhere else \c0
                // is the single byte 1. At that point i is 1, because it has already moved from
                // the backslash to the 'c'.
                if (out.isEmpty() && i == 1 && f == '0') {
                    out += "\x02\x01";
                } else {
                    out += colours[f - '0'];
                }
            } else if (f == 'r') {
                out += '\x0f';
            } else if (f == 'p') {
                out += '\x10';
            } else if (f == 'o') {
                out += '\x11';
            } else {
                return std::nullopt;
            }
            ++i;
        } else {
            out += e;  // the backslash is dropped; a raw CR after it is kept
        }
    }
    // Only \x00 can bring in a NUL, as the lexer ends a string at a raw one. The stored value
    // stops there: ab\x00cd becomes "ab".
    const qsizetype nul = out.indexOf('\0');
    return nul < 0 ? out : out.left(nul);
}

QByteArray Lower(QByteArray text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Cuts the script into tokens before the parser sees any of them. Scanning ends at the first Bad
// token, end byte or oversized token, or at the end of the text; ending and why then tell the
// parser what lies behind the last token.
class Lexer {
public:
    explicit Lexer(QByteArrayView script) : s_(script.toByteArray()) { }

    std::vector<Tok> tokens;
    Ending ending = Ending::Text;
    std::string why;

    // Ends on any input: whenever More returns true it has moved i_ forward by at least one byte.
    void Run()
    {
        while (More()) {
        }
    }

private:
    // The byte at i, or -1 past the end (as the game's signed char sees 0xFF).
    int B(long long i) const
    {
        if (i >= s_.size()) {
            return -1;
        }
        return static_cast<unsigned char>(s_[static_cast<int>(i)]);
    }

    // Past the end B gives -1, which is not an end byte, so text that simply runs out ends as Text
    // and not as Cut.
    bool EndByte(long long i) const { return B(i) == 0xFF || B(i) == 0; }

    // Returns false so that More can record the ending and stop the scan in one return statement.
    bool Stop(Ending how, std::string reason)
    {
        ending = how;
        why = std::move(reason);
        return false;
    }

    bool Push(Tok tok)
    {
        const bool bad = tok.type == T::Bad;
        tokens.push_back(std::move(tok));
        return !bad;  // the parser stops at a bad token at the latest
    }

    // Called after a name, a number and '=', where one 0xFF directly behind the token is
    // swallowed. A second 0xFF, or one after a string or another mark, is met by More as an end
    // byte and cuts the script.
    void SkipFf()
    {
        if (B(i_) == 0xFF) {
            ++i_;
        }
    }

    // Reads one token or skips one stretch of blanks, line break or comment; false means that
    // scanning is over.
    bool More()
    {
        const int c = B(i_);
        if (c < 0) {
            return Stop(Ending::Text, "");
        }
        if (c == 0xFF || c == 0) {
            return Stop(Ending::Cut, "end byte");
        }
        if (Blank(static_cast<unsigned char>(c))) {
            long long j = i_;
            while (B(j) >= 0 && Blank(static_cast<unsigned char>(B(j)))) {
                ++j;
            }
            // Blanks and comments fail at 4096 bytes already, while names, numbers and strings may
            // be exactly 4096 long and fail at 4097.
            if (j - i_ >= kLimit) {
                return Stop(Ending::Fatal, "blanks");
            }
            i_ = j;
            return true;
        }
        if (c == '\n' || c == '\r') {
            ++i_;
            return true;
        }
        if (c == '/' && B(i_ + 1) == '/') {
            long long j = i_ + 2;
            while (B(j) >= 0 && B(j) != '\n' && B(j) != '\r' && !EndByte(j)) {
                ++j;
            }
            // The length counts the two slashes and is tested before the end byte, so an overlong
            // comment is fatal even when a NUL or 0xFF ends it.
            if (j - i_ >= kLimit) {
                return Stop(Ending::Fatal, "comment");
            }
            if (EndByte(j)) {
                return Stop(Ending::Cut, "end byte in a comment");
            }
            // Stops on the line break and leaves it for the next call.
            i_ = j;
            return true;
        }
        const long long start = i_;
        if (c == '$' || c == '%' || NameHead(static_cast<unsigned char>(c))) {
            const bool word = NameHead(static_cast<unsigned char>(c));
            if (!word && (B(i_ + 1) < 0 || !NameHead(static_cast<unsigned char>(B(i_ + 1))))) {
                return Push(Tok{T::Bad, 0, {}, "sigil without a name"});
            }
            i_ += word ? 1 : 2;
            while (B(i_) >= 0 && NameTail(static_cast<unsigned char>(B(i_)))) {
                ++i_;
            }
            if (i_ - start > kLimit) {
                return Stop(Ending::Fatal, "name");
            }
            const QByteArray text = s_.mid(static_cast<int>(start), static_cast<int>(i_ - start));
            SkipFf();
            return Push(Tok{word ? T::Word : T::Name, 0, text, {}});
        }
        if (Digit(c)) {
            while (B(i_) >= 0 && Digit(B(i_))) {
                ++i_;
            }
            // Marks where the whole part ends. A point is taken in only with a digit behind it:
            // "5." gives the number 5, and the point is then a stray byte.
            const long long dot = i_;
            if (B(i_) == '.' && B(i_ + 1) >= 0 && Digit(B(i_ + 1))) {
                ++i_;
                while (B(i_) >= 0 && Digit(B(i_))) {
                    ++i_;
                }
            }
            // The limit applies to the digits as written, before zeros are stripped.
            if (i_ - start > kLimit) {
                return Stop(Ending::Fatal, "number");
            }
            // The stored number is normalised as text: 007.50 becomes "7" and "5", so "7.5"; 1.00
            // loses its whole fraction and becomes "1". The whole part keeps its last digit, so
            // 000 becomes "0".
            QByteArray whole = s_.mid(static_cast<int>(start), static_cast<int>(dot - start));
            QByteArray part = dot < i_ ? s_.mid(static_cast<int>(dot + 1), static_cast<int>(i_ - dot - 1)) : "";
            while (whole.size() > 1 && whole.startsWith('0')) {
                whole.remove(0, 1);
            }
            while (part.endsWith('0')) {
                part.chop(1);
            }
            SkipFf();
            return Push(Tok{T::Number, 0, part.isEmpty() ? whole : whole + '.' + part, {}});
        }
        if (c == '"') {
            long long j = i_ + 1;
            for (;;) {
                const int d = B(j);
                if (d < 0 || d == '\n' || d == '\r' || d == 0xFF || d == 0 || d == '"') {
                    break;
                }
                if (d == '\\') {
                    // The byte after a backslash is skipped unseen, so \" does not close the
                    // string and a raw CR is let through. A newline, an end byte or the end of the
                    // text still breaks off: j then rests on that byte, and the test after the
                    // loop finds no closing quote.
                    const int e = B(j + 1);
                    if (e < 0 || e == '\n' || e == 0xFF || e == 0) {
                        ++j;
                        break;
                    }
                    j += 2;
                } else {
                    ++j;
                }
            }
            if (B(j) != '"') {
                // An unclosed string is fatal only if it is also too long; otherwise it is a Bad
                // token, which fails the compile but does not make the game quit.
                if (j - i_ > kLimit) {
                    return Stop(Ending::Fatal, "unclosed string");
                }
                return Push(Tok{T::Bad, 0, {}, "unclosed string"});
            }
            i_ = j + 1;
            // Both quotes and the undecoded escapes count: 4094 bytes between the quotes are the
            // most that pass.
            if (i_ - start > kLimit) {
                return Stop(Ending::Fatal, "string");
            }
            const auto value = Unescape(s_.mid(static_cast<int>(start + 1), static_cast<int>(j - start - 1)));
            if (!value) {
                return Push(Tok{T::Bad, 0, {}, "bad escape"});
            }
            return Push(Tok{T::String, 0, *value, {}});
        }
        ++i_;
        if (c == '[' || c == ']' || c == '(' || c == ')' || c == ',' || c == ';' || c == '=') {
            if (c == '=') {
                SkipFf();
            }
            return Push(Tok{T::Punct, static_cast<char>(c), {}, {}});
        }
        return Push(Tok{T::Bad, 0, {}, "stray byte"});
    }

    QByteArray s_;
    long long i_ = 0;
};

struct ParseError {
    std::string why;
};

// Walks the finished token list by recursive descent, with k_ as the next token to take. It keeps
// a reference to the list, so the lexer must outlive it. A syntax error is thrown as ParseError
// and caught in Run, which ends parsing at the first one.
class Parser {
public:
    Parser(const std::vector<Tok>& tokens, Ending ending, std::string why)
        : t_(tokens), ending_(ending), why_(std::move(why))
    { }

    OracleRead Run()
    {
        OracleRead read;
        try {
            while (k_ < t_.size()) {
                Statement(read);
            }
        } catch (const ParseError& e) {
            // Assignments of the statements completed before the error stay in the result.
            read.compiles = false;
            read.error = e.why;
        }
        // The scanner reaches the token too long when the parser asks for it:
        // after the last statement, or inside one.
        if (ending_ == Ending::Fatal && (read.compiles || reachedEnd_)) {
            read.compiles = false;
            read.quits = true;
            read.error = why_;
            read.assignments.clear();
        }
        return read;
    }

private:
    // Takes the next token and throws at the end of the list or on a Bad token, so callers never
    // have to handle either. The reference stays valid because the list is not changed while
    // parsing.
    const Tok& Get()
    {
        if (k_ >= t_.size()) {
            reachedEnd_ = true;
            throw ParseError{ending_ == Ending::Fatal ? why_ : "the text ends inside a statement"};
        }
        const Tok& tok = t_[k_++];
        if (tok.type == T::Bad) {
            throw ParseError{tok.bad};
        }
        return tok;
    }

    // Looks at the next token the way the scanner reads one ahead.
    bool NextIs(char punct)
    {
        // Looking ahead already makes the scanner read the next token, so a fatal ending strikes
        // here too. With the other endings there is just no such mark, and the following Get
        // reports the missing token.
        if (k_ >= t_.size()) {
            if (ending_ == Ending::Fatal) {
                reachedEnd_ = true;
                throw ParseError{why_};
            }
            return false;
        }
        return t_[k_].type == T::Punct && t_[k_].punct == punct;
    }

    void Want(char punct)
    {
        const Tok& tok = Get();
        if (tok.type != T::Punct || tok.punct != punct) {
            throw ParseError{std::string("expected '") + punct + "'"};
        }
    }

    static bool Plain(const Tok& tok) { return tok.type == T::String || tok.type == T::Number || tok.type == T::Word; }

    // The caller has consumed '['; this reads through ']'. Parts are joined by '_', so $a[1,2]
    // names the variable $a1_2. Numbers go in normalised, which makes $a[01] the same as $a1. A
    // variable as an index is refused.
    QByteArray IndexParts()
    {
        QByteArray joined;
        for (;;) {
            const Tok& part = Get();
            if (!Plain(part)) {
                throw ParseError{"bad index"};
            }
            joined += part.text;
            const Tok& sep = Get();
            if (sep.type == T::Punct && sep.punct == ']') {
                return joined;
            }
            if (sep.type != T::Punct || sep.punct != ',') {
                throw ParseError{"expected ']'"};
            }
            joined += '_';
        }
    }

    // Accepts two forms: a call such as f("x", $a[1]); and an assignment to a variable. Calls are
    // checked for syntax only and leave nothing in the result.
    void Statement(OracleRead& read)
    {
        const Tok& head = Get();
        if (head.type == T::Word) {
            Want('(');
            const Tok* arg = &Get();
            // An empty argument list is accepted only here. After a comma an argument must follow,
            // so f(1,) fails on the ')'.
            if (!(arg->type == T::Punct && arg->punct == ')')) {
                for (;;) {
                    if (arg->type == T::Name) {
                        if (NextIs('[')) {
                            ++k_;
                            IndexParts();
                        }
                    } else if (!Plain(*arg)) {
                        throw ParseError{"bad argument"};
                    }
                    const Tok& sep = Get();
                    if (sep.type == T::Punct && sep.punct == ')') {
                        break;
                    }
                    if (sep.type != T::Punct || sep.punct != ',') {
                        throw ParseError{"expected ')'"};
                    }
                    arg = &Get();
                }
            }
            Want(';');
            return;
        }
        if (head.type != T::Name) {
            throw ParseError{"no statement"};
        }
        QByteArray name = head.text;
        if (NextIs('[')) {
            ++k_;
            name += IndexParts();
        }
        Want('=');
        const Tok& value = Get();
        if (!Plain(value)) {
            throw ParseError{"bad value"};
        }
        // The semicolon must be there before anything is recorded, so a statement cut off behind
        // its value assigns nothing.
        Want(';');
        // Assignments to '%' variables must parse but are not recorded. Lowering the name with its
        // index parts makes $A[X] and $ax one variable.
        if (name.startsWith('$')) {
            read.assignments.push_back(OracleAssignment{Lower(name), value.text});
        }
    }

    const std::vector<Tok>& t_;
    std::size_t k_ = 0;
    Ending ending_;
    std::string why_;
    bool reachedEnd_ = false;
};

}  // namespace

// Runs the lexer to its end, then the parser over its tokens.
OracleRead ReadAsTheGame(QByteArrayView script)
{
    Lexer lexer(script);
    lexer.Run();
    OracleRead read = Parser(lexer.tokens, lexer.ending, lexer.why).Run();
    // An end byte between statements leaves compiles true, as what came before it is complete;
    // error then only says why reading stopped there.
    if (read.compiles && lexer.ending == Ending::Cut) {
        read.error = lexer.why;
    }
    return read;
}

// The keys are the lower-case names, so a lookup must lower its name first.
std::map<QByteArray, QByteArray> OracleVariables(const OracleRead& read)
{
    std::map<QByteArray, QByteArray> variables;
    for (const OracleAssignment& assignment : read.assignments) {
        variables[assignment.variable] = assignment.value;
    }
    return variables;
}

// The three names may be in any letter case; they are lowered before use. The result is sorted by
// number and may have gaps where no path is held.
std::vector<OracleEntry> OraclePlays(const OracleRead& read, QByteArrayView count, QByteArrayView paths,
                                     QByteArrayView names)
{
    const std::map<QByteArray, QByteArray> variables = OracleVariables(read);
    const auto found = variables.find(Lower(count.toByteArray()));
    long long total = 0;
    if (found != variables.end()) {
        for (const char c : found->second) {
            // Reads "12abc" as 12, and a missing or non-numeric count as 0, so that nothing plays.
            // Stopping once total is above 2^40 keeps the next multiplication by ten inside a long
            // long.
            if (!Digit(c) || total > (1LL << 40)) {
                break;
            }
            total = total * 10 + (c - '0');
        }
    }
    // Only numbers some variable holds can be played; walk those, not 1..total.
    const QByteArray pathPrefix = Lower(paths.toByteArray());
    std::vector<OracleEntry> plays;
    for (const auto& [variable, value] : variables) {
        if (!variable.startsWith(pathPrefix) || variable.size() == pathPrefix.size()) {
            continue;
        }
        const QByteArray digits = variable.mid(pathPrefix.size());
        // A leading zero is refused because the script would ask for entry 1, not 01; it also
        // means no number comes up twice. At most 15 digits keep the conversion from overflowing.
        // The digit test also drops longer names that share the prefix: "$tmms::mp3listname1"
        // leaves "name1".
        bool ok = digits.size() <= 15 && !digits.startsWith('0');
        for (const char c : digits) {
            ok = ok && Digit(c);
        }
        const long long number = ok ? digits.toLongLong() : 0;
        if (number < 1 || number > total) {
            continue;
        }
        const auto name = variables.find(Lower(names.toByteArray()) + digits);
        plays.push_back(OracleEntry{number, value, name == variables.end() ? QByteArray() : name->second});
    }
    // The map is in byte order, which puts 10 before 2.
    std::sort(plays.begin(), plays.end(),
              [](const OracleEntry& a, const OracleEntry& b) { return a.number < b.number; });
    return plays;
}

}  // namespace tvx::test
