#include "tests/ui/WindowFixture.h"
#include "ui/DesignUnits.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>

namespace tvx {
namespace {

class Layout : public test::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(Open());
        loadSize = form->size();
        area = Find<QWidget>("designArea");
        for (QWidget* control : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->objectName().isEmpty()) {
                design.insert(control->objectName(), control->geometry());
            }
        }
        design.insert(QStringLiteral("MoveTrackUpBtn"), Find<QWidget>("MoveTrackUpBtn")->geometry());
    }

    QRect Now(const QString& name) const { return form->findChild<QWidget*>(name)->geometry(); }

    QWidget* area = nullptr;
    QSize loadSize;
    QMap<QString, QRect> design;
};

TEST_F(Layout, EveryControlInsideTheWindowAtEverySize)
{
    // The design is placed at the desktop font's scale or larger (a font too wide
    // for the captions grows it), across the whole width, between the bars.
    EXPECT_GE(form->designScale(), DesignScale(QApplication::font()));
    EXPECT_EQ(area->width(), loadSize.width());
    for (const char* name : {"trackList", "MoveTrackUpBtn", "LoadPlayLstBtn", "SavePlayListBtn", "dirList"}) {
        EXPECT_TRUE(design.contains(QLatin1String(name))) << name;
    }
    const auto expectInside = [this](const char* when) {
        EXPECT_TRUE(form->rect().contains(area->geometry())) << when;
        EXPECT_GT(area->geometry().top(), 0) << when << ": the menu bar above";
        for (auto it = design.cbegin(); it != design.cend(); ++it) {
            const QWidget* control = form->findChild<QWidget*>(it.key());
            EXPECT_FALSE(control->geometry().isEmpty()) << when << ": " << it.key().toStdString();
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
                << when << ": " << it.key().toStdString();
        }
    };
    expectInside("at load");
    form->resize(loadSize * 2);
    expectInside("twice the size");
    form->resize(loadSize.width() * 3, loadSize.height());
    expectInside("three times as wide");
    form->resize(1, 1);
    expectInside("at the smallest");
}

TEST_F(Layout, DoubleWidthDoublesLeftsAndWidthsOnly)
{
    form->resize(loadSize.width() * 2, loadSize.height());
    for (auto it = design.cbegin(); it != design.cend(); ++it) {
        const QRect now = Now(it.key());
        EXPECT_EQ(now.x(), it->x() * 2) << it.key().toStdString();
        EXPECT_EQ(now.width(), it->width() * 2) << it.key().toStdString();
        EXPECT_EQ(now.y(), it->y()) << it.key().toStdString();
        EXPECT_EQ(now.height(), it->height()) << it.key().toStdString();
    }
}

TEST_F(Layout, BackToTheLoadSizeWithoutDrift)
{
    for (int i = 0; i < 50; ++i) {
        form->resize(loadSize.width() + 37 * (i % 7) - 100, loadSize.height() + 23 * (i % 5) - 60);
    }
    form->resize(loadSize);
    for (auto it = design.cbegin(); it != design.cend(); ++it) {
        EXPECT_EQ(Now(it.key()), *it) << it.key().toStdString();
    }
}

TEST_F(Layout, MinimizedWindowLeavesControlsAlone)
{
    form->resize(loadSize.width() * 3 / 2, loadSize.height() * 3 / 2);
    const QRect before = Now(QStringLiteral("fileList"));
    form->setWindowState(Qt::WindowMinimized);
    form->resize(loadSize / 2);
    EXPECT_EQ(Now(QStringLiteral("fileList")), before);
    form->setWindowState(Qt::WindowNoState);
    form->resize(loadSize);
    EXPECT_EQ(Now(QStringLiteral("fileList")), design.value(QStringLiteral("fileList")));
}

TEST_F(Layout, TextGrowsWithTheWindowAndBack)
{
    auto* button = Find<QPushButton>("SavePlayListBtn");
    const double points = button->font().pointSizeF();
    form->resize(loadSize.width() * 2, loadSize.height());
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), points) << "the smaller factor, 1, rules";
    form->resize(form->width(), form->height() + area->height());  // the designed area twice as high too
    EXPECT_NEAR(button->font().pointSizeF(), 2 * points, 0.01);
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(caption) + 8, button->width());
    form->resize(loadSize);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), points);
}

TEST(DesignScale, FollowsTheDesktopFontFromEightPoints)
{
    QFont font;
    for (const auto& [points, scale] : {std::pair{6.0, 1.0}, {8.0, 1.0}, {10.0, 1.25}, {14.0, 1.75}}) {
        font.setPointSizeF(points);
        EXPECT_DOUBLE_EQ(DesignScale(font), scale) << points;
    }
    font.setPixelSize(24);  // 18 points at 96 dpi
    EXPECT_DOUBLE_EQ(DesignScale(font), 2.25);
    EXPECT_EQ(ScaledDesignUnitsRect(2, 120, 480, 3615, 1665), QRect(16, 64, 482, 222));
}

// Every caption of the window fits: at its size at load and at its smallest.
class Captions : public test::WindowFixture, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        QFont font = saved;
        font.setPointSizeF(GetParam());
        QApplication::setFont(font);
        ASSERT_TRUE(Open());
    }
    void TearDown() override
    {
        form.reset();
        QApplication::setFont(saved);
    }

    void ExpectAllFit(const char* when) const
    {
        for (const QPushButton* button : form->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(form.get())) {
                continue;
            }
            const QFontMetrics metrics(button->font());
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            EXPECT_LE(metrics.horizontalAdvance(caption) + 8, button->width()) << when << ": " << caption.toStdString();
            EXPECT_LE(metrics.height(), button->height()) << when << ": " << caption.toStdString();
            if (button->parentWidget()->objectName() == QLatin1String("designArea") && std::string(when) == "at load") {
                EXPECT_EQ(button->font(), QApplication::font()) << "the design grows, no caption shrinks";
            }
        }
        for (const QLabel* label : form->findChild<QWidget*>(QStringLiteral("designArea"))->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << when << label->text().toStdString();
            EXPECT_LE(metrics.height(), label->height()) << when << ": " << label->text().toStdString();
        }
    }

    const QFont saved = QApplication::font();
};

TEST_P(Captions, FitAtLoadAndAtTheSmallestSize)
{
    EXPECT_GE(form->minimumWidth(), 200);
    EXPECT_LE(form->minimumWidth(), form->width());
    EXPECT_LE(form->minimumHeight(), form->height());
    ExpectAllFit("at load");
    form->resize(1, 1);
    EXPECT_EQ(form->size(), form->minimumSize());
    ExpectAllFit("smallest");
}

INSTANTIATE_TEST_SUITE_P(Fonts, Captions, ::testing::Values(8.0, 9.0, 14.0));

}  // namespace
}  // namespace tvx
