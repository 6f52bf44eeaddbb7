// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutBox.h"

#include "app/AppInfo.h"
#include "ui/DesignUnits.h"
#include "ui/Resources.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace tvx {

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// values are matched to the fields of AboutCredits by position alone, and as all five are
// QStrings, a swapped pair would still compile and show up under the wrong beginning.
const AboutCredits& Credits()
{
    static const AboutCredits credits{
        QStringLiteral("tvx@example.org"),
        QStringLiteral("https://example.org/tvx"),
        QStringLiteral("TvxPlayListEditor (tvx@example.org)"),
        QStringLiteral("https://example.org/tvx/source"),
        QStringLiteral("https://example.org/tvx/layout"),
    };
    return credits;
}

// Five of the lines take their end from Credits(); the warrior name is written out whole here. The
// join puts line feeds between the lines and none after the last, so the label that shows them
// gets no empty line to measure.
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
    // Aligned to the top so that the first line stays put when the constructor makes a label
    // taller than its design height.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A frame without a border, filled with one colour: the rectangle itself is the line, so its
// height is the thickness in pixels.
QFrame* Line(QWidget* parent, const char* name, QRect place, const QColor& color)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    // Without this the palette's Window colour set below would not be painted, and the line would
    // not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    line->setGeometry(place);
    return line;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    InitUiResources();
    setObjectName(QStringLiteral("frmAbout"));
    // The design placements grow with the desktop font, as the main window's do.
    const double scale = DesignScale(font());
    const auto place = [scale](int left, int top, int width, int height) {
        return ScaledDesignUnitsRect(scale, left, top, width, height);
    };
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QIcon picture = UiIcon(QStringLiteral("about"));
    setWindowIcon(picture);

    QLabel* picIcon = Label(this, "picIcon", place(240, 240, 540, 540));
    // The smaller of the label and 32 by 32 pixels times the scale, taken for width and height
    // apart: at a scale of 1.5 the picture is asked for at no more than 48 by 48.
    picIcon->setPixmap(picture.pixmap(picIcon->size().boundedTo(QSize(32, 32) * scale)));
    titleLabel_ = Label(this, "lblTitle", place(1050, 240, 3885, 240));
    versionLabel_ = Label(this, "lblVersion", place(1050, 480, 3885, 225));
    descriptionLabel_ = Label(this, "lblDescription", place(1050, 720, 3885, 570));
    descriptionLabel_->setWordWrap(true);
    // The licence is stated where every user of the program sees it.
    descriptionLabel_->setText(
        tr("Playlists for the MP3 players of Tribes 2. Free software: GNU GPL, version 3 or later."));
    for (QLabel* black : {titleLabel_, descriptionLabel_}) {
        QPalette palette = black->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        black->setPalette(palette);
    }
    // The design height is 0, so only the corner and the width come from the design; the thickness
    // is 2 pixels at every scale.
    Line(this, "Line1_0", QRect(place(120, 1320, 5549, 0).topLeft(), QSize(place(0, 0, 5549, 0).width(), 2)),
         Qt::white);
    // The label's rectangle runs under the OK button, which starts at the same top. The button
    // must be created after it: later siblings lie on top and get the clicks.
    aboutLabel_ = Label(this, "aboutLabel", place(120, 1440, 5535, 1215));
    aboutLabel_->setWordWrap(true);
    aboutLabel_->setTextFormat(Qt::PlainText);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setGeometry(place(4245, 1440, 1260, 345));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Load: the texts are set anew every time the box opens.
    setWindowTitle(QStringLiteral("About ") + kAppTitle);
    // These texts have to be in place before the loop below, which measures what the labels hold.
    versionLabel_->setText(QStringLiteral("Version ") + VersionText());
    titleLabel_->setText(kAppTitle);
    aboutLabel_->setText(CreditsText());

    // Every label as tall as its text needs, the credits below the OK button's
    // top, and the closing line and the box's edge below the credits: no font
    // cuts a line off or runs the line through one.
    for (QLabel* label : {titleLabel_, versionLabel_, descriptionLabel_, aboutLabel_}) {
        // A wrapped text's height depends on the width it is given, so it is asked for at the
        // label's present width; an unwrapped one has a single hint. Labels only grow, and keep
        // their top left corner.
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (needed > label->height()) {
            label->resize(label->width(), needed);
        }
    }
    const int gap = place(0, 0, 0, 120).height();
    const QRect closing = place(90, 2445, 5564, 0);
    // bottom() is the last row inside the label, hence the 1 added. With a bottom of 199 and a gap
    // of 8 the line goes to 199 + 1 + 4 = 204, unless the design puts it lower still.
    const int lineTop = std::max(closing.top(), aboutLabel_->geometry().bottom() + 1 + gap / 2);
    Line(this, "Line1_1", QRect(closing.left(), lineTop, closing.width(), 1), QColor(128, 128, 128));
    const QSize design = place(0, 0, 5730, 2730).size();
    // The width stays as designed; the height covers the line's one pixel and a full gap under it.
    // For a line at 204 and a gap of 8 that is 213, or the design height if that is more.
    setFixedSize(design.width(), std::max(design.height(), lineTop + 1 + gap));
}

}  // namespace tvx
