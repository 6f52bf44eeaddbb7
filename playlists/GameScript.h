// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace tvx {

// What the game's script compiler makes of a playlist: the assignments it runs,
// with the values as it stores them, and where it stops. The game reads the file
// as bytes; 0xFF is its end of file, a NUL the end of the text.

struct GameAssignment {
    QByteArray variable;  // "$name" without the index
    QByteArray index;     // empty for a plain variable
    QByteArray value;     // a string's stored bytes, or a number's digits
    int line = 0;
};

struct GameScript {
    QList<GameAssignment> assignments;  // those before the first error
    QString error;                      // empty when the whole file compiles
    int errorLine = 0;
    bool quits = false;  // a token too long: the game stops with a fatal error

    // The value of "$array[index]" (variable names without regard to case).
    const GameAssignment* Find(QByteArrayView array, QByteArrayView index = {}) const;
};

GameScript CompileAsTheGame(QByteArrayView script);

// The bytes the game stores for what stands between a string's quotes; no value
// and the reason for an escape that does not compile or a token too long.
std::optional<QByteArray> GameStringValue(QByteArrayView written, QString* reason = nullptr);

}  // namespace tvx
