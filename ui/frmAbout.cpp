/*
 * Builds the fixed-size About dialog and the credits text it shows. The constructor places each
 * child widget by hand from twip coordinates, with no layout, then fills in the title, version and
 * credits. The credits flow from one shared record through a function that joins them into lines,
 * and the result goes into a single label. Child widgets belong to the dialog through Qt's parent
 * ownership, so the raw pointers are never deleted here.
 */
#include "ui/frmAbout.h"

#include "app/AppInfo.h"
#include "ui/Resources.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace tvx {

const AboutCredits& Credits()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The values are matched to the fields by position, so their order must follow the struct's.
    static const AboutCredits credits{
        QStringLiteral("tvx@example.org"),
        QStringLiteral("https://example.org/tvx"),
        QStringLiteral("TvxPlayListEditor (tvx@example.org)"),
        QStringLiteral("https://example.org/tvx/source"),
        QStringLiteral("https://example.org/tvx/layout"),
    };
    return credits;
}

QString CreditsText()
{
    const AboutCredits& c = Credits();
    return QStringList{
        QStringLiteral("Written by Tarvex - ") + c.authorEmail,
        QStringLiteral("Web: ") + c.webPage,
        QStringLiteral("Tribes 2 Warrior Name: Tarvex"),
        QStringLiteral("Registry Code by ") + c.registryCodeAuthor,
        QStringLiteral("Source Code available at ") + c.sourceCodeSite,
        QStringLiteral("Window Resize Source Code Provided By: ") + c.resizeCodeSite,
    }
        .join(QLatin1Char('\n'));
}

namespace {

QLabel* Label(QWidget* parent, const char* name, QRect place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The coordinates are in twips but the thickness is in pixels. The width is divided after
// subtracting: 120 to 5669 gives 5549 / 15 = 369 pixels, the fraction dropped.
void Line(QWidget* parent, const char* name, int x1, int y, int x2, const QColor& color, int thickness)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    // With no frame shape, the line is visible only as a filled background in the palette's Window
    // colour.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    line->setGeometry(x1 / kTwipsPerPixel, y / kTwipsPerPixel, (x2 - x1) / kTwipsPerPixel, thickness);
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    InitUiResources();
    setObjectName(QStringLiteral("frmAbout"));
    UseDesignFont(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 5730 by 2730 twips make 382 by 182 pixels.
    setFixedSize(TwipsSize(5730, 2730));
    const QIcon picture(QStringLiteral(":/icons/about.svg"));
    setWindowIcon(picture);

    QLabel* picIcon = Label(this, "picIcon", TwipsRect(240, 240, 540, 540));
    picIcon->setPixmap(picture.pixmap(32, 32));
    lblTitle_ = Label(this, "lblTitle", TwipsRect(1050, 240, 3885, 240));
    lblVersion_ = Label(this, "lblVersion", TwipsRect(1050, 480, 3885, 225));
    lblDescription_ = Label(this, "lblDescription", TwipsRect(1050, 720, 3885, 570));
    lblDescription_->setWordWrap(true);
    lblDescription_->setText(
        QStringLiteral("Builds playlists for the MP3 player scripts of Tribes 2 from your own music."));
    for (QLabel* black : {lblTitle_, lblDescription_}) {
        QPalette palette = black->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        black->setPalette(palette);
    }
    Line(this, "Line1_0", 120, 1320, 5669, Qt::white, 2);
    aboutLabel_ = Label(this, "aboutLabel", TwipsRect(120, 1440, 5535, 1215));
    aboutLabel_->setWordWrap(true);
    // Plain text keeps the line feeds between the credits as line breaks; rich text would fold
    // them into spaces.
    aboutLabel_->setTextFormat(Qt::PlainText);
    // The button overlaps the credits label, so it must be created after it: later siblings stack
    // on top and get the clicks.
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(TwipsRect(4245, 1440, 1260, 345));
    cmdOK_->setDefault(true);
    Line(this, "Line1_1", 90, 2445, 5654, QColor(128, 128, 128), 1);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    // Load: the texts are set anew every time the box opens.
    setWindowTitle(QStringLiteral("About ") + kAppTitle);
    lblVersion_->setText(QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    lblTitle_->setText(kAppTitle);
    aboutLabel_->setText(CreditsText());
}

}  // namespace tvx
