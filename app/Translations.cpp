// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tvx {

namespace {

// Where the build puts the programs' catalogs (qt_add_translations).
const QString kCatalogFolder = QStringLiteral(":/i18n");

// Qt's own catalogs: where Qt was installed, then beside the program, where the
// Windows release ships them.
QStringList QtCatalogFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

}  // namespace

QString TakeLanguageOption(QStringList& arguments)
{
    QString language;
    for (qsizetype i = 1; i < arguments.size();) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            break;  // what follows is a file, whatever its name
        }
        if ((argument == QLatin1String("--lang") || argument == QLatin1String("-lang")) && i + 1 < arguments.size()) {
            language = arguments.at(i + 1);
            arguments.remove(i, 2);
        } else if (argument.startsWith(QLatin1String("--lang="))) {
            language = argument.sliced(7);
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return language;
}

QString InstallTranslations(const QString& language)
{
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    if (!language.isEmpty()) {
        QLocale::setDefault(locale);
    }
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(locale, QStringLiteral("tvx"), QStringLiteral("_"), kCatalogFolder)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    // Qt's dialogs and messages in the same language, where Qt's catalog is there.
    auto* qt = new QTranslator(QCoreApplication::instance());
    bool found = false;
    for (const QString& folder : QtCatalogFolders()) {
        if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            found = true;
            break;
        }
    }
    if (found) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return own->language();
}

QStringList TranslatedLanguages()
{
    QStringList languages;
    for (const QString& name : QDir(kCatalogFolder).entryList({QStringLiteral("tvx_*.qm")}, QDir::Files)) {
        languages.append(name.sliced(4, name.size() - 7));
    }
    return languages;
}

}  // namespace tvx
