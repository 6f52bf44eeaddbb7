#include "tests/ui/WindowFixture.h"

#include "ui/Twips.h"

#include <QMap>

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

TEST_F(Layout, DesignPlacementsAtLoad)
{
    EXPECT_EQ(area->size(), TwipsSize(8025, 6330)) << "the menu and status bars come on top of it";
    EXPECT_EQ(area->width(), loadSize.width());
    EXPECT_EQ(design.value(QStringLiteral("trackList")), TwipsRect(240, 3240, 7095, 2010));
    EXPECT_EQ(design.value(QStringLiteral("MoveTrackUpBtn")), TwipsRect(7320, 480, 375, 375)) << "relative to Frame1";
    EXPECT_EQ(design.size(), 18);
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

}  // namespace
}  // namespace tvx
