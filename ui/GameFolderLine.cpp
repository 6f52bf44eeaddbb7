// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameFolderLine.h"

#include "app/Startup.h"
#include "platform/GamePaths.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tvx {

// Shows where the game is, or where it was looked for, and offers the two commands that change
// that choice. The label and buttons are built once; Show then rewrites the text and the forget
// button's visibility from a start-up result. Clicks change nothing here: both buttons pass their
// signal on, so the owner acts on it and calls Show with the new result.
GameFolderLine::GameFolderLine(QWidget* parent)
    : QWidget(parent), text_(new QLabel(this)), choose_(new QPushButton(QStringLiteral("Game f&older..."), this)),
      forget_(new QPushButton(QStringLiteral("Forget Folder"), this))
{
    text_->setObjectName(QStringLiteral("gameText"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    choose_->setObjectName(QStringLiteral("GameFolderBtn"));
    choose_->setAutoDefault(false);
    choose_->setToolTip(QStringLiteral("Pick the folder that holds the game's base folder"));
    forget_->setObjectName(QStringLiteral("ForgetGameFolderBtn"));
    forget_->setAutoDefault(false);
    forget_->setToolTip(QStringLiteral("Forget the chosen folder and find the game through its registry entry"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_, 1);
    layout->addWidget(forget_);
    layout->addWidget(choose_);
    connect(choose_, &QPushButton::clicked, this, &GameFolderLine::chooseClicked);
    connect(forget_, &QPushButton::clicked, this, &GameFolderLine::forgetClicked);
}

void GameFolderLine::Show(const StartupResult& startup)
{
    QString text;
    // An empty base counts as not found too, since there would be no path to show.
    if (!startup.gameFound || startup.gameBase.isEmpty()) {
        text = QStringLiteral("Tribes 2 was not found: looked in %1. Point the editor at it with Game folder...")
                   .arg(WhereLookedText(startup));
    } else {
        text = QStringLiteral("Tribes 2: %1").arg(ToHostPath(startup.gameBase).text());
        if (!startup.chosenFolder.isEmpty()) {
            text += QStringLiteral(" (the folder you chose)");
        }
#ifndef Q_OS_WIN
        else if (!startup.prefix.isEmpty()) {
            text += QStringLiteral(", in the Wine prefix %1").arg(startup.prefix);
        }
#endif
    }
    text_->setText(text);
    // The tooltip carries the whole text, for when the wrapped label has less height than it
    // needs.
    text_->setToolTip(text);
    // Without a chosen folder there is nothing to forget.
    forget_->setVisible(!startup.chosenFolder.isEmpty());
}

QString GameFolderLine::text() const
{
    return text_->text();
}

}  // namespace tvx
