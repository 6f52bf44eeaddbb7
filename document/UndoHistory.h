// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tracks/Track.h"

#include <QUndoStack>

namespace tvx {

// A step that keeps tracks (a whole list replaced, a large import) says how many,
// so the history can be bounded by what it holds.
class HeldTracks {
public:
    virtual ~HeldTracks() = default;
    virtual qsizetype heldTracks() const = 0;
};

// The editor's undo history: at most kStepLimit steps, and at most heldLimit()
// tracks kept by all of them together, counting each step as at least one track
// and a step that implements HeldTracks by what it keeps. Once a push passes either
// bound, the oldest steps go. Push through this class (not through a plain
// QUndoStack reference): only steps it wrapped can be dropped from the bottom.
class UndoHistory : public QUndoStack {
    Q_OBJECT

public:
    static constexpr int kStepLimit = 200;
    // Three full lists, at about 10 MB a full list: a Load of a full list holds
    // two (the list it brought and the one it replaced).
    static constexpr qsizetype kHeldLimit = 3 * kMaxTracks;

    explicit UndoHistory(QObject* parent = nullptr);

    void push(QUndoCommand* command);

    qsizetype heldTracks() const;
    qsizetype heldLimit() const { return heldLimit_; }
    void setHeldLimit(qsizetype limit) { heldLimit_ = limit; }

private:
    void DropOldest();

    qsizetype heldLimit_ = kHeldLimit;
    bool replaying_ = false;
};

}  // namespace tvx
