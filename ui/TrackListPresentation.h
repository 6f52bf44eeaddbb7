#pragma once

#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>


namespace tvx {

class TrackList;
class UndoHistory;

// How the window shows the track list: unnamed tracks with the name they will be
// saved with, set apart; tracks the game cannot play marked with the reason.
// Renames typed in the list become undoable commands.
class TrackListPresentation : public QIdentityProxyModel {
    Q_OBJECT

public:
    TrackListPresentation(TrackList& tracks, UndoHistory& undoStack, QObject* parent = nullptr);

    void setHomeDir(const QString& homeDir);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Why the game cannot play the track in the row; empty when it can.
    QString PlayProblem(int row) const;

private:
    TrackList& tracks_;
    UndoHistory& undoStack_;
    QString homeDir_;
    mutable QHash<QString, QString> fileProblem_;  // by track path
    QIcon warning_;
};

}  // namespace tvx
