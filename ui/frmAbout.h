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

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

private:
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblDescription_ = nullptr;
    QLabel* aboutLabel_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace tvx
