// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Our own reader of how the game's script compiler takes a playlist apart, kept
// apart from the product's code so that each checks the other: what the game
// stores for every assignment, and where it stops.

#include <QByteArray>
#include <QByteArrayView>

#include <string>
#include <vector>

namespace tvx::test {

struct OracleAssignment {
    QByteArray variable;  // "$name", without the index
    QByteArray index;     // empty without one
    QByteArray value;     // what the game stores: a string's bytes or a number's digits
};

struct OracleRead {
    std::vector<OracleAssignment> assignments;  // those before the first error
    bool compiles = true;
    bool quits = false;  // a token too long: the game stops with a fatal error
    std::string error;
};

OracleRead ReadAsTheGame(QByteArrayView script);

// The values the game holds for an array: entry k of the result is "$array[k+1]";
// false when the array's entries are not 1, 2, 3... in order.
bool OracleArray(const OracleRead& read, QByteArrayView array, std::vector<QByteArray>& values);

}  // namespace tvx::test
