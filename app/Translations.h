// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tvx {

// The language asked for on a command line: "--lang CODE", "--lang=CODE" or
// "-lang CODE". The option and its value are taken out of the arguments (the
// first, the program, is never looked at); empty when none is given.
QString TakeLanguageOption(QStringList& arguments);

// Installs the programs' own catalog and Qt's for the language (a code such as
// "de" or "fr_CA"; the system's languages when empty), and makes it the
// default locale when one is given. Needs the application object. A language
// without a catalog leaves the texts in English. Returns the catalog's language
// ("de"), or empty when none was found.
QString InstallTranslations(const QString& language = {});

// The languages the programs carry a catalog for, besides English.
QStringList TranslatedLanguages();

}  // namespace tvx
