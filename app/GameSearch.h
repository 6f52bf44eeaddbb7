// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tvx {

// Where the game's registry entry is looked for off Windows: the Wine prefixes of
// the usual launchers, in the order they are tried.
// $WINEPREFIX, ~/.wine, Lutris (~/Games/* and the "prefix:" of its game files),
// Bottles (native and Flatpak), PlayOnLinux, then Steam's Proton prefixes of every
// Steam library. Only folders that exist, each once.
QStringList CandidatePrefixes();

struct PrefixSearch {
    QString prefix;      // the first candidate whose registry holds the game; empty when none
    QStringList looked;  // every candidate tried, in order
};

// Tries the candidates in order. The prefix in use is left as it was.
PrefixSearch FindGamePrefix();

// The Wine prefix a host path lies in: the nearest folder above it that has a
// "dosdevices" folder; empty when there is none.
QString PrefixHolding(const QString& hostPath);

}  // namespace tvx
