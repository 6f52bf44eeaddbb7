// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tvx {

// The credits' fixed beginnings are the program's own; what follows them is kept
// here in one place for the maintainers to fill in.
struct AboutCredits {
    QString authorEmail;
    QString webPage;
    QString registryCodeAuthor;
    QString sourceCodeSite;
    QString resizeCodeSite;
};

const AboutCredits& Credits();
// The six credit lines joined by line feeds.
QString CreditsText();

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

private:
    QLabel* titleLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    QLabel* aboutLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace tvx
