// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history bounded by what its steps hold, not only by their number.

#include "document/UndoHistory.h"

#include "document/TrackCommands.h"
#include "tests/TestSupport.h"
#include "tracks/TrackList.h"

namespace tvx {
namespace {

TrackVector List(const QString& tag, int count)
{
    TrackVector tracks;
    for (int i = 0; i < count; ++i) {
        tracks.append(Track{QStringLiteral("/%1/%2.mp3").arg(tag).arg(i), kUnnamedMarker});
    }
    return tracks;
}

class UndoHistoryTest : public ::testing::Test {
protected:
    void Load(const QString& tag) { history.push(new ReplaceListCommand(list, List(tag, 10), QStringLiteral("Load"))); }
    QString First() const { return list.isEmpty() ? QString() : list.at(0).path; }

    TrackList list;
    UndoHistory history;
};

TEST_F(UndoHistoryTest, OldestStepsGoOnceTheHistoryHoldsTooMuch)
{
    history.setHeldLimit(45);  // room for two Loads of ten over ten
    Load(QStringLiteral("a"));
    history.setClean();
    history.push(new RemoveTracksCommand(list, {}, QStringLiteral("Remove File")));  // no rows: a step of no tracks
    Load(QStringLiteral("b"));
    EXPECT_EQ(history.count(), 3) << "10 + 1 + 20 tracks held";
    Load(QStringLiteral("c"));
    Load(QStringLiteral("d"));
    EXPECT_LE(history.heldTracks(), 45);
    EXPECT_EQ(history.count(), 2) << "c and d kept, each holding its list and the one before";
    EXPECT_EQ(history.cleanIndex(), -1) << "the saved state went with the oldest steps";

    history.undo();
    EXPECT_EQ(First(), QStringLiteral("/c/0.mp3"));
    history.undo();
    EXPECT_EQ(First(), QStringLiteral("/b/0.mp3")) << "the oldest kept step still undoes to the list before it";
    EXPECT_FALSE(history.canUndo());
    history.redo();
    history.redo();
    EXPECT_EQ(First(), QStringLiteral("/d/0.mp3"));
}

TEST_F(UndoHistoryTest, KeepsTheSavedStateTheRedoStepsAndTheStepLimit)
{
    history.setHeldLimit(45);
    Load(QStringLiteral("a"));
    Load(QStringLiteral("b"));
    history.setClean();  // saved after b
    Load(QStringLiteral("c"));
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(history.cleanIndex(), 1) << "the saved state moved with the steps";
    history.undo();
    EXPECT_TRUE(history.isClean());

    // A step that alone holds more than the bound stays: the newest can always be undone.
    history.setHeldLimit(1);
    history.push(new AppendTracksCommand(list, List(QStringLiteral("x"), 3), QStringLiteral("Add")));
    EXPECT_EQ(history.count(), 1) << "a push drops the redo steps, then the oldest";
    EXPECT_EQ(list.count(), 13);
    history.undo();
    EXPECT_EQ(list.count(), 10);

    UndoHistory steps;
    for (int i = 0; i < UndoHistory::kStepLimit + 5; ++i) {
        steps.push(new RemoveTracksCommand(list, {}, QStringLiteral("Remove File")));
    }
    EXPECT_EQ(steps.count(), UndoHistory::kStepLimit);
}

// Steps that merge still merge through the history.
class Counting : public QUndoCommand {
public:
    explicit Counting(int& total) : total_(total) { }
    void redo() override { ++total_; }
    void undo() override { --total_; }
    int id() const override { return 7; }
    bool mergeWith(const QUndoCommand* other) override
    {
        ++merged_;
        setText(QStringLiteral("merged %1").arg(merged_));
        return other != nullptr;
    }

private:
    int& total_;
    int merged_ = 0;
};

// The saved state at each side of the oldest kept step: saved just before the
// dropped step that led on from it, no step leads back to it; saved just
// after it, the bottom of the history is the saved list.
TEST_F(UndoHistoryTest, TheSavedStateAtTheEdgeOfTheDroppedSteps)
{
    for (const bool savedBeforeA : {true, false}) {
        SCOPED_TRACE(savedBeforeA ? "saved before a, a dropped" : "saved after a, a dropped");
        list.replaceAll({});
        history.clear();
        history.setHeldLimit(45);
        if (savedBeforeA) {
            history.setClean();
        }
        Load(QStringLiteral("a"));  // holds 10
        if (!savedBeforeA) {
            history.setClean();
        }
        Load(QStringLiteral("b"));  // 20
        Load(QStringLiteral("c"));  // 20: a no longer fits
        ASSERT_EQ(history.count(), 2);
        EXPECT_FALSE(history.isClean());
        history.undo();
        history.undo();
        ASSERT_FALSE(history.canUndo());
        EXPECT_EQ(First(), QStringLiteral("/a/0.mp3"));
        EXPECT_EQ(history.isClean(), !savedBeforeA) << "the bottom is the list as saved only when it was saved there";
        history.redo();
        EXPECT_FALSE(history.isClean());
    }
}

TEST_F(UndoHistoryTest, MergingStepsMerge)
{
    int total = 0;
    history.push(new Counting(total));
    history.push(new Counting(total));
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.undoText(), QStringLiteral("merged 1"));
    EXPECT_EQ(total, 2);
}

}  // namespace
}  // namespace tvx
