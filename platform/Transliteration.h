// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace tvx {

// The text with every run of characters that the game's code page cannot hold
// replaced by the closest letters it can (ICU's "Any-Latin; Latin-ASCII":
// "夜に駆ける" becomes "yeni qukeru"); characters the code page holds stay as they
// are, so "Motörhead" keeps its "ö". What has no Latin form is left as it is (the
// game shows it as "?").
QString ClosestGameText(QStringView text);

// True when ClosestGameText comes from ICU; a build without ICU only takes the
// accents off letters (NFKD) and leaves other scripts as they are.
bool HasFullTransliteration();

}  // namespace tvx
