// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/WindowFixture.h"
#include "tracks/TrackList.h"
#include "ui/DesignUnits.h"
#include "ui/ScreenFit.h"
#include "ui/TrackListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace tvx {
namespace {

// Opens the window and records where each control sits at load. The tests then resize the window
// and compare with that record.
class Layout : public test::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(Open());
        // Must be read before any test resizes the window: the factors and the recorded placements
        // both refer to this size.
        loadSize = form->size();
        area = Find<QWidget>("designArea");
        // Only direct children of the designed area are recorded, and only those with a name,
        // since the name is the key by which the tests find them again.
        for (QWidget* control : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->objectName().isEmpty()) {
                design.insert(control->objectName(), control->geometry());
            }
        }
        // Added by name, since the loop above does not look below the direct children. Its
        // rectangle, like the others, is relative to its own parent.
        design.insert(QStringLiteral("MoveTrackUpBtn"), Find<QWidget>("MoveTrackUpBtn")->geometry());
    }

    // The name must belong to an existing widget, as the result is used unchecked. The keys of the
    // recorded design meet this.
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
    // Makes sure the record holds the main controls; with an empty one the loops below would pass
    // without checking anything.
    for (const char* name : {"trackList", "MoveTrackUpBtn", "LoadPlayLstBtn", "SavePlayListBtn", "dirList"}) {
        EXPECT_TRUE(design.contains(QLatin1String(name))) << name;
    }
    const auto expectInside = [this](const char* when) {
        EXPECT_TRUE(form->rect().contains(area->geometry())) << when;
        EXPECT_GT(area->geometry().top(), 0) << when << ": the menu bar above";
        for (auto it = design.cbegin(); it != design.cend(); ++it) {
            const QWidget* control = form->findChild<QWidget*>(it.key());
            EXPECT_FALSE(control->geometry().isEmpty()) << when << ": " << it.key().toStdString();
            // Checked against the control's own parent, because its geometry is given in that
            // parent's coordinates and not in the window's.
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
                << when << ": " << it.key().toStdString();
        }
    };
    expectInside("at load");
    form->resize(loadSize * 2);
    expectInside("twice the size");
    form->resize(loadSize.width() * 3, loadSize.height());
    expectInside("three times as wide");
    // Qt holds a resize to the minimum size, so asking for one pixel gives the smallest window a
    // user can reach.
    form->resize(1, 1);
    expectInside("at the smallest");
}

TEST_F(Layout, DoubleWidthDoublesLeftsAndWidthsOnly)
{
    // With a factor of exactly 2 whole pixels stay whole, so the comparison needs no tolerance. A
    // factor of 1.5 would turn 15 into 22.5 and bring in rounding.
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
    // Runs through widths from 100 below to 122 above the load size and heights from 60 below to
    // 32 above. If each placement were computed from the last rounded one, the errors would add up
    // over the fifty steps and show in the exact comparison afterwards.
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
    // The state has to change before the size does: the resize that follows must be seen as that
    // of a minimized window, whose size says nothing about where controls belong.
    form->setWindowState(Qt::WindowMinimized);
    form->resize(loadSize / 2);
    EXPECT_EQ(Now(QStringLiteral("fileList")), before);
    form->setWindowState(Qt::WindowNoState);
    // Once the window is restored, resizing takes effect again and leads back to the recorded
    // place, so the size it had while minimized left no trace.
    form->resize(loadSize);
    EXPECT_EQ(Now(QStringLiteral("fileList")), design.value(QStringLiteral("fileList")));
}

TEST_F(Layout, TextKeepsTheDesktopSizeAndTheListShowsMoreRows)
{
    auto* button = Find<QPushButton>("SavePlayListBtn");
    auto* list = Find<TrackListView>("trackList");
    const double points = button->font().pointSizeF();
    const int rowsAtLoad = list->viewport()->height() / list->RowHeight();
    form->resize(loadSize.width() * 2, loadSize.height() + area->height());  // the designed area twice the size
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), points);
    EXPECT_EQ(list->font(), QApplication::font());
    // One row less than double is allowed for rounding to whole rows: 10 rows at load require at
    // least 19 here.
    EXPECT_GE(list->viewport()->height() / list->RowHeight(), 2 * rowsAtLoad - 1);
    EXPECT_EQ(Now(QStringLiteral("SavePlayListBtn")).width(),
              2 * design.value(QStringLiteral("SavePlayListBtn")).width())
        << "the placements still stretch";
}

TEST(DesignScale, FollowsTheDesktopFontFromEightPoints)
{
    QFont font;
    // The scale is the point size divided by 8 but not less than 1: 10 points give 1.25 and 14
    // give 1.75, while 6 would give 0.75 and stays at 1.
    for (const auto& [points, scale] : {std::pair{6.0, 1.0}, {8.0, 1.0}, {10.0, 1.25}, {14.0, 1.75}}) {
        font.setPointSizeF(points);
        EXPECT_DOUBLE_EQ(DesignScale(font), scale) << points;
    }
    font.setPixelSize(24);  // 18 points at 96 dpi
    // A font set in pixels has no point size to read (Qt reports -1), so the size must be worked
    // out: 24 * 72 / 96 = 18 points, and 18 / 8 = 2.25.
    EXPECT_DOUBLE_EQ(DesignScale(font), 2.25);
    // Fifteen design units make one pixel at scale 1, so at scale 2 a left of 120 becomes 120 / 15
    // * 2 = 16 and a width of 3615 becomes 482.
    EXPECT_EQ(ScaledDesignUnitsRect(2, 120, 480, 3615, 1665), QRect(16, 64, 482, 222));
}

// A window test at the desktop font size of the parameter, in points.
class AtFontSize : public test::WindowFixture, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        QFont font = saved;
        font.setPointSizeF(GetParam());
        // Set before the derived fixture or the test opens the window, so the window is built with
        // this font from the start.
        QApplication::setFont(font);
    }
    void TearDown() override
    {
        // The window goes first, so that it does not have to react to the font change that
        // follows.
        form.reset();
        QApplication::setFont(saved);
    }

    // Initialized when the fixture is constructed, before SetUp() changes the font. The
    // application font is shared by all tests of the process, so it has to be put back.
    const QFont saved = QApplication::font();
};

// Every caption of the window fits: at its size at load and at its smallest.
class Captions : public AtFontSize {
protected:
    void SetUp() override
    {
        AtFontSize::SetUp();
        ASSERT_TRUE(Open());
    }

    void ExpectAllFit(const char* when) const
    {
        for (const QPushButton* button : form->findChildren<QPushButton*>()) {
            // Hidden buttons have no caption to read. isVisibleTo() asks about the button within
            // the window, so the answer does not depend on the window itself being on screen.
            if (!button->isVisibleTo(form.get())) {
                continue;
            }
            const QFontMetrics metrics(button->font());
            // The "&" marks the access key and is not drawn, so counting it would make the caption
            // seem wider than it is.
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            // Eight pixels are kept for the button's edges: a caption 60 pixels wide needs a
            // button of at least 68.
            EXPECT_LE(metrics.horizontalAdvance(caption) + 8, button->width()) << when << ": " << caption.toStdString();
            EXPECT_LE(metrics.height(), button->height()) << when << ": " << caption.toStdString();
            // At load the captions must fit in the unchanged desktop font. At the smallest size
            // this is not asked, only that the caption fits in whatever font the button then has.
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
};

TEST_P(Captions, FitAtLoadAndAtTheSmallestSize)
{
    EXPECT_GE(form->minimumWidth(), 200);
    EXPECT_LE(form->minimumWidth(), form->width());
    EXPECT_LE(form->minimumHeight(), form->height());
    ExpectAllFit("at load");
    form->resize(1, 1);
    // Proves that the window really is at its minimum, so the check that follows measures the
    // tightest case and not some size in between.
    EXPECT_EQ(form->size(), form->minimumSize());
    ExpectAllFit("smallest");
}

INSTANTIATE_TEST_SUITE_P(Fonts, Captions, ::testing::Values(8.0, 9.0, 14.0));

TEST(ScreenFit, KeepsTheFrameOnTheAvailableArea)
{
    const QRect screen(0, 0, 800, 600);
    // Left, top, right and bottom. On this screen they leave at most 800 - 8 = 792 by 600 - 28 =
    // 572 for the window's content, and its top left corner can be no nearer than (4, 24).
    const QMargins frame(4, 24, 4, 4);
    const QSize minimum(300, 200);
    // Both rectangles are the content without the frame. A window that fits is only moved: at
    // (600, 500) with 500 by 400 it goes to x = 800 - 4 - 500 = 296 and y = 600 - 4 - 400 = 196.
    // One that is too large is first cut to the space there is, but not below the minimum.
    struct Case {
        const char* name;
        QRect wanted;
        QRect fitted;
    } cases[] = {
        {"fits as it is", QRect(100, 100, 500, 400), QRect(100, 100, 500, 400)},
        {"too high", QRect(100, 100, 500, 900), QRect(100, 24, 500, 572)},
        {"too wide and too high", QRect(0, 0, 1336, 1266), QRect(4, 24, 792, 572)},
        {"sticks out at the bottom right", QRect(600, 500, 500, 400), QRect(296, 196, 500, 400)},
        {"above the top", QRect(100, -50, 500, 400), QRect(100, 24, 500, 400)},
        {"smaller than the minimum", QRect(100, 100, 100, 100), QRect(100, 100, 300, 200)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitIntoScreen(c.wanted, minimum, screen, frame), c.fitted) << c.name;
    }
    // A screen with a panel on the left and one at the top.
    EXPECT_EQ(FitIntoScreen(QRect(0, 0, 1000, 1000), minimum, QRect(48, 32, 752, 568), frame), QRect(52, 56, 744, 540));
    // Captions stay readable: a minimum larger than the screen wins, its top
    // left corner in sight.
    EXPECT_EQ(FitIntoScreen(QRect(200, 200, 900, 700), QSize(900, 700), screen, frame), QRect(4, 24, 900, 700));
}

// The window opens inside the screen's available area, frame and all, whatever
// the desktop font (and, run again at QT_SCALE_FACTOR=2, the scale), down to the
// size at which every caption stays readable.
class WindowFits : public AtFontSize {
protected:
    // Width and height are judged apart, since a screen can be large enough one way and too small
    // the other.
    void ExpectOnScreen(const char* when) const
    {
        const QRect available = form->screen()->availableGeometry();
        const QRect frame = form->frameGeometry();
        // The difference between frame and window width is what the decoration adds. With a
        // minimum of 790 and 8 for the frame, 798 fits on 800 and the window must be on screen;
        // with a minimum of 900 it cannot be, and must then be exactly 900 wide.
        if (form->minimumWidth() + frame.width() - form->width() <= available.width()) {
            EXPECT_LE(frame.width(), available.width()) << when;
            EXPECT_GE(frame.left(), available.left()) << when;
            EXPECT_LE(frame.right(), available.right()) << when;
        } else {
            EXPECT_EQ(form->width(), form->minimumWidth()) << when;
        }
        if (form->minimumHeight() + frame.height() - form->height() <= available.height()) {
            EXPECT_LE(frame.height(), available.height()) << when;
            EXPECT_GE(frame.top(), available.top()) << when;
            EXPECT_LE(frame.bottom(), available.bottom()) << when;
        } else {
            EXPECT_EQ(form->height(), form->minimumHeight()) << when;
        }
        EXPECT_GE(form->width(), form->minimumWidth()) << when;
        EXPECT_GE(form->height(), form->minimumHeight()) << when;
    }
};

TEST_P(WindowFits, FreshAndRemembered)
{
    ASSERT_TRUE(Open());
    QTest::qWait(0);  // the check once the frame is known
    ExpectOnScreen("fresh settings");
    // A size remembered from a larger screen.
    const QRect available = form->screen()->availableGeometry();
    // Twice the available area stands in for the larger screen. The window is then closed and
    // opened again, so the second one has to cope with a size that cannot fit here.
    form->setGeometry(available.x(), available.y(), available.width() * 2, available.height() * 2);
    form->close();
    form.reset();
    ASSERT_TRUE(Open());
    QTest::qWait(0);
    ExpectOnScreen("remembered");
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowFits, ::testing::Values(8.0, 14.0));

TEST_F(Layout, LongPathsKeepTheirFileNameInSight)
{
    const QString path = QStringLiteral("Z:/home/me/Music/Queen/A Night at the Opera (2011 Remaster)/"
                                        "11 - Bohemian Rhapsody.mp3");
    form->document().Append({Track{path, QStringLiteral("!")}}, QStringLiteral("Add"));
    auto* list = Find<TrackListView>("trackList");
    // Cutting in the middle keeps both ends of a path; cutting at the right would remove the file
    // name, which is what tells the tracks apart.
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
    const QModelIndex index = list->model()->index(0, TrackList::PathColumn);
    // The line break is part of the comparison: it shows that the path is complete and that a
    // further line follows it.
    EXPECT_TRUE(index.data(Qt::ToolTipRole).toString().startsWith(path + QLatin1Char('\n')))
        << "the whole path, then why the game cannot play it";
    // What is drawn: the end of the name survives the cut.
    const QString shown = list->fontMetrics().elidedText(path, list->textElideMode(), list->columnWidth(0) - 30);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Rhapsody.mp3"))) << shown.toStdString();
}

TEST_F(Layout, EveryAccessKeyOfTheWindowOnce)
{
    // Alt with a letter reaches one control or menu; a second one with the
    // letter would take only the focus and leave the user guessing.
    QMap<int, QString> owners;
    const auto take = [&owners](const QString& text) {
        // Gives Alt plus the letter, or an empty sequence when the text has no access key; such
        // texts are passed over.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            return;
        }
        // Only the key without the Alt modifier is stored, which lets the last check look a letter
        // up directly.
        const int letter = key[0].key();
        EXPECT_FALSE(owners.contains(letter)) << text.toStdString() << " and " << owners.value(letter).toStdString();
        owners.insert(letter, text);
    };
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // A hidden button cannot be reached by its key, so it does not take the letter from
        // another control.
        if (button->isVisibleTo(form.get()) && !button->text().isEmpty()) {
            take(button->text());
        }
    }
    for (const QAction* menu : Find<QMenuBar>("menuBar")->actions()) {
        take(menu->text());
    }
    // The loops above skip texts without an access key, so a key that went missing would not be
    // noticed there; these two buttons must have one.
    for (const char* name : {"ClearListBtn", "DeletePlayListButton"}) {
        EXPECT_FALSE(QKeySequence::mnemonic(Find(name)->text()).isEmpty()) << name;
    }
    // On a platform where mnemonic() finds no keys the map would stay empty and the search for
    // duplicates would pass unnoticed. These two lines prove that keys are recognized and were
    // collected.
    EXPECT_EQ(QKeySequence::mnemonic(QStringLiteral("&Go")), QKeySequence(Qt::ALT | Qt::Key_G));
    EXPECT_EQ(owners.value(Qt::Key_G), QStringLiteral("&Go"));
}

TEST(TrackListRows, OneHeightForEveryScript)
{
    TrackListView view;
    const int height = view.RowHeight();
    EXPECT_GE(height, QFontMetrics(view.font()).height());
    // Latin, Japanese and Thai letters often come from different fallback fonts with different
    // line heights. The common row height must have room for each, or the text would be cut.
    for (const char16_t* text : {u"abc", u"\u65e5\u672c\u8a9e\u306e\u66f2", u"\u0e44\u0e17\u0e22"}) {
        QTextLayout layout(QString::fromUtf16(text), view.font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        EXPECT_LE(line.height(), height) << QString::fromUtf16(text).toStdString();
    }
}

// The height is measured without hinting where that loads less; it is the height
// a layout of the same scripts in the font as shown gives, at every size.
TEST(TrackListRows, TheHeightIsTheShownFontsAtEverySize)
{
    TrackListView view;
    // Several scripts in one line, with marks above and below: a line is as high as its tallest
    // part, so a single layout yields the height that suits them all.
    const QString scripts = QString::fromUtf16(u"\u00c5g\u0398\u0416\u65e5\u672c\u30a2\ud55c\u0e01\u0e39\u0639");
    for (const bool bold : {false, true}) {
        // Counts in quarter points, from 6 to 24 points in steps of 1.5, so the loop runs on whole
        // numbers.
        for (int quarters = 24; quarters <= 96; quarters += 6) {
            QFont font = view.font();
            font.setPointSizeF(quarters / 4.0);
            font.setBold(bold);
            // The same view gets font after font, so a row height kept from the previous font
            // would fail here.
            view.setFont(font);
            QTextLayout layout(scripts, font);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            // The larger of the line and the font's own height, rounded up to whole pixels; the
            // view adds 4. A line of 17.2 counts as 18 and needs a row of 22.
            const int shown = static_cast<int>(std::ceil(std::max<qreal>(line.height(), QFontMetricsF(font).height())));
            EXPECT_EQ(view.RowHeight(), shown + 4) << quarters / 4.0 << (bold ? " bold" : "");
        }
    }
}

}  // namespace
}  // namespace tvx
