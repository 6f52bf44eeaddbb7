// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/UndoHistory.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tvx {

namespace {

// Holds a pushed step by shared ownership, so that the history can be rebuilt
// without its oldest steps: QUndoStack can drop steps from the bottom only by
// its step limit, which cannot change while it holds any.
class Wrapped : public QUndoCommand {
public:
    Wrapped(std::shared_ptr<QUndoCommand> step, const bool& replaying)
        : QUndoCommand(step->text()), step_(std::move(step)), replaying_(replaying)
    { }

    void redo() override
    {
        if (!replaying_) {
            step_->redo();
            Follow();
        }
    }
    void undo() override
    {
        if (!replaying_) {
            step_->undo();
            Follow();
        }
    }
    int id() const override { return replaying_ ? -1 : step_->id(); }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* wrapped = dynamic_cast<const Wrapped*>(other);
        if (wrapped == nullptr || !step_->mergeWith(wrapped->step_.get())) {
            return false;
        }
        Follow();
        return true;
    }

    const std::shared_ptr<QUndoCommand>& step() const { return step_; }
    qsizetype held() const
    {
        const auto* sized = dynamic_cast<const HeldTracks*>(step_.get());
        return sized != nullptr ? std::max<qsizetype>(1, sized->heldTracks()) : 1;
    }

private:
    void Follow()
    {
        setText(step_->text());
        setObsolete(step_->isObsolete());
    }

    std::shared_ptr<QUndoCommand> step_;
    const bool& replaying_;
};

}  // namespace

UndoHistory::UndoHistory(QObject* parent) : QUndoStack(parent)
{
    setUndoLimit(kStepLimit);
}

void UndoHistory::push(QUndoCommand* command)
{
    QUndoStack::push(new Wrapped(std::shared_ptr<QUndoCommand>(command), replaying_));
    if (heldTracks() > heldLimit_) {
        DropOldest();
    }
}

qsizetype UndoHistory::heldTracks() const
{
    qsizetype held = 0;
    for (int i = 0; i < count(); ++i) {
        const auto* wrapped = dynamic_cast<const Wrapped*>(command(i));
        held += wrapped != nullptr ? wrapped->held() : 1;
    }
    return held;
}

void UndoHistory::DropOldest()
{
    const int steps = count();
    std::vector<std::shared_ptr<QUndoCommand>> kept;
    qsizetype held = 0;
    int first = steps;
    // The newest steps that fit, at least the newest one, and every step the list
    // has not reached (a redo).
    while (first > 0) {
        const auto* wrapped = dynamic_cast<const Wrapped*>(command(first - 1));
        if (wrapped == nullptr) {
            return;  // a macro or a step pushed past this class: the history cannot be rebuilt
        }
        if (first < steps && first <= index() && held + wrapped->held() > heldLimit_) {
            break;
        }
        held += wrapped->held();
        --first;
    }
    if (first == 0) {
        return;
    }
    for (int i = first; i < steps; ++i) {
        kept.push_back(static_cast<const Wrapped*>(command(i))->step());
    }
    const int at = index();
    const int clean = cleanIndex();
    replaying_ = true;
    clear();
    for (int i = first; i < steps; ++i) {
        if (i == clean) {
            setClean();
        }
        QUndoStack::push(new Wrapped(kept[static_cast<size_t>(i - first)], replaying_));
    }
    if (clean == steps) {
        setClean();
    }
    setIndex(at - first);
    if (clean < first) {
        resetClean();  // the saved state was among the dropped steps: no step leads back to it
    }
    replaying_ = false;
}

}  // namespace tvx
