// SPDX-License-Identifier: GPL-3.0-or-later
// The background batch runner: work off the GUI thread with the outcome handed
// back on it, the progress dialog, cancel, one batch at a time, and the window's
// commands held while a batch runs. The worker waits on gates the test opens, so
// nothing depends on how fast either thread is.

#include "ui/BatchRunner.h"

#include "tests/ui/WindowFixture.h"
#include "ui/FirstPaint.h"
#include "ui/PoolWork.h"
#include "ui/TrackPreview.h"

#include <QAction>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

namespace tvx {
namespace {

using namespace std::chrono_literals;

// Opened once by one thread and waited for by another, like std::latch (which
// the Windows build's standard library lacks); the wait gives its time away.
class Gate {
public:
    void Open() { open_.store(true, std::memory_order_release); }
    void Wait() const
    {
        while (!open_.load(std::memory_order_acquire)) {
            QThread::yieldCurrentThread();
        }
    }

private:
    std::atomic<bool> open_{false};
};

class BatchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&runner, &BatchRunner::runningChanged, [this](bool running) { changes.push_back(running); });
    }

    // Runs the event loop until the batch has ended the way the window sees it end.
    void RunUntilFinished()
    {
        QEventLoop loop;
        QObject::connect(&runner, &BatchRunner::finished, &loop, &QEventLoop::quit);
        if (runner.running()) {
            loop.exec();
        }
    }

    test::ScriptedDialogs dialogs;
    BatchRunner runner{dialogs};
    std::vector<bool> changes;
};

TEST_F(BatchRunnerTest, WorksOffTheGuiThreadAndHandsTheOutcomeBackOnIt)
{
    Gate release;
    const Qt::HANDLE gui = QThread::currentThreadId();
    auto order = std::make_shared<std::vector<qsizetype>>();
    std::atomic<bool> workOnGui{false};
    std::optional<BatchRunner::Outcome> outcome;
    bool doneOnGui = false;
    // What only the work holds goes with it, on the worker.
    struct Held {
        std::atomic<Qt::HANDLE>* freedOn = nullptr;
        Held() = default;
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() { freedOn->store(QThread::currentThreadId()); }
    };
    std::atomic<Qt::HANDLE> heldFreedOn{nullptr};
    auto held = std::make_shared<Held>();
    held->freedOn = &heldFreedOn;
    ASSERT_TRUE(runner.Start(
        QStringLiteral("Working"), 5,
        [&, order, held](qsizetype item) {
            workOnGui = workOnGui || QThread::currentThreadId() == gui;
            if (item == 2) {
                release.Wait();
            }
            order->push_back(item);
        },
        [&](const BatchRunner::Outcome& result) {
            outcome = result;
            doneOnGui = QThread::currentThreadId() == gui;
        }));
    held.reset();
    // Start has returned with the worker held at item 2: the GUI thread is free.
    EXPECT_TRUE(runner.running());
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_FALSE(outcome.has_value());

    release.Open();
    RunUntilFinished();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->done, 5);
    EXPECT_FALSE(outcome->cancelled);
    EXPECT_TRUE(doneOnGui);
    EXPECT_FALSE(workOnGui);
    EXPECT_NE(heldFreedOn.load(), nullptr);
    EXPECT_NE(heldFreedOn.load(), gui) << "the work's captures are freed on the worker";
    EXPECT_EQ(*order, (std::vector<qsizetype>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(runner.running());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(dialogs.progressTexts.isEmpty()) << "no dialog for a batch shorter than the delay";
}

TEST_F(BatchRunnerTest, ProgressShowsTheCountOnceTheDelayHasPassed)
{
    runner.setShowDelay(0ms);
    Gate release;
    Gate inHand;
    ASSERT_TRUE(runner.Start(QStringLiteral("Working"), 3,
                             [&](qsizetype item) {
                                 if (item == 1) {
                                     inHand.Open();
                                     release.Wait();
                                 }
                             },
                             {}));
    ASSERT_EQ(dialogs.progressTexts, QStringList{QStringLiteral("Working")});
    ASSERT_FALSE(dialogs.progressCounts.isEmpty());
    EXPECT_EQ(dialogs.progressCounts.first(), (std::pair<qsizetype, qsizetype>{0, 3}));
    inHand.Wait();
    // The count the dialog shows comes from the GUI thread's own timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.progressCounts.last().first == 1; }, 60000));
    release.Open();
    runner.Wait();

    // A batch that ends before its delay shows no dialog at all.
    dialogs.progressTexts.clear();
    runner.setShowDelay(std::chrono::hours(1));
    ASSERT_TRUE(runner.Start(QStringLiteral("Quick"), 3, [](qsizetype) {}, {}));
    runner.Wait();
    EXPECT_TRUE(dialogs.progressTexts.isEmpty());
}

TEST_F(BatchRunnerTest, CancelStopsAfterTheItemInHand)
{
    Gate release;
    Gate inHand;
    auto ran = std::make_shared<std::vector<qsizetype>>();
    std::optional<BatchRunner::Outcome> outcome;
    ASSERT_TRUE(runner.Start(
        QStringLiteral("Working"), 100,
        [&, ran](qsizetype item) {
            if (item == 3) {
                inHand.Open();
                release.Wait();
            }
            ran->push_back(item);
        },
        [&](const BatchRunner::Outcome& result) { outcome = result; }));
    inHand.Wait();
    runner.Cancel();
    release.Open();
    runner.Wait();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->cancelled);
    EXPECT_EQ(outcome->done, 4) << "items 0..2, and 3 that was in hand";
    EXPECT_EQ(ran->size(), 4U);

    // The dialog's Cancel at its first look: not one item runs.
    runner.setShowDelay(0ms);
    dialogs.cancelAt = 0;
    outcome.reset();
    ASSERT_TRUE(runner.Start(
        QStringLiteral("Working"), 100, [](qsizetype) { ADD_FAILURE() << "an item ran"; },
        [&](const BatchRunner::Outcome& result) { outcome = result; }));
    runner.Wait();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->cancelled);
    EXPECT_EQ(outcome->done, 0);
}

TEST_F(BatchRunnerTest, OneBatchAtATime)
{
    Gate release;
    ASSERT_TRUE(runner.Start(QStringLiteral("Outer"), 1, [&](qsizetype) { release.Wait(); }, {}));
    EXPECT_FALSE(runner.Start(
        QStringLiteral("Inner"), 1, [](qsizetype) { ADD_FAILURE() << "a second batch ran"; },
        [](const BatchRunner::Outcome&) { ADD_FAILURE() << "a second batch ended"; }));
    release.Open();
    EXPECT_FALSE(runner.Start(QStringLiteral("Inner"), 1, [](qsizetype) { ADD_FAILURE() << "a second batch ran"; }, {}))
        << "a batch runs until its end is handed back";
    RunUntilFinished();
    EXPECT_FALSE(runner.running());

    // The next batch may start from the end of the last one.
    std::optional<BatchRunner::Outcome> next;
    bool startedNext = false;
    ASSERT_TRUE(runner.Start(
        QStringLiteral("Second"), 1, [](qsizetype) {},
        [&](const BatchRunner::Outcome&) {
            startedNext = runner.Start(
                QStringLiteral("Third"), 2, [](qsizetype) {},
                [&](const BatchRunner::Outcome& outcome) { next = outcome; });
        }));
    runner.Wait();
    EXPECT_TRUE(startedNext);
    runner.Wait();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->done, 2);

    // Nothing to do: the outcome at once.
    std::optional<BatchRunner::Outcome> none;
    EXPECT_TRUE(runner.Start(
        QStringLiteral("Working"), 0, [](qsizetype) { ADD_FAILURE(); },
        [&](const BatchRunner::Outcome& outcome) { none = outcome; }));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->done, 0);
    EXPECT_FALSE(runner.running());
}

TEST_F(BatchRunnerTest, EndingTheRunnerWaitsForTheItemInHandWithoutTheOutcome)
{
    // The work refers to this frame: were the worker left running, the sanitizer
    // builds would catch it here.
    Gate inHand;
    Gate release;
    std::atomic<qsizetype> ran{0};
    {
        BatchRunner doomed(dialogs);
        ASSERT_TRUE(doomed.Start(
            QStringLiteral("Working"), 1000000,
            [&](qsizetype item) {
                if (item == 0) {
                    inHand.Open();
                    release.Wait();
                }
                ++ran;
            },
            [](const BatchRunner::Outcome&) { ADD_FAILURE() << "the outcome of a batch no one waits for"; }));
        inHand.Wait();
        release.Open();
    }
    const qsizetype after = ran.load();
    EXPECT_GE(after, 1);
    EXPECT_EQ(ran.load(), after) << "no item runs once the runner is gone";
}

TEST_F(BatchRunnerTest, InlineRunsInsideStartWithTheSameProgressAndCancel)
{
    runner.setInline(true);
    runner.setShowDelay(0ms);
    dialogs.cancelAt = 2;
    const Qt::HANDLE gui = QThread::currentThreadId();
    std::vector<qsizetype> ran;
    std::optional<BatchRunner::Outcome> outcome;
    ASSERT_TRUE(runner.Start(
        QStringLiteral("Working"), 10,
        [&](qsizetype item) {
            EXPECT_EQ(QThread::currentThreadId(), gui);
            ran.push_back(item);
        },
        [&](const BatchRunner::Outcome& result) { outcome = result; }));
    ASSERT_TRUE(outcome.has_value()) << "done before Start returns";
    EXPECT_TRUE(outcome->cancelled);
    EXPECT_EQ(outcome->done, 2);
    EXPECT_EQ(ran, (std::vector<qsizetype>{0, 1}));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// The window while a batch works on its list: nothing may change the list, no
// dialog opens but the batch's own, the window stays; all of it comes back after.
class BusyWindow : public test::WindowFixture { };

TEST_F(BusyWindow, HoldsItsCommandsAndMessagesUntilTheBatchIsOver)
{
    test::WriteMp3(music + QStringLiteral("/Tagged.mp3"), "The Band", "Song Title");
    ASSERT_TRUE(Open());
    form->batches().setInline(false);
    form->setDirPath(rock);
    Click("AddDirBtn");
    form->batches().Wait();
    form->tracks().append({Track{QStringLiteral("Tagged.mp3"), kUnnamedMarker}});
    const qsizetype rows = form->tracks().count();

    form->NameUnnamedFromTags();
    // Until the outcome is handed back on this thread, the batch runs.
    ASSERT_TRUE(form->batches().running());
    EXPECT_FALSE(form->actions().nameUnnamedFromTags->isEnabled());
    EXPECT_FALSE(form->actions().save->isEnabled());
    EXPECT_FALSE(form->actions().removeFile->isEnabled());
    EXPECT_FALSE(form->actions().undo->isEnabled());
    EXPECT_TRUE(form->actions().about->isEnabled());
    EXPECT_TRUE(form->actions().goHome->isEnabled()) << "moving about the folders changes no list";
    Click("AddDirBtn");
    Click("ClearListBtn");
    EXPECT_EQ(form->tracks().count(), rows);
    EXPECT_FALSE(form->close()) << "the window stays while its list is worked on";
    auto* preview = form->findChild<TrackPreview*>();
    ASSERT_NE(preview, nullptr);
    emit preview->failed(QStringLiteral("gone.mp3: cannot play"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "no message box inside a batch";

    form->batches().Wait();
    EXPECT_FALSE(form->batches().running());
    EXPECT_EQ(form->tracks().tracks().last().name, QStringLiteral("The Band - Song Title"));
    EXPECT_TRUE(form->statusMessage().startsWith(QStringLiteral("Named 1 of 3")))
        << form->statusMessage().toStdString();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("gone.mp3: cannot play")});
    EXPECT_TRUE(form->actions().nameUnnamedFromTags->isEnabled());
    EXPECT_TRUE(form->actions().save->isEnabled());
    EXPECT_TRUE(form->actions().undo->isEnabled());
    EXPECT_TRUE(Find("AddDirBtn")->isEnabled());
    Click("ClearListBtn");
    EXPECT_EQ(form->tracks().count(), 0);
    dialogs.saveChoices.append(SaveChoice::Discard);
}

// A program told to quit once its window has painted (install checks, start-up
// timings) quits although the window refuses to close while a batch runs; the
// batch is cancelled as the window goes.
TEST_F(BusyWindow, QuitsAfterTheFirstPaintWhileABatchRuns)
{
    ASSERT_TRUE(Open());
    form->batches().setInline(false);
    Gate release;
    form->batches().Start(QStringLiteral("Waiting"), 2, [&release](qsizetype) { release.Wait(); }, {});
    ASSERT_TRUE(form->batches().running());
    QuitAfterFirstPaint(*form);
    form->update();
    // Only reached when the quit was refused: a failure rather than a hang.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    fallback.start(60s);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(form->batches().running());
    release.Open();
    form->batches().Cancel();
    form->batches().Wait();
    dialogs.saveChoices.append(SaveChoice::Discard);
}

// Work that waits in a pool's queue behind other work reaches the pool's thread
// with everything it was made with: the thread sanitizer cannot see the pool's
// own hand-over, only the work's.
TEST(PoolWorkTest, QueuedWorkHasWhatItWasMadeWith)
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    // Relaxed: letting the first work go on must not hand it anything itself.
    std::atomic<bool> goOn{false};
    Gate done;
    pool.start(MakePoolWork([&goOn] {
        while (!goOn.load(std::memory_order_relaxed)) {
            QThread::yieldCurrentThread();
        }
    }));
    QString got;
    pool.start(MakePoolWork([made = QStringLiteral("made on this thread"), &got, &done] {
        got = made;
        done.Open();
    }));
    goOn.store(true, std::memory_order_relaxed);
    done.Wait();
    EXPECT_EQ(got, QStringLiteral("made on this thread"));
    pool.waitForDone();
}

}  // namespace
}  // namespace tvx
