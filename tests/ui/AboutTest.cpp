// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/WindowFixture.h"
#include "ui/AboutBox.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace tvx {
namespace {

// Gives the tests the main window, which only the key test opens; the text test builds an AboutBox
// directly.
class About : public test::WindowFixture { };

TEST_F(About, ShowsTitleVersionAndSixCreditLines)
{
    const AboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About TvxPlayListEditor"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("TvxPlayListEditor"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version " TVX_VERSION));
    const QStringList lines = box.findChild<QLabel*>(QStringLiteral("aboutLabel"))->text().split(QLatin1Char('\n'));
    // Asserted and not just expected, because the lines are indexed up to 5 below.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Written by Tarvex - ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Web: ")));
    EXPECT_EQ(lines[2], QStringLiteral("Tribes 2 Warrior Name: Tarvex"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Registry Code by ")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Source Code available at ")));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Window Resize Source Code Provided By: ")));
    // The credits are split at line feeds alone, so a carriage return would stay at the end of a
    // line.
    EXPECT_FALSE(CreditsText().contains(QLatin1Char('\r')));
    // The licence the program is released under.
    EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("lblDescription"))
                    ->text()
                    .contains(QStringLiteral("GNU GPL, version 3 or later")));
}

TEST_F(About, EnterAndEscapeClose)
{
    ASSERT_TRUE(Open());
    // Each key gets a newly opened box, as the one before has been closed by then.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closed = false;
        // Queued before the click, because the click doesn't return while the modal box is open.
        // The timer fires inside the box's own event loop and presses the key there.
        QTimer::singleShot(0, [key] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("About TvxPlayListEditor"));
            QTest::keyClick(modal, key);
        });
        Click("showAboutButton");
        closed = QApplication::activeModalWidget() == nullptr;
        EXPECT_TRUE(closed) << key;
    }
}

// All of the box's text shows at every desktop font: no label cuts a line off,
// the closing line runs below the credits, and the box holds them all.
class AboutFonts : public ::testing::TestWithParam<double> { };

TEST_P(AboutFonts, ShowAllTheirText)
{
    // The application font is shared by all tests in the process, so it is put back at the end.
    const QFont saved = QApplication::font();
    QFont font = saved;
    font.setPointSizeF(GetParam());
    QApplication::setFont(font);
    {
        // Built after the font is set, so that its layout is worked out for that font, and
        // destroyed before the old font returns.
        const AboutBox box;
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) {
                continue;  // the picture
            }
            // A wrapping label needs more height the narrower it is, so it is asked for its height
            // at the width it really got; for other labels the size hint is enough.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            EXPECT_LE(needed, label->height()) << label->objectName().toStdString();
            EXPECT_TRUE(box.rect().contains(label->geometry())) << label->objectName().toStdString();
        }
        const QRect credits = box.findChild<QLabel*>(QStringLiteral("aboutLabel"))->geometry();
        const QRect line = box.findChild<QWidget*>(QStringLiteral("Line1_1"))->geometry();
        // The line has to start below the credits, end inside the box and not run through the OK
        // button.
        EXPECT_GT(line.top(), credits.bottom());
        EXPECT_LT(line.bottom(), box.height());
        EXPECT_FALSE(box.findChild<QWidget*>(QStringLiteral("cmdOK"))->geometry().intersects(line));
    }
    QApplication::setFont(saved);
}

// Point sizes, from small to far larger than usual.
INSTANTIATE_TEST_SUITE_P(Fonts, AboutFonts, ::testing::Values(8.0, 9.0, 14.0, 20.0));

}  // namespace
}  // namespace tvx
