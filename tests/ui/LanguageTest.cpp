// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language and through a screen reader's eyes: every
// text it shows comes from a catalog, every control has a name, and a track's
// warning and the kind of its name reach assistive technology.
#include "app/Translations.h"
#include "tests/ui/WindowFixture.h"
#include "ui/DeletePlaylistDialog.h"
#include "ui/TrackListPresentation.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tvx {
namespace {

using test::WindowFixture;

// Wraps every text it is asked for, so a text that never went through a
// catalog stands out in the window.
class PseudoTranslator : public QTranslator {
public:
    // The checks look for this opening bracket anywhere in a text, not only at its start, so a
    // caption put together from translated pieces passes as well.
    static constexpr QStringView kOpen = u"\u27e6";

    // Only the source text counts here: context, disambiguation and number are ignored.
    // Placeholders and "&" stay inside the brackets, so "&Save" becomes the same text between two
    // brackets and keeps its access key, and a later arg() still finds its %1.
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        const QString text = QString::fromUtf8(source);
        // An empty source stays empty. With brackets around it, a text that should show nothing
        // would appear in the window.
        return text.isEmpty() ? text : kOpen.toString() + text + QStringLiteral("\u27e7");
    }
    // QTranslator calls itself empty until a catalog file is loaded, and installTranslator() then
    // returns false and sends no LanguageChange event. This one has no file, so it has to say that
    // it is not empty.
    bool isEmpty() const override { return false; }
};

// Takes every translator out again and the default locale back.
class CatalogGuard {
public:
    // Finds the translators as direct children of the application object, so a translator that is
    // to be cleaned up here must have qApp as its parent.
    ~CatalogGuard()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(locale_);
    }

private:
    // A default-constructed QLocale is the default locale of that moment. The guard must therefore
    // be made before the test installs a translation, or it would put back the changed locale.
    QLocale locale_;
};

// Every text a user reads in the widget and below it: captions, titles, action
// and menu texts, tooltips, accessible names.
QStringList VisibleTexts(QWidget* top)
{
    QStringList texts{top->windowTitle()};
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    // findChildren() leaves out the widget it is called on, so the top widget is added by hand;
    // otherwise its own tooltip, accessible name and actions would be missed.
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName();
        if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* frame = qobject_cast<QGroupBox*>(widget)) {
            texts << frame->title();
        } else if (const auto* menu = qobject_cast<QMenu*>(widget)) {
            texts << menu->title();
        }
        // Menu entries are the actions of their QMenu, so this loop collects them too. An action
        // without a tooltip of its own answers with its text, which carries the translator's mark
        // just as the text does. An action held by several widgets is listed more than once, which
        // does no harm.
        for (const QAction* action : widget->actions()) {
            texts << action->text() << action->toolTip() << action->statusTip();
        }
    }
    // Header captions belong to the model and not to a widget, so they are read from there. Only
    // the first tree view found is asked; a widget without one skips this step.
    if (auto* view = top->findChild<QTreeView*>()) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            texts << view->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    // Null and empty strings compare equal, so both go. A tooltip that was not set is therefore
    // not reported as untranslated.
    texts.removeAll(QString());
    return texts;
}

class Language : public WindowFixture {
protected:
    // Destroys the window while the rest of the fixture still exists, whatever the order of the
    // members.
    void TearDown() override { form.reset(); }
};

TEST_F(Language, EveryTextOfTheWindowComesFromTheCatalog)
{
    const CatalogGuard guard;
    auto* pseudo = new PseudoTranslator;
    // The parent is what lets the guard find and delete this translator at the end of the test.
    pseudo->setParent(qApp);
    QCoreApplication::installTranslator(pseudo);
    // The translator has to be installed before the window is built, so that the texts looked up
    // during construction already come through it.
    ASSERT_TRUE(Open());

    // The path field shows a folder and the recent entries file names: the
    // user's data, not the window's words.
    const QString folder = form->findChild<QLineEdit*>(QStringLiteral("pathField"))->text();
    QStringList untranslated;
    for (const QString& text : VisibleTexts(form.get())) {
        if (!text.contains(PseudoTranslator::kOpen) && text != folder) {
            untranslated << text;
        }
    }
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QStringLiteral(" | ")).toStdString();

    // What commands say in the status bar and the boxes.
    form->setDirPath(rock);
    // Runs a real command on a folder: both the message and the summary that follow from it have
    // to come from the catalog.
    Click("AddDirBtn");
    EXPECT_TRUE(form->statusMessage().contains(PseudoTranslator::kOpen)) << form->statusMessage().toStdString();
    EXPECT_TRUE(form->summary().contains(PseudoTranslator::kOpen)) << form->summary().toStdString();
    form->actions().sortByName->trigger();
    EXPECT_TRUE(form->statusMessage().contains(PseudoTranslator::kOpen)) << form->statusMessage().toStdString();
    dialogs.saveChoices = {SaveChoice::Discard};
    form->actions().newPlaylist->trigger();
    // Drops what earlier commands reported, so that the count below is that of Save As alone. The
    // count is asserted first because messages[0] needs an entry to exist.
    dialogs.messages.clear();
    form->actions().saveAs->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(PseudoTranslator::kOpen)) << dialogs.messages[0].toStdString();

    // Built while the pseudo translator is installed. As a local declared after the guard it is
    // destroyed before the translator goes, and also before TearDown() destroys the window passed
    // as its parent.
    DeletePlaylistDialog deleting(form->gameBase(), dialogs, form.get());
    untranslated.clear();
    // Unlike the window above, the dialog gets no exception for a folder: each text collected from
    // it must carry the mark.
    for (const QString& text : VisibleTexts(&deleting)) {
        if (!text.contains(PseudoTranslator::kOpen)) {
            untranslated << text;
        }
    }
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(Language, GermanAndFrenchCatalogsSpeakForTheEditorAndForQt)
{
    struct Case {
        const char* language;
        const char* save;
        const char* qtCancel;  // Qt's own button, from its qtbase catalog
    };
    const Case cases[] = {
        {"de", "&Speichern", "Abbrechen"},
        {"fr", "&Enregistrer", "Annuler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // One guard for each language: its destructor runs at the end of the pass, so French does
        // not start with the German translators still installed.
        const CatalogGuard guard;
        // Only the first two letters are compared, so an answer with a region, such as "de_DE" for
        // "de", passes too.
        EXPECT_EQ(InstallTranslations(QLatin1String(c.language)).left(2), QLatin1String(c.language));
        ASSERT_TRUE(Open());
        EXPECT_EQ(form->actions().save->text(), QString::fromUtf8(c.save));
        EXPECT_NE(form->windowTitle(), QStringLiteral("Tarvex's MP3 PlayList Editor[*]"));
        // The probe only finds out whether Qt's catalog, such as qtbase_de, is on this machine; it
        // is not installed itself. The translation checked inside therefore comes from what
        // InstallTranslations() put in place, not from the probe.
        if (QTranslator probe; probe.load(QLocale(QLatin1String(c.language)), QStringLiteral("qtbase"),
                                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel));
        } else {
#ifndef Q_OS_WIN
            // The Windows release ships Qt's catalogs beside the program; the
            // cross-built Qt the tests run with has none.
            ADD_FAILURE() << "Qt's own catalog for " << c.language << " is not installed (qt6-translations-l10n)";
#endif
        }
        // The window goes before the guard takes the translators out at the end of the pass, and
        // the next language gets a window built from scratch.
        form.reset();
    }
    EXPECT_TRUE(TranslatedLanguages().contains(QStringLiteral("de")));
    EXPECT_TRUE(TranslatedLanguages().contains(QStringLiteral("fr")));
}

// The letter after "&" (lower case), none when the text has no access key.
QChar AccessKey(const QString& text)
{
    // Stops one short of the end, because an "&" in the last place has no letter after it and the
    // next character is read without a further check.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toLower();
            }
            // "&&" stands for a plain ampersand, so its second half must be skipped too. In "R&&B
            // &Go" the scan jumps over both and returns "g"; without the jump the second "&" would
            // make "b" the key.
            ++i;
        }
    }
    // The null character stands for "no key"; Clashes() tests for it with isNull().
    return {};
}

// Access keys that more than one entry claims, as "key: text, text".
QStringList Clashes(const QStringList& texts)
{
    // A multi-hash keeps each text under its key, even the same text twice, so two entries with
    // identical captions count as a clash as well.
    QMultiHash<QChar, QString> byKey;
    for (const QString& text : texts) {
        if (const QChar key = AccessKey(text); !key.isNull()) {
            byKey.insert(key, text);
        }
    }
    QStringList clashes;
    // uniqueKeys() names a key once however many texts share it, so "&Save" and "&Sort" give a
    // single line for "s" that lists both.
    for (const QChar key : byKey.uniqueKeys()) {
        if (byKey.count(key) > 1) {
            clashes << QStringLiteral("%1: %2").arg(key).arg(byKey.values(key).join(QStringLiteral(", ")));
        }
    }
    return clashes;
}

TEST_F(Language, AccessKeysAreUniqueInEachMenuAndAmongTheButtons)
{
    // English is checked like the translations, since a clash can just as well sit in the source
    // texts.
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        const CatalogGuard guard;
        InstallTranslations(QLatin1String(language));
        ASSERT_TRUE(Open());
        auto* bar = form->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QStringList top;
        for (QAction* entry : bar->actions()) {
            top << entry->text();
            // Begins anew for each menu, because the entries of an open menu compete only with
            // each other. The captions of the menus themselves go into the other list, where they
            // compete with the buttons.
            QStringList items;
            for (const QAction* item : entry->menu()->actions()) {
                items << item->text();
            }
            EXPECT_TRUE(Clashes(items).isEmpty()) << Clashes(items).join(QStringLiteral("; ")).toStdString();
        }
        // Alt with a letter reaches a menu or a button of the window: one each.
        for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            top << button->text();
        }
        EXPECT_TRUE(Clashes(top).isEmpty()) << Clashes(top).join(QStringLiteral("; ")).toStdString();
        form.reset();
    }
}

TEST(LanguageOption, IsTakenOutOfTheArguments)
{
    // The expected language is empty when no option is taken, and the remaining arguments then
    // equal the original ones, order included. The program name in front stays in each case.
    struct Case {
        const char* name;
        QStringList arguments;
        QString language;
        QStringList rest;
    };
    const QString program = QStringLiteral("tvx-playlist");
    // The option may stand before or after a command, with one dash or two, its value separate or
    // joined by "=". A region is kept, as in "fr_CA". An option without a value is not consumed.
    const Case cases[] = {
        {"long",
         {program, QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("show"), QStringLiteral("a")},
         QStringLiteral("de"),
         {program, QStringLiteral("show"), QStringLiteral("a")}},
        {"Qt's",
         {program, QStringLiteral("where"), QStringLiteral("-lang"), QStringLiteral("fr")},
         QStringLiteral("fr"),
         {program, QStringLiteral("where")}},
        {"joined", {program, QStringLiteral("--lang=fr_CA")}, QStringLiteral("fr_CA"), {program}},
        {"none",
         {program, QStringLiteral("show"), QStringLiteral("x.tvl")},
         {},
         {program, QStringLiteral("show"), QStringLiteral("x.tvl")}},
        // After "--" every argument is a file, whatever its name.
        {"after --",
         {program, QStringLiteral("--"), QStringLiteral("--lang"), QStringLiteral("de")},
         {},
         {program, QStringLiteral("--"), QStringLiteral("--lang"), QStringLiteral("de")}},
        {"no value", {program, QStringLiteral("--lang")}, {}, {program, QStringLiteral("--lang")}},
    };
    for (const Case& c : cases) {
        // TakeLanguageOption() edits the list it is given, so it works on a copy while the
        // constant case keeps the original.
        QStringList arguments = c.arguments;
        EXPECT_EQ(TakeLanguageOption(arguments), c.language) << c.name;
        EXPECT_EQ(arguments, c.rest) << c.name;
    }
}

// Visits the accessible tree below an interface, the interface first.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit)
{
    // A stack instead of recursion, so a deep tree costs no call depth.
    QList<QAccessibleInterface*> pending{root};
    // The limit ends the walk even if the tree is enormous or leads back into itself. Null entries
    // count towards it too.
    for (int visited = 0; !pending.isEmpty() && visited < 100000; ++visited) {
        QAccessibleInterface* node = pending.takeLast();
        // A child that cannot be had comes back as null and was pushed unchecked, so it is sorted
        // out here, before the visitor sees it.
        if (node == nullptr) {
            continue;
        }
        visit(node);
        // Pushed from last to first, because the stack hands out the newest entry first: children
        // A, B, C go in as C, B, A and are visited as A, B, C, each followed by its own
        // descendants.
        for (int i = node->childCount() - 1; i >= 0; --i) {
            pending.append(node->child(i));
        }
    }
}

class Accessibility : public WindowFixture {
protected:
    void TearDown() override { form.reset(); }

    // Every control Tab reaches that a screen reader could not name.
    static QStringList UnnamedControls(QWidget* top)
    {
        QStringList unnamed;
        Walk(QAccessible::queryAccessibleInterface(top), [&unnamed](QAccessibleInterface* node) {
            const QAccessible::State state = node->state();
            // Null for a node that has no object or whose object is not a widget; such nodes are
            // passed over below, but the walk still goes into their children.
            auto* widget = qobject_cast<QWidget*>(node->object());
            // Only the controls themselves: their rows and cells are named by
            // what they show.
            if (widget == nullptr || !state.focusable || state.invisible || !widget->isVisibleTo(widget->window()) ||
                !(widget->focusPolicy() & Qt::TabFocus)) {
                return;
            }
            // A name of nothing but spaces is as useless to a listener as none, so it counts as
            // missing.
            if (node->text(QAccessible::Name).trimmed().isEmpty()) {
                // The class name is added because a control can lack an object name too and would
                // otherwise be hard to find from the failure message.
                unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                         QString::fromLatin1(widget->metaObject()->className()));
            }
        });
        unnamed.removeDuplicates();
        return unnamed;
    }
};

TEST_F(Accessibility, EveryControlTabReachesHasAName)
{
    ASSERT_TRUE(Open());
    const QStringList unnamed = UnnamedControls(form.get());
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();

    DeletePlaylistDialog deleting(form->gameBase(), dialogs, form.get());
    // Controls of a dialog that is not shown report themselves as invisible. UnnamedControls()
    // would skip them all and the check would pass without having looked at anything.
    deleting.show();
    const QStringList unnamedInDialog = UnnamedControls(&deleting);
    EXPECT_TRUE(unnamedInDialog.isEmpty()) << unnamedInDialog.join(QStringLiteral(", ")).toStdString();
}

TEST_F(Accessibility, EveryButtonHasAnAccessKeyOrAShortcut)
{
    ASSERT_TRUE(Open());
    DeletePlaylistDialog deleting(form->gameBase(), dialogs, form.get());
    QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    buttons << deleting.findChildren<QPushButton*>();
    // English has no letter left for Forget Folder: its key is the File menu's.
    ASSERT_TRUE(form->actions().forgetGameFolder->text().contains(QLatin1Char('&')));
    for (const QPushButton* button : buttons) {
        EXPECT_TRUE(button->text().contains(QLatin1Char('&')) || !button->shortcut().isEmpty() ||
                    button->objectName() == QLatin1String("ForgetGameFolderBtn"))
            << button->objectName().toStdString();
    }
}

TEST_F(Accessibility, ATrackRowSaysItsWarningAndItsNameKind)
{
    ASSERT_TRUE(Open());
    // Row 0 has a stored name and should give no warning; row 1 carries the marker instead of a
    // name, and a path the game cannot play. Together they cover both kinds of description.
    form->tracks().replaceAll({Track{QStringLiteral("Song.MP3"), QStringLiteral("Stored")},
                               Track{QStringLiteral("/MP3/Rock/gone.mp3"), kUnnamedMarker}});
    auto* view = Find<QTreeView>("trackList");
    // The view puts off laying out new rows until the event loop runs. Done at once here, so that
    // the accessible table already counts both rows.
    view->doItemsLayout();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_EQ(table->rowCount(), 2);
    // Taken from the presentation instead of being spelled out, so the test follows the wording of
    // the reason. It must not be empty: each string contains the empty one, and the check for it
    // below would prove nothing.
    const QString problem = form->presentation().PlayProblem(1);
    ASSERT_FALSE(problem.isEmpty());
    // A screen reader may stop at any cell, so the description has to be complete in each column
    // and not just in the first.
    for (int column = 0; column < table->columnCount(); ++column) {
        SCOPED_TRACE(column);
        QAccessibleInterface* stored = table->cellAt(0, column);
        QAccessibleInterface* marked = table->cellAt(1, column);
        ASSERT_NE(stored, nullptr);
        ASSERT_NE(marked, nullptr);
        // Compared as a whole, so a warning added to a playable track would fail here.
        EXPECT_EQ(stored->text(QAccessible::Description), QStringLiteral("The name is stored in the playlist."));
        const QString description = marked->text(QAccessible::Description);
        EXPECT_TRUE(description.startsWith(QStringLiteral("Warning: the game cannot play this track.")))
            << description.toStdString();
        EXPECT_TRUE(description.contains(problem)) << description.toStdString();
        EXPECT_TRUE(description.contains(QStringLiteral("derived from the file name"))) << description.toStdString();
    }
}

TEST_F(Accessibility, TabFollowsTheWindowFromTheTop)
{
    ASSERT_TRUE(Open());
    const QStringList expected{QStringLiteral("pathField"),
                               QStringLiteral("GoUpButton"),
                               QStringLiteral("GoHomeButton"),
                               QStringLiteral("GoMusicButton"),
                               QStringLiteral("GoGameBaseButton"),
                               QStringLiteral("GoGameMusicButton"),
                               QStringLiteral("filterField"),
                               QStringLiteral("dirList"),
                               QStringLiteral("fileList"),
                               QStringLiteral("AddDirBtn"),
                               QStringLiteral("AddFileBtn"),
                               QStringLiteral("ImportM3UBtn"),
                               QStringLiteral("ImportPLSBtn"),
                               QStringLiteral("trackList"),
                               QStringLiteral("MoveTrackUpBtn"),
                               QStringLiteral("MoveTrackDownBtn"),
                               QStringLiteral("RemFileBtn"),
                               QStringLiteral("ClearListBtn"),
                               QStringLiteral("DeletePlayListButton"),
                               QStringLiteral("LoadPlayLstBtn"),
                               QStringLiteral("SavePlayListBtn")};
    QStringList order;
    QWidget* widget = Find<QLineEdit>("pathField");
    // The focus chain is a ring. The step limit ends the loop when fewer controls qualify than
    // expected, which would otherwise go round without end.
    for (int step = 0; step < 200 && order.size() < expected.size(); ++step) {
        // Widgets that Tab passes over are left out, such as inner parts, hidden controls and
        // disabled ones. The expected controls must therefore all be enabled in a newly opened
        // window.
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(form.get()) && widget->isEnabled()) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(order, expected);
    // The walk stops once it has as many names as expected, so a Tab stop behind the last of them
    // would go unnoticed there; this button is checked on its own.
    EXPECT_FALSE(Find("showAboutButton")->focusPolicy() & Qt::TabFocus);
}

}  // namespace
}  // namespace tvx
