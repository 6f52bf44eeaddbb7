// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Our own reader of how the game's script compiler takes a playlist apart, kept
// apart from the product's code so that each checks the other: what the game
// stores for every assignment it runs, and where it stops.

#include <QByteArray>
#include <QByteArrayView>

#include <map>
#include <string>
#include <vector>

namespace tvx::test {

struct OracleAssignment {
    QByteArray variable;  // the whole name in lower case, index parts joined: "$tmms::mp3list1"
    QByteArray value;     // what the game stores: a string's bytes, a number converted, a word
};

struct OracleRead {
    std::vector<OracleAssignment> assignments;  // those the game runs, in order
    bool compiles = true;                       // false also when a 0xFF or NUL cuts a statement
    bool quits = false;                         // a token too long: the game stops with a fatal error
    std::string error;
};

OracleRead ReadAsTheGame(QByteArrayView script);

// The variables after the assignments ran: the last value of each.
std::map<QByteArray, QByteArray> OracleVariables(const OracleRead& read);

// What a player script plays from the variables: entry k for k = 1 to the count
// (its leading digits), when a path is held for it; its name, or empty.
struct OracleEntry {
    long long number;
    QByteArray path;
    QByteArray name;
};
std::vector<OracleEntry> OraclePlays(const OracleRead& read, QByteArrayView count, QByteArrayView paths,
                                     QByteArrayView names);

}  // namespace tvx::test
