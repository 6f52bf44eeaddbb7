#include "tests/ui/WindowFixture.h"

#include "ui/frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace tvx {
namespace {

class About : public test::WindowFixture {};

TEST_F(About, ShowsTitleVersionAndSixCreditLines)
{
    const frmAbout box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About TvxPlayListEditor"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("TvxPlayListEditor"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.0.1"));
    const QStringList lines = box.findChild<QLabel*>(QStringLiteral("aboutLabel"))->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Written by Tarvex - ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Web: ")));
    EXPECT_EQ(lines[2], QStringLiteral("Tribes 2 Warrior Name: Tarvex"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Registry Code by ")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Source Code available at ")));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Window Resize Source Code Provided By: ")));
    EXPECT_FALSE(CreditsText().contains(QLatin1Char('\r')));
}

TEST_F(About, EnterAndEscapeClose)
{
    ASSERT_TRUE(Open());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closed = false;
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

}  // namespace
}  // namespace tvx
