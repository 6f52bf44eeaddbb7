// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/GameOracle.h"

#include <cctype>

namespace tvx::test {

namespace {

constexpr qsizetype kLongestToken = 4096;

struct Failure {
    std::string why;
    bool quits = false;
};

class Scanner {
public:
    explicit Scanner(QByteArrayView script)
    {
        // The compiler reads bytes as signed chars: 0xFF is its end of file, and a
        // NUL ends the text it was given.
        qsizetype end = 0;
        while (end < script.size() && script[end] != '\xff' && script[end] != '\0') {
            ++end;
        }
        text_ = script.first(end);
    }

    OracleRead Run()
    {
        OracleRead read;
        try {
            while (SkipSpace()) {
                read.assignments.push_back(Statement());
            }
        } catch (const Failure& failure) {
            read.compiles = false;
            read.quits = failure.quits;
            read.error = failure.why;
        }
        return read;
    }

private:
    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek(qsizetype ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

    // Passes over blanks and comments; false at the end of the text.
    bool SkipSpace()
    {
        for (;;) {
            while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n')) {
                ++at_;
            }
            if (Peek() == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n') {
                    ++at_;
                }
                continue;
            }
            return !AtEnd();
        }
    }

    void Expect(char c)
    {
        SkipSpace();
        if (Peek() != c) {
            throw Failure{std::string("expected '") + c + "'"};
        }
        ++at_;
    }

    static bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

    QByteArray Variable()
    {
        if (Peek() != '$') {
            throw Failure{"a statement that is no assignment"};
        }
        const qsizetype start = at_++;
        for (;;) {
            if (NameChar(Peek())) {
                ++at_;
            } else if (Peek() == ':' && Peek(1) == ':' && NameChar(Peek(2))) {
                at_ += 2;
            } else {
                break;
            }
        }
        if (at_ - start < 2) {
            throw Failure{"a \"$\" without a name"};
        }
        return text_.sliced(start, at_ - start).toByteArray();
    }

    QByteArray Expression()
    {
        SkipSpace();
        if (Peek() == '"') {
            return StringLiteral();
        }
        const qsizetype start = at_;
        while (std::isdigit(static_cast<unsigned char>(Peek())) != 0) {
            ++at_;
        }
        if (at_ == start) {
            throw Failure{"an expression that is neither a string nor a number"};
        }
        return text_.sliced(start, at_ - start).toByteArray();
    }

    static int Hex(char c)
    {
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) {
            return -1;
        }
        return std::isdigit(static_cast<unsigned char>(c)) != 0 ? c - '0' : (std::tolower(c) - 'a' + 10);
    }

    QByteArray StringLiteral()
    {
        const qsizetype start = at_++;
        // First the token as the scanner cuts it, then its escapes.
        while (Peek() != '"') {
            if (AtEnd() || Peek() == '\n' || Peek() == '\r') {
                throw Failure{"a string that does not close"};
            }
            if (Peek() == '\\') {
                // A backslash takes the next character along, but never a line end.
                if (at_ + 1 >= text_.size() || Peek(1) == '\n' || Peek(1) == '\r') {
                    throw Failure{"a string that does not close"};
                }
                ++at_;
            }
            ++at_;
        }
        ++at_;
        if (at_ - start > kLongestToken) {
            throw Failure{"a token longer than 4096 characters", true};
        }
        const QByteArrayView raw = text_.sliced(start + 1, at_ - start - 2);
        QByteArray value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                value += raw[i];
                continue;
            }
            const char e = raw[++i];
            if (e == 'n') {
                value += '\n';
            } else if (e == 't') {
                value += '\t';
            } else if (e == 'r') {
                value += '\r';
            } else if (e == 'x') {
                const int high = i + 1 < raw.size() ? Hex(raw[i + 1]) : -1;
                const int low = i + 2 < raw.size() ? Hex(raw[i + 2]) : -1;
                if (high < 0 || low < 0) {
                    throw Failure{"\\x without two hex digits"};
                }
                value += static_cast<char>(high * 16 + low);
                i += 2;
            } else if (e == 'c') {
                static constexpr char kColours[] = "\x01\x02\x03\x04\x05\x06\x07\x0b\x0c\x0e";
                const char what = i + 1 < raw.size() ? raw[i + 1] : '\0';
                if (what >= '0' && what <= '9') {
                    value += kColours[what - '0'];
                } else if (what == 'r' || what == 'p' || what == 'o') {
                    value += what == 'r' ? '\x0f' : (what == 'p' ? '\x10' : '\x11');
                } else {
                    throw Failure{"\\c without a colour"};
                }
                ++i;
            } else {
                value += e;
            }
        }
        // The stored string ends at its first NUL.
        const qsizetype nul = value.indexOf('\0');
        return nul < 0 ? value : value.first(nul);
    }

    OracleAssignment Statement()
    {
        OracleAssignment assignment;
        assignment.variable = Variable();
        SkipSpace();
        if (Peek() == '[') {
            ++at_;
            assignment.index = Expression();
            Expect(']');
        }
        Expect('=');
        assignment.value = Expression();
        Expect(';');
        return assignment;
    }

    QByteArrayView text_;
    qsizetype at_ = 0;
};

}  // namespace

OracleRead ReadAsTheGame(QByteArrayView script)
{
    return Scanner(script).Run();
}

bool OracleArray(const OracleRead& read, QByteArrayView array, std::vector<QByteArray>& values)
{
    values.clear();
    for (const OracleAssignment& assignment : read.assignments) {
        if (assignment.variable.compare(array, Qt::CaseInsensitive) != 0 || assignment.index.isEmpty()) {
            continue;
        }
        if (assignment.index != QByteArray::number(static_cast<qsizetype>(values.size()) + 1)) {
            return false;
        }
        values.push_back(assignment.value);
    }
    return true;
}

}  // namespace tvx::test
