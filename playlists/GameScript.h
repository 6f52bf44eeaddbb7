// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ByteBuffer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace tvx {

// What the game's script compiler makes of a playlist, read byte by byte as the
// game reads it, and what the file spells beyond the point where the game stops.
//
// The game compiles a playlist as a small script: blanks (space, TAB, VT, FF),
// line ends (LF, CR LF, a lone CR), "//" comments to the end of the line,
// assignments "$name = value;" and "$name[index, ...] = value;", and calls
// "name(arguments);". A value is a string, a number (stored converted: "007" is
// "7", "1.50" is "1.5") or a bare word. Names ignore case, and "$a[1]" is the
// variable "$a1". A byte 0xFF is the game's end of file where a fresh token
// starts (and anywhere in a comment), but is passed over right after a name, a
// number or "="; a NUL ends the script; a token longer than the game's limit
// makes it quit. Anything else is a statement the game cannot compile: it runs
// the statements before it and no more.
//
// Past that point the reading goes on (0xFF and NUL taken for blanks, every token
// taken whatever its length, each statement that does not compile passed over to
// the end of its line, its value taken by the line when it has one), so that a
// hand-edited file still shows every entry it spells.

enum class ScriptStopKind {
    None,   // the whole file compiles
    End,    // a 0xFF or a NUL ends the game's reading early
    Error,  // a statement the game cannot compile
    Fatal,  // a token too long: the game quits
};

struct ScriptStop {
    ScriptStopKind kind = ScriptStopKind::None;
    int line = 0;
    QString reason;
};

// The caller's word on a variable (its name in lower case): kSkipVariable to pass
// it over, kNamedVariable to keep it by its name, or a place from 0 to
// kMostPlaces for a variable it numbers (an entry): those are found without a
// hash.
inline constexpr qint64 kSkipVariable = -1;
inline constexpr qint64 kNamedVariable = -2;
inline constexpr qint64 kMostPlaces = qint64{1} << 20;
using KeepVariable = qint64 (*)(QByteArrayView name);

// Bytes a reading holds: a stretch of the script's own bytes, or of the
// values the reading decoded. A reading reads no script longer than
// kLongestScript, so that 32 bits place any of them.
struct ScriptText {
    static constexpr quint32 kDecoded = quint32{1} << 31;
    quint32 at = 0;  // with kDecoded set, in the decoded values
    quint32 size = 0;
    friend bool operator==(const ScriptText&, const ScriptText&) = default;
};

inline constexpr qsizetype kLongestScript = qsizetype{320} << 20;

// One variable as the file assigns it: a small record, its values held by
// the reading (ScriptReading::Bytes), since a playlist has two a track.
struct ScriptVariable {
    ScriptText value;  // the last value the file spells, as the game stores it
    // Where ScriptReading::others holds its spelling and the game's value, plus
    // one; 0 while both are the value (ScriptReading::Spelled, GameValue).
    quint32 other = 0;
    // The caller's word on it: a place, or kNamedVariable.
    qint32 place = kNamedVariable;
    // Of a variable kept by its name, where the name is in ScriptReading::names;
    // the caller knows the others by their place.
    qint32 name = -1;
    // How many times the file assigns it, and whether the game runs one of
    // them: one word, since a playlist has two records a track.
    quint32 assignments : 31 = 0;
    quint32 game : 1 = 0;
};
static_assert(sizeof(ScriptVariable) == 24);

// Values the file spells as they are stay in the script's bytes: a reading
// lives no longer than the bytes it was read from.
struct ScriptReading {
    ScriptStop stop;
    // Only the names the caller keeps, in the order the file first assigns
    // them: for a playlist the order of its entries, so that reading them in
    // that order runs through memory once.
    std::vector<ScriptVariable, LargeRoomAllocator<ScriptVariable>> variables;

    // The last value as the file spells it, but for backslashes the game drops,
    // which stay.
    ScriptText Spelled(const ScriptVariable& variable) const
    {
        return variable.other == 0 ? variable.value : others[variable.other - 1].spelled;
    }
    // The value the game holds when it stops reading: the last assignment it
    // ran (when it ran one: ScriptVariable::game).
    ScriptText GameValue(const ScriptVariable& variable) const
    {
        return variable.other == 0 ? variable.value : others[variable.other - 1].gameValue;
    }
    QByteArrayView Bytes(ScriptText text) const
    {
        const QByteArrayView from = (text.at & ScriptText::kDecoded) != 0 ? QByteArrayView(decoded) : script;
        return from.sliced(text.at & ~ScriptText::kDecoded, text.size);
    }
    // In lower case, with its index ("$tvxmusicpaths1"); empty for a variable
    // kept by its place.
    QByteArrayView NameOf(const ScriptVariable& variable) const
    {
        return variable.name < 0 ? QByteArrayView() : QByteArrayView(names[static_cast<std::size_t>(variable.name)]);
    }

    // A variable by the place the caller gave it, or by its name. Without a
    // place table a place is looked for from the first variable on: for the
    // few a reader asks for, like a count assigned before the entries.
    const ScriptVariable* AtPlace(qint64 place) const;
    const ScriptVariable* Find(const QByteArray& name) const;

    QByteArrayView script;
    // The values whose bytes differ from the script's, one after another.
    QByteArray decoded;
    // The spelling and the game's value of the few variables where either is
    // not the value.
    struct Other {
        ScriptText spelled;
        ScriptText gameValue;
    };
    std::vector<Other> others;
    std::vector<QByteArray> names;
    // Where each variable stands in variables, plus one: by place, and by name
    // for those kept without one. No place table is made while every place
    // comes past the one before it (the variables are then in the order of
    // their places).
    std::vector<quint32> byPlace;
    QHash<QByteArray, qsizetype> byName;
};

// A script longer than kLongestScript raises std::length_error: no file the
// programs read is (kMaxFileSize).
ScriptReading ReadScript(QByteArrayView script, KeepVariable keep);

// The longest token the game's scanner takes: a string's quotes count too. A
// comment or a run of blanks must stay shorter.
inline constexpr qsizetype kLongestScriptToken = 4096;

// The bytes the game stores for what stands between a string's quotes; no value
// and the reason for an escape that does not compile or a token too long.
std::optional<QByteArray> GameStringValue(QByteArrayView written, QString* reason = nullptr);

}  // namespace tvx
