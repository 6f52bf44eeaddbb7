// SPDX-License-Identifier: GPL-3.0-or-later
// The background batch runner: work off the GUI thread, the delayed progress
// dialog, cancel, and the window's input held while the work runs.

#include "ui/BatchRunner.h"

#include "tests/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tvx {
namespace {

using namespace std::chrono_literals;

class BatchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        button = new QPushButton(QStringLiteral("Press"), &window);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Blocks the worker until the flag is set, failing rather than hanging.
    static void WaitFor(const std::atomic<bool>& flag)
    {
        WaitUntil([&] { return flag.load(); });
    }
    template <typename Condition>
    static void WaitUntil(const Condition& condition)
    {
        // A deadline, not a count of sleeps: a busy machine oversleeps each one.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(condition()) << "the GUI thread never got to run";
    }

    test::ScriptedDialogs dialogs;
    QWidget window;
    QPushButton* button = nullptr;
    int clicks = 0;
    BatchRunner runner{dialogs, &window};
};

TEST_F(BatchRunnerTest, WorksOffTheGuiThreadWhileTheWindowRuns)
{
    // The GUI thread must keep running while the work waits on it: a timer of the
    // window's event loop releases the worker, and a click on the window is held.
    std::atomic<bool> released{false};
    QTimer::singleShot(10ms, &window, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        released = true;
    });
    const Qt::HANDLE gui = QThread::currentThreadId();
    std::vector<qsizetype> order;
    std::atomic<bool> onGuiThread{false};
    const BatchRunner::Outcome outcome = runner.Run(QStringLiteral("Working"), 5, [&](qsizetype item) {
        onGuiThread = onGuiThread || QThread::currentThreadId() == gui;
        if (item == 2) {
            WaitFor(released);
        }
        order.push_back(item);
    });
    EXPECT_EQ(outcome.done, 5);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(order, (std::vector<qsizetype>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(onGuiThread);
    EXPECT_EQ(clicks, 0) << "input to the window is held while the batch runs";
    EXPECT_TRUE(dialogs.progressTexts.isEmpty()) << "no dialog for a batch shorter than the delay";
    EXPECT_FALSE(runner.running());

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "and given back afterwards";
}

TEST_F(BatchRunnerTest, ProgressAppearsAfterTheDelayAndCounts)
{
    runner.setShowDelay(30ms);
    std::atomic<bool> shown{false};
    dialogs.cancelAt = -1;
    const BatchRunner::Outcome outcome = runner.Run(QStringLiteral("Working"), 3, [&](qsizetype item) {
        if (item == 1) {
            // Holds the batch until the dialog has shown a count.
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!shown && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(1ms);
                QMetaObject::invokeMethod(&window, [&] { shown = !dialogs.progressCounts.isEmpty(); });
            }
        }
    });
    EXPECT_EQ(outcome.done, 3);
    ASSERT_EQ(dialogs.progressTexts, QStringList{QStringLiteral("Working")});
    ASSERT_FALSE(dialogs.progressCounts.isEmpty());
    EXPECT_EQ(dialogs.progressCounts.first(), (std::pair<qsizetype, qsizetype>{1, 3}));
}

TEST_F(BatchRunnerTest, CancelStopsAfterTheItemInHand)
{
    runner.setShowDelay(0ms);
    dialogs.cancelAt = 3;
    std::vector<qsizetype> ran;
    const BatchRunner::Outcome outcome = runner.Run(QStringLiteral("Working"), 100, [&](qsizetype item) {
        if (item == 3) {
            // Until the cancel is taken, not merely given: the worker looks at
            // it next.
            WaitUntil([&] { return runner.stopping(); });
        }
        ran.push_back(item);
    });
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.done, 4) << "items 0..2, and 3 that was in hand";
    EXPECT_EQ(ran.size(), 4U);
}

TEST_F(BatchRunnerTest, ACancelTakenBeforeAnItemStopsThere)
{
    // Held before each item's look at the cancel, the worker stops at exactly
    // the item where the cancel came, whatever the machine's speed.
    for (const qsizetype at : {qsizetype{0}, qsizetype{5}}) {
        runner.setShowDelay(0ms);
        dialogs.cancelAt = at;
        runner.setBeforeItem([&](qsizetype item) {
            if (item == at) {
                WaitUntil([&] { return runner.stopping(); });
            }
        });
        qsizetype ran = 0;
        const BatchRunner::Outcome outcome = runner.Run(QStringLiteral("Working"), 100, [&](qsizetype) { ++ran; });
        EXPECT_TRUE(outcome.cancelled);
        EXPECT_EQ(outcome.done, at);
        EXPECT_EQ(ran, at);
    }
    runner.setBeforeItem({});
}

TEST_F(BatchRunnerTest, NothingToDoAndNoNesting)
{
    EXPECT_EQ(runner.Run(QStringLiteral("Working"), 0, [](qsizetype) { ADD_FAILURE(); }).done, 0);
    BatchRunner::Outcome inner;
    runner.Run(QStringLiteral("Outer"), 1, [&](qsizetype) {
        std::atomic<bool> asked{false};
        QMetaObject::invokeMethod(&window, [&] {
            inner = runner.Run(QStringLiteral("Inner"), 1, [](qsizetype) { ADD_FAILURE() << "nested batch ran"; });
            asked = true;
        });
        WaitFor(asked);
    });
    EXPECT_EQ(inner.done, 0);
    EXPECT_TRUE(inner.cancelled) << "a batch asked for while one runs does not run";
}

}  // namespace
}  // namespace tvx
