// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tvx {

struct StartupResult;

// The line at the foot of the main window that says where the game is, or that
// it was not found and where the editor looked, with the Game folder... command
// and, while a chosen folder is in use, the command that forgets it.
class GameFolderLine : public QWidget {
    Q_OBJECT

public:
    explicit GameFolderLine(QWidget* parent = nullptr);

    void Show(const StartupResult& startup);
    QString text() const;

signals:
    void chooseClicked();
    void forgetClicked();

private:
    QLabel* text_;
    QPushButton* choose_;
    QPushButton* forget_;
};

}  // namespace tvx
