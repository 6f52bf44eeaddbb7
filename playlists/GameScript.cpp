// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/GameScript.h"

#include "platform/HexDigit.h"
#include "playlists/ScriptString.h"

namespace tvx {

namespace {

// The quotes count too.
constexpr qsizetype kLongestToken = kMaxScriptValue + 2;

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

class Compiler {
public:
    explicit Compiler(QByteArrayView script)
    {
        qsizetype end = 0;
        while (end < script.size() && script[end] != '\xff' && script[end] != '\0') {
            ++end;
        }
        text_ = script.first(end);
    }

    GameScript Run()
    {
        GameScript result;
        while (SkipBlanks()) {
            GameAssignment assignment;
            assignment.line = line_;
            if (!Assignment(assignment)) {
                result.error = error_;
                result.errorLine = line_;
                result.quits = quits_;
                break;
            }
            result.assignments.append(std::move(assignment));
        }
        return result;
    }

private:
    char At(qsizetype i) const { return i < text_.size() ? text_[i] : '\0'; }

    bool Fail(const char* why)
    {
        error_ = QString::fromLatin1(why);
        return false;
    }

    // Passes over blanks and "//" comments; false at the end of the text.
    bool SkipBlanks()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && At(pos_ + 1) == '/') {
                while (pos_ < text_.size() && text_[pos_] != '\n') {
                    ++pos_;
                }
            } else {
                return true;
            }
        }
        return false;
    }

    bool Take(char c)
    {
        SkipBlanks();
        if (At(pos_) != c) {
            return false;
        }
        ++pos_;
        return true;
    }

    bool Name(QByteArray& name)
    {
        const qsizetype start = pos_;
        if (At(pos_) != '$') {
            return Fail("a statement that is not an assignment");
        }
        ++pos_;
        while (IsNameChar(At(pos_)) || (At(pos_) == ':' && At(pos_ + 1) == ':' && IsNameChar(At(pos_ + 2)))) {
            pos_ += At(pos_) == ':' ? 2 : 1;
        }
        if (pos_ == start + 1) {
            return Fail("a \"$\" without a name");
        }
        name = text_.sliced(start, pos_ - start).toByteArray();
        return true;
    }

    bool Value(QByteArray& value)
    {
        SkipBlanks();
        if (At(pos_) == '"') {
            const qsizetype start = ++pos_;
            while (At(pos_) != '"') {
                const char c = At(pos_);
                if (pos_ >= text_.size() || c == '\n' || c == '\r' ||
                    (c == '\\' && (pos_ + 1 >= text_.size() || At(pos_ + 1) == '\n' || At(pos_ + 1) == '\r'))) {
                    return Fail("a string that does not close");
                }
                pos_ += c == '\\' ? 2 : 1;
            }
            ++pos_;
            QString reason;
            const auto stored = GameStringValue(text_.sliced(start, pos_ - start - 1), &reason);
            if (!stored) {
                quits_ = pos_ - start + 1 > kLongestToken;
                error_ = reason;
                return false;
            }
            value = *stored;
            return true;
        }
        const qsizetype start = pos_;
        while (At(pos_) >= '0' && At(pos_) <= '9') {
            ++pos_;
        }
        if (pos_ == start) {
            return Fail("a value that is neither a string nor a number");
        }
        value = text_.sliced(start, pos_ - start).toByteArray();
        return true;
    }

    bool Assignment(GameAssignment& assignment)
    {
        if (!Name(assignment.variable)) {
            return false;
        }
        if (Take('[')) {
            if (!Value(assignment.index)) {
                return false;
            }
            if (!Take(']')) {
                return Fail("a \"]\" is missing");
            }
        }
        if (!Take('=')) {
            return Fail("a \"=\" is missing");
        }
        if (!Value(assignment.value)) {
            return false;
        }
        if (!Take(';')) {
            return Fail("a \";\" is missing");
        }
        return true;
    }

    QByteArrayView text_;
    qsizetype pos_ = 0;
    int line_ = 1;
    QString error_;
    bool quits_ = false;
};

}  // namespace

const GameAssignment* GameScript::Find(QByteArrayView array, QByteArrayView index) const
{
    // A later assignment replaces an earlier one.
    for (auto it = assignments.crbegin(); it != assignments.crend(); ++it) {
        if (it->index == index && it->variable.compare(array, Qt::CaseInsensitive) == 0) {
            return &*it;
        }
    }
    return nullptr;
}

GameScript CompileAsTheGame(QByteArrayView script)
{
    return Compiler(script).Run();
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
    static constexpr char kColours[] = {1, 2, 3, 4, 5, 6, 7, 0x0B, 0x0C, 0x0E};
    QByteArray value;
    value.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c != '\\' || i + 1 >= written.size()) {
            value += c;
            continue;
        }
        const char next = written[++i];
        switch (next) {
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case 'r': value += '\r'; break;
        case 'x': {
            const int high = i + 1 < written.size() ? HexDigit(written[i + 1]) : -1;
            const int low = i + 2 < written.size() ? HexDigit(written[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return fail(QStringLiteral("\"\\x\" without two hex digits"));
            }
            value += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        case 'c': {
            const char code = i + 1 < written.size() ? written[i + 1] : '\0';
            if (code >= '0' && code <= '9') {
                value += kColours[code - '0'];
            } else if (code == 'r') {
                value += '\x0F';
            } else if (code == 'p') {
                value += '\x10';
            } else if (code == 'o') {
                value += '\x11';
            } else {
                return fail(QStringLiteral("\"\\c\" without a colour"));
            }
            ++i;
            break;
        }
        default: value += next;
        }
    }
    // The game's string ends at its first NUL.
    const qsizetype nul = value.indexOf('\0');
    if (nul >= 0) {
        value.truncate(nul);
    }
    return value;
}

}  // namespace tvx
