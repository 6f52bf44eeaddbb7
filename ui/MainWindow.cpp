// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "app/Exports.h"
#include "app/FolderTrees.h"
#include "app/GameFolderSetting.h"
#include "app/Inputs.h"
#include "app/MusicCopy.h"
#include "app/Startup.h"
#include "app/TrackFiles.h"
#include "document/RecentFiles.h"
#include "document/TrackCommands.h"
#include "platform/FileError.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"
#include "platform/Plural.h"
#include "playlists/FileKinds.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/TrackLosses.h"
#include "tracks/Adding.h"
#include "tracks/TagNames.h"
#include "ui/AboutBox.h"
#include "ui/DeletePlaylistDialog.h"
#include "ui/DesignUnits.h"
#include "ui/FileList.h"
#include "ui/FirstPaint.h"
#include "ui/FolderCompletion.h"
#include "ui/FolderList.h"
#include "ui/GameFolderLine.h"
#include "ui/Resources.h"
#include "ui/ScreenFit.h"
#include "ui/TrackFilter.h"
#include "ui/TrackListPresentation.h"
#include "ui/TrackListView.h"
#include "ui/TrackPreview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCompleter>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace tvx {

namespace {

// Builds and runs the editor's main window around a playlist document, which holds the tracks,
// their file and the undo history. Buttons, menus, keys and drops turn the selection or some paths
// into calls on the document, and Report shows what came of them. The track list is a view on a
// filter on a presentation of the document, so view rows are mapped to document rows before use.
// Long work runs as batches: the worker fills shared storage and the end callback changes the
// document, while SetBusy holds the editing commands.
QString WindowTitle()
{
    return QCoreApplication::translate("tvx::MainWindow", "Tarvex's MP3 PlayList Editor");
}

QString TvlFilter()
{
    return QCoreApplication::translate("tvx::MainWindow", "Tarvex's PlayList (*.tvl)");
}

// SaveAs recognises the TMMS format by comparing the dialog's chosen filter with this text, so the
// dialog must be given exactly what this returns.
QString TmmsFilter()
{
    return QCoreApplication::translate("tvx::MainWindow", "TMMS PlayList (*.t3u)");
}

// Qt's file dialogs split filters at ";;". The order matters to SaveAs, which gives one folder for
// each filter, the TVL one first.
QString PlaylistFilters()
{
    return TvlFilter() + QStringLiteral(";;") + TmmsFilter();
}

// The design placement in twips stays with the control, so the design can be
// placed again at another scale.
const char* const kDesignGeometryKey = "designTwips";

// One filter for each format other players read, in the order of the kinds.
QStringList ExportFilters(QList<FileKind>& kinds)
{
    QStringList filters;
    // Filters and kinds grow together, so filter i belongs to kinds[i]. ExportClicked relies on
    // this to turn the chosen filter back into a format.
    for (const FileKindInfo& info : FileKinds()) {
        if (info.exported) {
            // An extension of "M3U" gives the pattern "*.m3u" and the filter "M3U Playlist
            // (*.m3u)".
            const QString pattern = QStringLiteral("*.") + QString(info.extension).toLower();
            filters << QCoreApplication::translate("tvx::MainWindow", "%1 Playlist (%2)").arg(info.extension, pattern);
            kinds.append(info.kind);
        }
    }
    return filters;
}

// Creates a control at its design place and keeps the twips with it as a property. GrowForCaptions
// places it again from these exact values, so the rounding to pixels at the first scale is not
// carried into the second.
template <typename T>
T* Control(QWidget* parent, const char* name, QRect twips, double scale)
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setProperty(kDesignGeometryKey, twips);
    control->setGeometry(ScaledDesignUnitsRect(scale, twips.x(), twips.y(), twips.width(), twips.height()));
    return control;
}

// "1 track", "12 tracks".
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect twips, double scale)
{
    auto* button = Control<QPushButton>(parent, name, twips, scale);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}

// Makes a button that shows an icon instead of a caption. CaptionRatios passes over such buttons,
// as they have no text that must fit.
QToolButton* PictureButton(QWidget* parent, const char* name, const QString& icon, const QString& tip, QRect twips,
                           double scale)
{
    auto* button = Control<QToolButton>(parent, name, twips, scale);
    const QRect place = button->geometry();
    button->setIcon(UiIcon(icon));
    // Three pixels stay free on each side: a button of 40 by 30 pixels gets an icon of 34 by 24.
    button->setIconSize(QSize(place.width() - 6, place.height() - 6));
    button->setToolTip(tip);
    // There is no caption for a screen reader to say, so the tip serves as the name.
    button->setAccessibleName(tip);
    return button;
}

}  // namespace

// The order of the steps counts. Controls and actions must exist before the menus and the
// navigation row use them, and GrowForCaptions needs the list of controls and may enlarge the
// design area from which the window's size is taken. The track list's change signals are connected
// after all this, so the first summary is asked for by hand.
MainWindow::MainWindow(DialogBackend& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs), batches_(dialogs)
{
    InitUiResources();
    setObjectName(QStringLiteral("Form1"));
    // The scale follows the window's font. Every twips rectangle placed from here on becomes
    // pixels by this factor, until GrowForCaptions raises it.
    scale_ = DesignScale(font());
    // "[*]" shows only while the list differs from the last saved or loaded one.
    UpdateTitle();
    connect(&document_, &PlaylistDocument::fileChanged, this, [this] { UpdateTitle(); });
    setWindowIcon(UiIcon(QStringLiteral("tvx-playlist-editor")));
    // The document knows no view. When it wants rows shown it calls this with its own row numbers,
    // and selectRows maps them through the filter.
    document_.setShowRows([this](const QList<int>& rows) { selectRows(rows); });

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    designArea_ = new QWidget(this);
    designArea_->setObjectName(QStringLiteral("designArea"));
    // The whole design in twips. The controls lie inside it: the rightmost end at 7935 and the
    // lowest at 6135, which leaves a margin at both edges.
    designArea_->resize(Place(0, 0, 8025, 6330).size());
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    statusBar_->setSizeGripEnabled(false);
    summary_ = new QLabel(statusBar_);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setContentsMargins(4, 0, 8, 0);
    // A permanent widget stays in sight while Tell shows a message; an ordinary one would be
    // covered by it.
    statusBar_->addPermanentWidget(summary_);
    preview_ = new TrackPreview(this);

    BuildControls();
    BuildActions();
    BuildMenus();
    BuildNavigation();
    GrowForCaptions();
    FitCaptions(designArea_);
    // The window gets the design area's size plus the height of each bar around it. This must
    // follow GrowForCaptions, which can change the area's size, and BuildNavigation, whose row is
    // measured here.
    resize(designArea_->width(),
           designArea_->height() + menuBar_->sizeHint().height() + navigation_->sizeHint().height() + GameLineHeight() +
               statusBar_->sizeHint().height());
    PlaceChrome();
    OrderTabs();
    // The arrow holds for one place in the history, the one recorded after the last sort. Any step
    // to another index, an undo included, may leave the list in another order, so the arrow goes.
    connect(&document_.history(), &QUndoStack::indexChanged, this, [this](int index) {
        if (index != sortedAt_) {
            trackList_->header()->setSortIndicator(-1, Qt::AscendingOrder);
        }
    });
    // The mark follows the history rather than the edits: undoing back to the saved state makes
    // the history clean again and clears it.
    connect(&document_.history(), &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

    // The summary is worked out once after a burst of changes, not per row.
    summaryTimer_ = new QTimer(this);
    summaryTimer_->setSingleShot(true);
    // With an interval of zero the timer fires when control is back in the event loop. Each
    // further change starts it again, so a thousand single inserts in a row cost one
    // UpdateSummary.
    summaryTimer_->setInterval(0);
    connect(summaryTimer_, &QTimer::timeout, this, &MainWindow::UpdateSummary);
    const auto changed = [this] { summaryTimer_->start(); };
    connect(&document_.tracks(), &QAbstractItemModel::rowsInserted, this, changed);
    connect(&document_.tracks(), &QAbstractItemModel::rowsRemoved, this, changed);
    connect(&document_.tracks(), &QAbstractItemModel::modelReset, this, changed);
    connect(&document_.tracks(), &QAbstractItemModel::dataChanged, this, changed);
    connect(presentation_, &QAbstractItemModel::dataChanged, this, changed);
    connect(presentation_, &TrackListPresentation::problemsFound, this, changed);
    UpdateSummary();

    // SetBusy hears of the start and the end of each run. BatchFinished then brings out what was
    // put off in the meantime.
    connect(&batches_, &BatchRunner::runningChanged, this, &MainWindow::SetBusy);
    connect(&batches_, &BatchRunner::finished, this, &MainWindow::BatchFinished);
}

// On the way in it disables what is enabled and remembers it; on the way out it enables just what
// it remembered. An action that was off before the batch, such as the preview without a sound
// system, therefore stays off after it.
void MainWindow::SetBusy(bool busy)
{
    // While a batch works on the list's data, nothing may change the list or its
    // file: the actions (their keys and menu items), the buttons, the game folder
    // line and the track list's editing and drops wait. Moving about the folders,
    // the preview and About stay.
    if (!busy) {
        // A held object may be deleted while the batch runs, such as an item of the recent menu
        // when that is rebuilt. Its QPointer is then null, both casts give null and it is passed
        // over.
        for (const QPointer<QObject>& held : heldWhileBusy_) {
            if (auto* action = qobject_cast<QAction*>(held.data())) {
                action->setEnabled(true);
            } else if (auto* widget = qobject_cast<QWidget*>(held.data())) {
                widget->setEnabled(true);
            }
        }
        heldWhileBusy_.clear();
        trackList_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        trackList_->setAcceptDrops(true);
        return;
    }
    const QList<QAction*> staying = {actions_.about,   actions_.preview,    actions_.goUp,        actions_.goHome,
                                     actions_.goMusic, actions_.goGameBase, actions_.goGameMusic, actions_.goLocation};
    for (QAction* action : findChildren<QAction*>()) {
        // Actions that open a menu are left alone, otherwise the menus could not be opened to
        // reach the commands that stay.
        if (action->isEnabled() && action->menu() == nullptr && !staying.contains(action)) {
            action->setEnabled(false);
            heldWhileBusy_.append(action);
        }
    }
    QList<QAbstractButton*> buttons = designArea_->findChildren<QAbstractButton*>();
    buttons += gameLine_->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->isEnabled() && button != showAboutButton_) {
            button->setEnabled(false);
            heldWhileBusy_.append(button);
        }
    }
    trackList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trackList_->setAcceptDrops(false);
}

void MainWindow::BatchFinished()
{
    if (batches_.running()) {
        return;  // the next batch started from the last one's end
    }
    // What timers and the preview had to say while the batch ran.
    const QStringList messages = std::exchange(heldMessages_, {});
    // The list was taken out of the member first. A dialog runs an event loop of its own, and
    // whatever changes heldMessages_ meanwhile must not disturb this loop.
    for (const QString& message : messages) {
        dialogs_.Message(message);
    }
    // This comes last because ReadLengths may start a new batch, during which no dialog should
    // open. The flag is cleared before the call, as ReadLengths sets it again when another batch
    // is already running.
    if (std::exchange(lengthsWanted_, false)) {
        ReadLengths();
    }
}

void MainWindow::ShowMessage(const QString& text)
{
    // No dialog of its own inside a batch: the batch's progress is the one dialog.
    if (batches_.running()) {
        // BatchFinished shows the held texts in the order in which they came.
        heldMessages_.append(text);
    } else {
        dialogs_.Message(text);
    }
}

// Creates the controls at their places in the design, links the models to the track list and
// connects the clicks. The order of creation is also the stacking order: the frame comes before
// the track list and the lower buttons, which are its siblings and lie on top of it. Created after
// them, the frame would cover them.
void MainWindow::BuildControls()
{
    folderCaption_ = Control<QLabel>(designArea_, "Label1", QRect(120, 120, 3015, 255), scale_);
    folderCaption_->setText(tr("Directory:"));

    dirList_ = Control<FolderList>(designArea_, "dirList", QRect(120, 480, 3615, 1665), scale_);
    folderCaption_->setBuddy(dirList_);
    // The same patterns decide what ShownFiles returns, so Add Dir and the file list work from one
    // listing.
    dirList_->setFilePatterns(MusicFilePatterns());
    connect(dirList_, &FolderList::pathChanged, this, &MainWindow::ShowFolder);

    fileCaption_ = Control<QLabel>(designArea_, "Label2", QRect(4200, 120, 3015, 375), scale_);
    fileCaption_->setText(tr("MP3, M3U, PLS Files:"));
    fileCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fileList_ = Control<FileList>(designArea_, "fileList", QRect(4200, 480, 3735, 1650), scale_);
    // One line each: the list need not lay out every name's text to place it.
    fileList_->setUniformItemSizes(true);
    connect(fileList_, &QListWidget::itemDoubleClicked, this, [this] { FileListDoubleClicked(); });

    addDirButton_ = Button(designArea_, "AddDirBtn", tr("Add &Dir"), QRect(120, 2280, 1455, 495), scale_);
    addDirButton_->setToolTip(tr("Every MP3 file of the folder; with Shift, of its subfolders too"));
    addFileButton_ = Button(designArea_, "AddFileBtn", tr("&Add File"), QRect(1800, 2280, 1455, 495), scale_);
    showAboutButton_ = PictureButton(designArea_, "showAboutButton", QStringLiteral("about"), tr("About"),
                                     QRect(3600, 2280, 855, 495), scale_);
    importM3uButton_ = Button(designArea_, "ImportM3UBtn", tr("Import &M3U"), QRect(4800, 2280, 1455, 495), scale_);
    importPlsButton_ = Button(designArea_, "ImportPLSBtn", tr("Import &PLS"), QRect(6480, 2280, 1455, 495), scale_);

    trackFrame_ = Control<QGroupBox>(designArea_, "Frame1", QRect(120, 2880, 7815, 3255), scale_);
    trackFrame_->setTitle(tr("Playlist Tracks:"));
    // This button is a child of the frame, so its place counts from the frame's corner: 7320 in a
    // frame at 120 is 7440 in the design, in line with the move-down button, which is a child of
    // the design area.
    moveUpButton_ = PictureButton(trackFrame_, "MoveTrackUpBtn", QStringLiteral("arrow-up"), tr("Move up"),
                                  QRect(7320, 480, 375, 375), scale_);

    trackList_ = Control<TrackListView>(designArea_, "trackList", QRect(240, 3240, 7095, 2010), scale_);
    // The chain from document to view. Presentation rows are document rows; filter rows are what
    // the user sees and differ from them while the filter is on. Code that takes a row from the
    // view has to go through mapToSource, and back through mapFromSource.
    presentation_ = new TrackListPresentation(document_, this);
    filter_ = new TrackFilter(this);
    filter_->setSourceModel(presentation_);
    trackList_->setModel(filter_);
    connect(trackList_, &TrackListView::filesDropped, this, &MainWindow::FilesDropped);
    connect(trackList_, &TrackListView::moveRequested, this, [this](const QList<int>& rows, int before) {
        // A drag may have begun before the batch did, and its end would then move rows the
        // worker's results are matched to.
        if (!batches_.running()) {
            document_.MoveTo(rows, before);
        }
    });
    // The header reports clicks and shows an arrow, but the view does not sort by itself:
    // SortByColumn changes the order in the document. Column -1 stands for no arrow.
    trackList_->header()->setSectionsClickable(true);
    trackList_->header()->setSortIndicatorShown(true);
    trackList_->header()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(trackList_->header(), &QHeaderView::sectionClicked, this, &MainWindow::SortByColumn);

    moveDownButton_ = PictureButton(designArea_, "MoveTrackDownBtn", QStringLiteral("arrow-down"), tr("Move down"),
                                    QRect(7440, 4800, 375, 375), scale_);

    removeButton_ = Button(designArea_, "RemFileBtn", tr("&Remove File"), QRect(240, 5400, 1335, 495), scale_);
    clearListButton_ = Button(designArea_, "ClearListBtn", tr("&Clear List"), QRect(1680, 5400, 1335, 495), scale_);
    deleteButton_ =
        Button(designArea_, "DeletePlayListButton", tr("Delete Pla&yList..."), QRect(3120, 5400, 1335, 495), scale_);
    loadButton_ = Button(designArea_, "LoadPlayLstBtn", tr("&Load PlayList..."), QRect(4560, 5400, 1335, 495), scale_);
    saveButton_ = Button(designArea_, "SavePlayListBtn", tr("&Save Playlist..."), QRect(6000, 5400, 1335, 495), scale_);

    connect(addDirButton_, &QPushButton::clicked, this, &MainWindow::AddDirClicked);
    connect(addFileButton_, &QPushButton::clicked, this, &MainWindow::AddFileClicked);
    connect(showAboutButton_, &QToolButton::clicked, this, &MainWindow::AboutClicked);
    connect(importM3uButton_, &QPushButton::clicked, this, [this] { ImportClicked(FileKind::M3U); });
    connect(importPlsButton_, &QPushButton::clicked, this, [this] { ImportClicked(FileKind::PLS); });
    connect(moveUpButton_, &QToolButton::clicked, this, [this] { MoveClicked(true); });
    connect(moveDownButton_, &QToolButton::clicked, this, [this] { MoveClicked(false); });
    connect(removeButton_, &QPushButton::clicked, this, &MainWindow::RemoveFileClicked);
    connect(clearListButton_, &QPushButton::clicked, this, &MainWindow::ClearListClicked);
    connect(deleteButton_, &QPushButton::clicked, this, &MainWindow::DeletePlaylistClicked);
    connect(loadButton_, &QPushButton::clicked, this, &MainWindow::LoadPlaylistClicked);
    connect(saveButton_, &QPushButton::clicked, this, &MainWindow::SavePlaylistClicked);

    // Below the design's controls, with the menu and status bars: the line that
    // says where the game is.
    gameLine_ = new GameFolderLine(this);
    gameLine_->setObjectName(QStringLiteral("gameLine"));
    connect(gameLine_, &GameFolderLine::chooseClicked, this, &MainWindow::GameFolderClicked);
    connect(gameLine_, &GameFolderLine::forgetClicked, this, &MainWindow::ForgetGameFolderClicked);

    // The picture buttons' keys are their actions' (the Edit menu).
    moveUpButton_->setToolTip(tr("Move the selected tracks up (Ctrl+Up)"));
    // Just the tooltips of the two move buttons change. Their accessible names stay the short
    // texts given to PictureButton, without the keys.
    moveDownButton_->setToolTip(tr("Move the selected tracks down (Ctrl+Down)"));

    // Screen readers name each list by its caption; the captions' access keys
    // reach them too.
    fileCaption_->setBuddy(fileList_);
    dirList_->setAccessibleName(tr("Directory"));
    fileList_->setAccessibleName(tr("MP3, M3U, PLS Files"));
    trackList_->setAccessibleName(tr("Playlist Tracks"));
    // The About box is in the Help menu: the picture button takes no stop of
    // the action row's Tab chain.
    showAboutButton_->setFocusPolicy(Qt::ClickFocus);

    // Every control that keeps its proportions, in a fixed order.
    controls_ = {folderCaption_,   dirList_,         fileCaption_,     fileList_,     addDirButton_, addFileButton_,
                 showAboutButton_, importM3uButton_, importPlsButton_, trackFrame_,   moveUpButton_, trackList_,
                 moveDownButton_,  removeButton_,    clearListButton_, deleteButton_, loadButton_,   saveButton_};
}

// Starts up in one go and returns false after a fatal start. Setting the flag makes FinishStartup
// do its work now; without it the call would report success and find no game. LoadWindow does the
// same work, but puts it off until after the first paint.
bool MainWindow::Load()
{
    PlaceWindow();
    startupPending_ = true;
    return FinishStartup();
}

// The layout must remember the controls while the area still has its design size, so that comes
// first. The minimum size follows, then the geometry of the last run, and at the end the window is
// brought into the present screen, which may be smaller than the one it was saved on.
void MainWindow::PlaceWindow()
{
    layout_.Remember(controls_, designArea_->size());
    // What the bars take from the window. With a window of 600 by 520 and an area of 600 by 400
    // this is 0 by 120, so an area that may shrink to 500 by 350 gives the window a minimum of 500
    // by 470.
    const QSize chrome = size() - designArea_->size();
    setMinimumSize(CaptionsFitSize() + chrome);
    RestoreSettings();
    FitIntoScreen();
}

// Lets the window appear before the game is searched for. Unlike Load it cannot return the
// outcome, so a fatal start ends the program through the event loop with exit code 1.
void MainWindow::LoadWindow()
{
    PlaceWindow();
    startupPending_ = true;
    // Whatever the user does first finds the start-up finished.
    QCoreApplication::instance()->installEventFilter(this);
    // The window may be gone by the time this runs, hence the QPointer. When an event has already
    // run the start-up, FinishStartup just returns its outcome.
    AfterFirstPaint(*this, [window = QPointer<MainWindow>(this)] {
        if (window != nullptr && !window->FinishStartup()) {
            QCoreApplication::exit(1);
        }
    });
}

// Does the work once, whoever comes first: the paint callback, the event filter, OpenPaths or
// Load. The flag is cleared before anything else, because the dialogs below run event loops from
// which this method could be entered again. Later calls return the first outcome.
bool MainWindow::FinishStartup()
{
    if (!std::exchange(startupPending_, false)) {
        return !startupFatal_;
    }
    // Load installs no filter, and removing one that is not installed does nothing.
    QCoreApplication::instance()->removeEventFilter(this);
    StartPathCompletion();
    const StartupResult startup = RunStartup(fileSystem_);
    if (!startup.fatalMessage.isEmpty()) {
        startupFatal_ = true;
        hide();
        dialogs_.Message(startup.fatalMessage);
        return false;
    }
    UseStartup(startup);
    // The folder of the last run, where it is still there.
    const QString last = EditorSettings().value(QStringLiteral("browser/folder")).toString();
    // Otherwise the browser stays where UseStartup put it: in the game's base folder, or in the
    // home folder.
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        setDirPath(last);
    }
    // Start has to come before UsePreview, which asks whether the preview can be used and sets the
    // action accordingly.
    preview_->Start();
    UsePreview();
    return true;
}

void MainWindow::StartPathCompletion()
{
    // Folder names complete as they are typed. The listing works on a thread,
    // which the first paint has no use for: it starts here, before the user's
    // first key reaches the field.
    folderCompletion_ = new FolderCompletion(pathField_);
    // The completer is a child of the path field and reads its folder names from
    // folderCompletion_, which fills in as folders are listed.
    auto* completer = new QCompleter(folderCompletion_, pathField_);
    completer->setObjectName(QStringLiteral("pathCompleter"));
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Every folder a line of the same height: laid out by the thousand
    // without asking each for its size.
    if (auto* popup = qobject_cast<QListView*>(completer->popup())) {
        popup->setUniformItemSizes(true);
    }
    pathField_->setCompleter(completer);
    // The field's own completion runs first on each edit, with the folder
    // listed already; a folder still being listed completes once it is in.
    connect(pathField_, &QLineEdit::textEdited, folderCompletion_, &FolderCompletion::setTyped);
    // A listing may come in late. The popup opens just when the field still has the focus and its
    // text is the one the completer last worked on; after further typing or a change of focus the
    // old listing opens nothing.
    connect(folderCompletion_, &FolderCompletion::listed, completer, [this, completer] {
        if (pathField_->hasFocus() && completer->completionPrefix() == pathField_->text()) {
            completer->complete();
        }
    });
}

// LoadWindow installs this on the whole application, so it sees the events of every object until
// FinishStartup takes it off. A key, click, drag or close finishes the start-up before the event
// reaches its widget; paints and mouse moves pass without doing so.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Close:
        if (startupPending_ && !FinishStartup()) {
            QCoreApplication::exit(1);
            // The program is about to end, so the event stops here and no widget acts on it.
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// Returns how far the window manager's frame reaches beyond the window's contents on each side.
// FitIntoScreen needs this to keep the title bar on the screen as well.
QMargins MainWindow::FrameMargins() const
{
    // Once shown, the window manager's frame is known; before, a title bar and
    // a thin border are a fair guess.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    // Equal rectangles mean that no frame is known yet. When they differ, each margin is the
    // distance between them: a frame starting at x 100 around contents at x 104 gives 4 on the
    // left.
    if (frame != inner && frame.contains(inner)) {
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    }
    constexpr int kBorder = 4;
    // The larger of the style's title bar and the font's height plus 10: a font 16 pixels high
    // makes the guess at least 26.
    const int title = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), fontMetrics().height() + 10);
    return {kBorder, title, kBorder, kBorder};
}

// Brings the window into the part of its screen that panels leave free. A window the program or a
// restored geometry has placed is moved and resized; one without a place is just resized, as
// setting a position would take the choice from the window manager.
void MainWindow::FitIntoScreen()
{
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return;
    }
    // The qualified name reaches the free function, which this method of the same name would hide.
    const QRect fitted = tvx::FitIntoScreen(geometry(), minimumSize(), shown->availableGeometry(), FrameMargins());
    // A window not placed yet is left to the window manager to place.
    if (isVisible() || testAttribute(Qt::WA_Moved)) {
        if (fitted != geometry()) {
            setGeometry(fitted);
        }
    } else if (fitted.size() != size()) {
        resize(fitted.size());
    }
}

// Fits the window a second time, on its first showing. Spontaneous events come from the window
// system, for instance when a minimised window is restored, and must not move a window the user
// has since placed.
void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !fittedOnShow_) {
        fittedOnShow_ = true;
        // The frame the window manager gives is known only once the window is up.
        QTimer::singleShot(0, this, [this] { FitIntoScreen(); });
    }
}

// Takes over the outcome of a start-up, at the start of the program and again after each change of
// the game folder. The document and the presentation must have the new base before ReadLengths,
// which asks the presentation for paths and turns them into files with that base.
void MainWindow::UseStartup(const StartupResult& startup)
{
    gameBase_ = startup.gameBase;
    saveDir_ = startup.saveDir;
    document_.setGameBase(gameBase_);
    presentation_->setGameBase(gameBase_);
    ReadLengths();  // the same paths may name other files now
    gameLine_->Show(startup);
    actions_.forgetGameFolder->setEnabled(!startup.chosenFolder.isEmpty());
    if (!startup.warning.isEmpty()) {
        dialogs_.Message(startup.warning);
    }
    // An unknown base, or one that is no folder on this machine, leads to the home folder, so the
    // browser has a folder to show in either case.
    QString start = gameBase_.isEmpty() ? QString() : ToHostPath(gameBase_).text();
    if (start.isEmpty() || !QFileInfo(start).isDir()) {
        start = QDir::homePath();
    }
    setDirPath(start);
    // Both places lie in the game's base folder and lead nowhere without it.
    for (QAction* go : {actions_.goGameBase, actions_.goGameMusic}) {
        go->setEnabled(!gameBase_.isEmpty());
    }
}

void MainWindow::GameFolderClicked()
{
    // The dialog starts one level above the base, since that is the folder it asks for: with a
    // base at /games/tribes/base it opens in /games/tribes.
    const std::optional<QString> folder = dialogs_.ChooseFolder(
        tr("Game folder: the folder that holds the game's base folder"),
        gameBase_.isEmpty() ? QDir::homePath() : QFileInfo(ToHostPath(gameBase_).text()).absolutePath());
    if (!folder) {
        return;
    }
    // The choice is checked before it is stored, so a wrong pick leaves both the setting and the
    // window as they were.
    if (BaseFolderOf(HostPath(*folder)).isEmpty()) {
        dialogs_.Message(FileError(*folder,
                                   tr("holds no base folder of the game; pick the folder "
                                      "that holds base and the game's program"))
                             .message());
        return;
    }
    SetChosenGameFolder(*folder);
    UseStartup(RunStartup(fileSystem_));
}

// Storing an empty folder clears the choice. The start-up then runs again without it, and all that
// depends on the game follows through UseStartup, just as after a new choice.
void MainWindow::ForgetGameFolderClicked()
{
    SetChosenGameFolder({});
    UseStartup(RunStartup(fileSystem_));
}

// Turns a rectangle of the design into pixels at the present scale. The same twips give a larger
// rectangle after GrowForCaptions than before it.
QRect MainWindow::Place(int left, int top, int width, int height) const
{
    return ScaledDesignUnitsRect(scale_, left, top, width, height);
}

// Returns the largest width factor and the largest height factor over the controls with a caption;
// the two may come from different controls. GrowForCaptions uses them to enlarge the design,
// CaptionsFitSize to find how far the window may shrink.
QSizeF MainWindow::CaptionRatios() const
{
    // Each caption needs its width and its line height: the factors by which its
    // control may shrink (below 1) or must grow (above 1) for the caption to fit.
    constexpr int kButtonMargin = 10;
    constexpr int kButtonLineMargin = 6;
    double sx = 0;
    double sy = 0;
    for (const QWidget* control : controls_) {
        QString caption;
        int margin = 0;
        int lineMargin = 0;
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            // The "&" marks the access key and is not drawn as a character, so "&Add File" is
            // measured as "Add File".
            caption = QString(button->text()).remove(QLatin1Char('&'));
            margin = kButtonMargin;
            lineMargin = kButtonLineMargin;
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            caption = label->text();
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            caption = frame->title();
            margin = kButtonMargin;
        } else {
            // Lists and picture buttons have no caption to fit, and they set no limit.
            continue;
        }
        const QFontMetrics metrics(control->font());
        if (control->width() > 0 && control->height() > 0) {
            // A caption 90 pixels wide with its margin of 10 needs 100: in a button of 80 that is
            // 1.25, so the button is too small; in one of 125 it is 0.8, so the button has room to
            // shrink. The test above keeps a control without a size from causing a division by
            // zero.
            sx = std::max(sx, static_cast<double>(metrics.horizontalAdvance(caption) + margin) / control->width());
            sy = std::max(sy, static_cast<double>(metrics.height() + lineMargin) / control->height());
        }
    }
    return {sx, sy};
}

void MainWindow::GrowForCaptions()
{
    // Fonts differ in width from system to system: where the widest caption
    // would not fit at the font's own scale, the whole design grows with it.
    constexpr double kMostGrowth = 2;
    const QSizeF ratios = CaptionRatios();
    // One factor serves both directions, so the design keeps its proportions: ratios of 1.25 and
    // 0.9 enlarge everything by 1.25. The cap keeps one very long caption from blowing up the
    // window; past it the caption may not fit.
    const double grow = std::min(std::max(ratios.width(), ratios.height()), kMostGrowth);
    if (grow <= 1) {
        return;
    }
    scale_ *= grow;
    for (QWidget* control : controls_) {
        const QRect twips = control->property(kDesignGeometryKey).toRect();
        control->setGeometry(Place(twips.x(), twips.y(), twips.width(), twips.height()));
    }
    designArea_->resize(Place(0, 0, 8025, 6330).size());
}

// Gives the smallest design area in which the captions still fit. Ratios above 1 count as 1, so
// the minimum does not exceed the present size, and rounding up keeps the last pixel: a ratio of
// 0.8 on an area 600 wide gives 480.
QSize MainWindow::CaptionsFitSize() const
{
    const QSizeF ratios = CaptionRatios();
    const QSize area = designArea_->size();
    return {static_cast<int>(std::ceil(area.width() * std::min(ratios.width(), 1.0))),
            static_cast<int>(std::ceil(area.height() * std::min(ratios.height(), 1.0)))};
}

// Writes what the next run starts from. The keys must match those read elsewhere: RestoreSettings
// takes the geometry, the path share and the tag columns, while FinishStartup takes the folder.
void MainWindow::SaveSettings() const
{
    EditorSettings settings;
    settings.setValue(QStringLiteral("browser/folder"), shownFolder_);
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("trackList/pathShare"), trackList_->pathShare());
    QStringList tagColumns;
    for (const int column : trackList_->shownTagColumns()) {
        tagColumns.append(QString::number(column));
    }
    settings.setValue(QStringLiteral("trackList/tagColumns"), tagColumns);
}

// On a first run nothing is stored, and each value has its way out: restoreGeometry ignores empty
// data, the share fails its conversion and is not set, and the list of tag columns comes out
// empty. This must run before FitIntoScreen, which corrects the restored geometry.
void MainWindow::RestoreSettings()
{
    const EditorSettings settings;
    restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
    bool ok = false;
    const double share = settings.value(QStringLiteral("trackList/pathShare")).toDouble(&ok);
    if (ok) {
        trackList_->setPathShare(share);
    }
    QList<int> tagColumns;
    for (const QString& column : settings.value(QStringLiteral("trackList/tagColumns")).toStringList()) {
        tagColumns.append(column.toInt());
    }
    trackList_->setShownTagColumns(tagColumns);
}

// Makes its buttons from the actions, so it has to run after BuildActions.
void MainWindow::BuildNavigation()
{
    // A row above the designed area: where the browser is, and the places to go.
    navigation_ = new QWidget(this);
    navigation_->setObjectName(QStringLiteral("navigation"));
    auto* row = new QHBoxLayout(navigation_);
    row->setContentsMargins(4, 2, 4, 2);
    pathField_ = new QLineEdit(navigation_);
    pathField_->setObjectName(QStringLiteral("pathField"));
    pathField_->setAccessibleName(tr("Folder"));
    pathField_->setToolTip(tr("The folder shown below. Type a folder (C:\\Dynamix works too) and press Enter."));
    // After a successful move the folder list gets the focus. After a failure the focus stays in
    // the field, where the user can type another folder.
    connect(pathField_, &QLineEdit::returnPressed, this, [this] {
        if (GoTo(pathField_->text())) {
            dirList_->setFocus();
        }
    });
    row->addWidget(pathField_, 1);
    for (QAction* go : {actions_.goUp, actions_.goHome, actions_.goMusic, actions_.goGameBase, actions_.goGameMusic}) {
        auto* button = new QToolButton(navigation_);
        // The button takes its icon, tip and enabled state from the action and follows its
        // changes, so SetBusy and UseStartup need not know about it.
        button->setDefaultAction(go);
        // Cuts off the first six characters, the word "action", so "actionGoUp" gives
        // "GoUpButton". The name of an action listed here must therefore start with that word.
        button->setObjectName(go->objectName().sliced(6) + QStringLiteral("Button"));
        button->setAutoRaise(true);
        row->addWidget(button);
    }
    // The filter narrows the track list below; the playlist keeps every track.
    filterField_ = new QLineEdit(navigation_);
    filterField_->setObjectName(QStringLiteral("filterField"));
    filterField_->setPlaceholderText(tr("Filter tracks (Ctrl+F)"));
    filterField_->setAccessibleName(tr("Filter tracks"));
    filterField_->setToolTip(tr("Shows only the tracks whose path or name holds the text; Escape shows all again"));
    filterField_->setClearButtonEnabled(true);
    // Room for the placeholder and the clear button.
    filterField_->setMinimumWidth(filterField_->fontMetrics().horizontalAdvance(filterField_->placeholderText()) +
                                  3 * filterField_->fontMetrics().height());
    // Each change of the text filters at once, whether typed, cleared with the button or set by
    // SetFilter itself.
    connect(filterField_, &QLineEdit::textChanged, this, &MainWindow::SetFilter);
    auto* clearFilter = new QAction(filterField_);
    clearFilter->setObjectName(QStringLiteral("actionClearFilter"));
    clearFilter->setShortcut(QKeySequence(Qt::Key_Escape));
    // With the widget context Escape clears the filter while the field has the focus and stays
    // free for other uses elsewhere.
    clearFilter->setShortcutContext(Qt::WidgetShortcut);
    connect(clearFilter, &QAction::triggered, this, [this] {
        SetFilter({});
        trackList_->setFocus();
    });
    filterField_->addAction(clearFilter);
    row->addSpacing(8);
    row->addWidget(filterField_);
}

// Sets the Tab chain by hand, since Qt's own follows the order of creation, in which the
// navigation row comes after the lists. It needs every widget named here, so it runs at the end of
// the building.
void MainWindow::OrderTabs()
{
    // Tab follows the window from the top: where the browser is, the places to
    // go and the track filter beside them, the two lists, the action row, the
    // track list with its buttons, then the line at the foot.
    QList<QWidget*> order{pathField_};
    // Direct children only, because the clear button inside the filter field is a tool button too
    // and must not become a stop of its own.
    for (QToolButton* place : navigation_->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        order.append(place);
    }
    order << filterField_;
    order << dirList_ << fileList_ << addDirButton_ << addFileButton_ << importM3uButton_ << importPlsButton_
          << trackList_ << moveUpButton_ << moveDownButton_ << removeButton_ << clearListButton_ << deleteButton_
          << loadButton_ << saveButton_;
    for (const char* name : {"ForgetGameFolderBtn", "GameFolderBtn"}) {
        order.append(gameLine_->findChild<QPushButton*>(QLatin1String(name)));
    }
    // setTabOrder links two widgets at a time. The chain holds because each pair starts with the
    // widget the pair before it ended with.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// Takes "~", a path with a drive letter, an absolute path or a name relative to the shown folder.
// When the result is empty or no folder, it says so, puts the shown folder back into the field and
// returns false; the browser does not move.
bool MainWindow::GoTo(const QString& typed)
{
    QString path = typed.trimmed();
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
        // "~/Music" loses its first character and becomes the home folder followed by "/Music"; a
        // bare "~" becomes the home folder itself.
        path = QDir::homePath() + path.sliced(1);
    } else if (HasDriveLetter(path)) {
        path = ToHostPath(GamePath(path)).text();  // typed in the game's form
    } else if (!path.isEmpty()) {
        // An absolute path comes through unchanged, while "Albums" typed in /home/user/Music
        // becomes /home/user/Music/Albums.
        path = QDir(shownFolder_).absoluteFilePath(path);
    }
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        Tell(tr("No folder %1").arg(typed.trimmed()));
        // The field says what the lists show, so Add Dir adds what it names.
        pathField_->setText(QDir::toNativeSeparators(shownFolder_));
        return false;
    }
    setDirPath(path);
    return true;
}

// Finishes a pending start-up first, so that the document has its game base before it reads the
// paths. After a fatal start it does nothing.
void MainWindow::OpenPaths(const QStringList& paths)
{
    if (!FinishStartup()) {
        return;
    }
    QStringList errors;
    // Playlists are opened directly here, not through OpenFile, which may hand a long one to a
    // batch: the result has to be complete when the call returns, as the code below uses it at
    // once.
    const DocumentResult result =
        document_.OpenStartupPaths(paths, errors, [this](const QString& file) { return document_.Open(file); });
    for (const QString& error : errors) {
        dialogs_.Message(error);
    }
    if (!result.status.isEmpty()) {
        Tell(result.status);
    }
    if (result.done) {
        ReadLengths();
    }
    // A list made up of added or imported tracks has no file of its own and so no place among the
    // recent ones.
    if (!document_.untitled()) {
        RecentFiles(settings_).Add(document_.file());
        UpdateRecentMenu();
    }
}

// Each path is read under its own error report, so one that fails adds no tracks and those after
// it are still read.
TrackVector MainWindow::ReadInputs(const QStringList& paths, qsizetype* notTracks)
{
    TrackVector tracks;
    for (const QString& path : paths) {
        ReportFileErrors(dialogs_, [&] { tracks.append(ReadInput(fileSystem_, path, gameBase_, notTracks)); });
    }
    return tracks;
}

// Adds its note to what the status bar already says, joined by "; ", and does not replace it.
// Callers must therefore show their own result first.
void MainWindow::TellNotTracks(qsizetype notTracks)
{
    if (notTracks > 0) {
        const QString told = statusMessage();
        Tell((told.isEmpty() ? QString() : told + QStringLiteral("; ")) + NotTracksText(notTracks));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceChrome();
    // A minimised window may be given a size that has nothing to do with how it will look again,
    // so the controls keep their places until it is back. PlaceChrome has run before this because
    // it sets the area size the layout works from.
    if (!(windowState() & Qt::WindowMinimized)) {
        layout_.Rescale(designArea_->size());
    }
}

int MainWindow::GameLineHeight() const
{
    // Room for two lines of text: where the editor looked can be long.
    return std::max(gameLine_->minimumSizeHint().height(), 2 * gameLine_->fontMetrics().lineSpacing()) + 4;
}

// Stacks the menu bar and the navigation row from the top, the status bar and the game line from
// the bottom, and gives the design area what is left. With heights of 24 and 32 above and 36 and
// 22 below, a window 600 high leaves 486. The max calls keep a tiny window from giving negative
// sizes.
void MainWindow::PlaceChrome()
{
    const int bar = menuBar_->sizeHint().height();
    const int top = bar + navigation_->sizeHint().height();
    const int status = statusBar_->sizeHint().height();
    const int line = GameLineHeight();
    const int bottom = status + line;
    menuBar_->setGeometry(0, 0, width(), bar);
    navigation_->setGeometry(0, bar, width(), top - bar);
    statusBar_->setGeometry(0, height() - status, width(), status);
    // Of this rectangle only x is wanted: 120 twips in pixels, the left edge the design's own
    // controls have.
    const int margin = Place(120, 0, 0, 0).x();
    gameLine_->setGeometry(margin, height() - bottom, std::max(0, width() - 2 * margin), line);
    designArea_->setGeometry(0, top, width(), std::max(0, height() - top - bottom));
}

QString MainWindow::dirPath() const
{
    return shownFolder_;
}

// Just asks the folder list. The window follows when the list signals pathChanged, which runs
// ShowFolder; shownFolder_ is not set here.
void MainWindow::setDirPath(const QString& hostPath)
{
    dirList_->setPath(hostPath);
}

// The one place that sets shownFolder_. The path field and the file list are filled together with
// it, so the commands that use the folder and those that use its files speak of the same one.
void MainWindow::ShowFolder(const QString& hostPath)
{
    shownFolder_ = hostPath;
    pathField_->setText(QDir::toNativeSeparators(hostPath));
    fileList_->setFolder(hostPath);
    fileList_->clear();
    fileList_->addItems(dirList_->files());
    if (!dirList_->listError().isEmpty()) {
        // The folder can be changed while a batch runs, so this goes through ShowMessage, which
        // holds the text back until the batch is over.
        ShowMessage(dirList_->listError());
    }
}

const QStringList& MainWindow::ShownFiles() const
{
    // The file list's rows are these names in this order (see ShowFolder and
    // the export's file): read back from its items, a folder of songs took
    // milliseconds.
    return dirList_->files();
}

// Returns the name in the current row, whatever else is selected, and an empty string when no row
// is current. Callers test for that before they ask for the file's kind.
QString MainWindow::SelectedFileName() const
{
    const QListWidgetItem* item = fileList_->currentItem();
    return item != nullptr ? item->text() : QString();
}

// The shown folder in the form the game uses for paths, which AddFile and AddDir build their
// tracks from.
QString MainWindow::GameFolder() const
{
    return ToGamePath(HostPath(shownFolder_)).text();
}

// Without a base a game folder cannot be turned into a place on this machine, so dialogs then
// start in the home folder.
QString MainWindow::DialogFolder(const GamePath& gameFolder) const
{
    return gameBase_.isEmpty() ? QDir::homePath() : ToHostPath(gameFolder).text();
}

// Reads lengths and moves the focus just when the document took the tracks; otherwise the focus
// stays where the user was working.
void MainWindow::AppendTracks(const TrackVector& tracks, const QString& undoText, const QString& from)
{
    if (Report(document_.Append(tracks, undoText, from))) {
        ReadLengths();
        trackList_->setFocus();
    }
}

// Shows a result of the document: a message needs an answer and gets a dialog, a status goes to
// the status bar, and a result may carry both. The return value tells the caller whether the
// change was made, so follow-up work can hang on it.
bool MainWindow::Report(const DocumentResult& result)
{
    if (!result.message.isEmpty()) {
        dialogs_.Message(result.message);
    }
    if (!result.status.isEmpty()) {
        Tell(result.status);
    }
    return result.done;
}

// Returns rows of the document, not of the view, so callers can pass them straight to document_.
QList<int> MainWindow::selectedRows() const
{
    // From the selection's ranges: asking row by row whether it is selected looks
    // through every range for every row. Only shown tracks can be selected: with
    // the filter on, commands act on what the user sees.
    QList<int> rows;
    for (const QItemSelectionRange& range : trackList_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.append(filter_->mapToSource(filter_->index(row, 0)).row());
        }
    }
    return CleanRows(rows, document_.tracks().count());
}

// The reverse of selectedRows: takes document rows, drops those the filter hides and selects the
// others in the view. When none is left in sight the selection is cleared.
void MainWindow::selectRows(const QList<int>& rows)
{
    QItemSelectionModel* selection = trackList_->selectionModel();
    QList<int> shown;
    for (const int row : CleanRows(rows, document_.tracks().count())) {
        const QModelIndex index = filter_->mapFromSource(presentation_->index(row, 0));
        if (index.isValid()) {
            shown.append(index.row());
        }
    }
    // Grouping into runs needs the rows in view order.
    std::sort(shown.begin(), shown.end());
    if (shown.isEmpty()) {
        selection->clear();
        return;
    }
    // The selection model compares every range with every other one as it
    // changes: rows scattered all over a full list would take seconds. Past a
    // bound only the first runs are shown selected.
    constexpr qsizetype kMostRanges = 256;
    QItemSelection selected;
    const int lastColumn = filter_->columnCount() - 1;
    // Joins neighbouring rows into one range: rows 2, 3, 4, 7 and 8 become the ranges 2 to 4 and 7
    // to 8. Rows in one block thus cost a single range, however many they are.
    for (qsizetype i = 0; i < shown.size() && selected.size() < kMostRanges;) {
        qsizetype end = i;
        while (end + 1 < shown.size() && shown[end + 1] == shown[end] + 1) {
            ++end;
        }
        selected.append(QItemSelectionRange(filter_->index(shown[i], 0), filter_->index(shown[end], lastColumn)));
        i = end + 1;
    }
    // Sets the current row without touching the selection, which the next line then replaces in
    // one step. The current row matters to RenameCurrent and PreviewClicked, which start from it.
    selection->setCurrentIndex(filter_->index(shown.first(), 0), QItemSelectionModel::NoUpdate);
    selection->select(selected, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Going to the last row and then back to the first brings as much of the selection into view
    // as fits, with the first row certain to be there.
    trackList_->scrollTo(filter_->index(shown.last(), 0));
    trackList_->scrollTo(filter_->index(shown.first(), 0));
}

void MainWindow::SetFilter(const QString& text)
{
    // The selection stays with the tracks that remain in sight.
    const QList<int> selected = selectedRows();
    // From here on a view row may stand for another track. That is why the selection was read
    // beforehand, as document rows.
    filter_->setText(text);
    // Setting the field's text signals a change, which calls this method again. Thanks to the test
    // the inner call finds the texts equal and goes no further, and typed text is not set a second
    // time under the cursor.
    if (filterField_->text() != text) {
        filterField_->setText(text);
    }
    selectRows(selected);
    UpdateSummary();
}

void MainWindow::Tell(const QString& message)
{
    statusBar_->showMessage(message);
}

QString MainWindow::statusMessage() const
{
    return statusBar_->currentMessage();
}

// Gives the summary as it is now, without waiting for the timer. The problem checks are finished
// first, since the count of unplayable tracks is unknown until then, and the timer is stopped
// because its work is done here.
QString MainWindow::summary()
{
    presentation_->FinishProblemChecks();
    summaryTimer_->stop();
    UpdateSummary();
    return summary_->text();
}

// Reads the length and tags of each track whose file has not been read yet, in one batch. It is
// called after each change that can bring new files; when nothing is unread no batch starts.
// During another batch it leaves a note, and BatchFinished calls it again.
void MainWindow::ReadLengths()
{
    if (batches_.running()) {
        lengthsWanted_ = true;  // once the batch is over
        return;
    }
    const QStringList paths = presentation_->UnreadPaths(document_.tracks().tracks());
    if (paths.isEmpty()) {
        return;
    }
    // A slot a file, filled where the file gives a length or a tag: the files of
    // a long list are often not there.
    auto tags = std::make_shared<std::vector<std::unique_ptr<TagInfo>>>(static_cast<size_t>(paths.size()));
    // The worker has its own copies of the paths and the locator, and item i writes to slot i
    // alone, so the items do not get in each other's way. The shared pointer keeps the slots alive
    // until the end callback has used them. After a cancel, outcome.done limits what is taken
    // over.
    batches_.Start(
        tr("Reading the tracks' lengths..."), paths.size(),
        [paths, tags, locator = TrackLocator(gameBase_, GamePathResolver::Remembering())](qsizetype i) {
            TagInfo info = ReadTags(locator.HostPathOf(paths.at(i)).text());
            // A file that gives neither length nor tags leaves its slot null, which saves an empty
            // TagInfo for each missing file.
            if (info.seconds || !info.artist.isEmpty() || !info.title.isEmpty() || !info.album.isEmpty()) {
                (*tags)[static_cast<size_t>(i)] = std::make_unique<TagInfo>(std::move(info));
            }
        },
        [this, paths, tags](const BatchRunner::Outcome& outcome) {
            // One empty TagInfo stands in for every null slot. The lambda returns references to
            // it, so it must live until TakeTags is done.
            const TagInfo none;
            TakeTags(paths, outcome.done, [&tags, &none](qsizetype i) -> const TagInfo& {
                const std::unique_ptr<TagInfo>& info = (*tags)[static_cast<size_t>(i)];
                return info ? *info : none;
            });
        });
}

// Hands the lengths and tags of the first done paths to the presentation; paths a cancelled batch
// did not reach are not passed on. ReadLengths and NamedFromTags store their results in different
// ways, and tagsOf gives item i from either.
void MainWindow::TakeTags(const QStringList& paths, qsizetype done,
                          const std::function<const TagInfo&(qsizetype)>& tagsOf)
{
    qsizetype timed = 0;
    for (qsizetype i = 0; i < done; ++i) {
        timed += tagsOf(i).seconds ? 1 : 0;
    }
    QHash<QString, int> lengths;
    if (timed > 0) {
        lengths.reserve(timed);
    }
    // Files none of which gave a length (a list of files that are not there)
    // are remembered by the list they were asked for, not a copy of it.
    const bool noneTimed = timed == 0 && done == paths.size();
    QStringList withoutLength;
    if (noneTimed) {
        withoutLength = paths;
    } else {
        withoutLength.reserve(done - timed);
    }
    QHash<QString, TrackListPresentation::Tags> texts;
    for (qsizetype i = 0; i < done; ++i) {
        const TagInfo& info = tagsOf(i);
        if (info.seconds) {
            lengths.insert(paths.at(i), *info.seconds);
        } else if (!noneTimed) {
            withoutLength.append(paths.at(i));
        }
        // A path is read once until lengths and tags are forgotten together, and
        // a track without tags shows the same as one not read: only tags are kept
        // (a list of files that are not there holds none).
        if (!info.artist.isEmpty() || !info.title.isEmpty() || !info.album.isEmpty()) {
            texts.insert(paths.at(i), {info.artist, info.title, info.album});
        }
    }
    presentation_->setLengths(std::move(lengths), std::move(withoutLength));
    presentation_->setTags(std::move(texts));
}

// Builds the text from the inside out, each part taking the text so far as its %1. With 12 tracks
// of which 3 are shown, the count becomes "3 shown of" followed by the full count, and the playing
// time and the unplayable tracks are added behind that.
void MainWindow::UpdateSummary()
{
    const qint64 seconds = presentation_->TotalSeconds();
    // Until every file has been looked at, the count is left out rather than
    // shown too small.
    const std::optional<qsizetype> unplayable = presentation_->UnplayableCount();
    QString text = TrackCountText(document_.tracks().count());
    if (filter_->active()) {
        text = EnglishPlural(tr("%n shown of %1", "the tracks the filter shows, of all tracks", filter_->rowCount()),
                             filter_->rowCount())
                   .arg(text);
    }
    // A sum of zero means that no length is known so far, so no time is shown.
    if (seconds > 0) {
        text = tr("%1, %2", "the track count, the playing time").arg(text, FormatLength(seconds));
    }
    // A count not yet known and a count of zero both leave this part out.
    if (unplayable.value_or(0) > 0) {
        text = EnglishPlural(tr("%1, %n the game cannot play", "the track count and time, then the tracks' count",
                                static_cast<int>(*unplayable)),
                             *unplayable)
                   .arg(text);
    }
    summary_->setText(text);
}

void MainWindow::RemoveFileClicked()
{
    Report(document_.Remove(selectedRows()));
}

// Moves the selected tracks one step as the user sees it, which with a filter can be many rows in
// the document.
void MainWindow::MoveClicked(bool up)
{
    const QList<int> rows = selectedRows();
    // Without a filter, view and document rows are the same and the document's own single step is
    // right. An empty selection goes there as well, so the document decides what to answer.
    if (!filter_->active() || rows.isEmpty()) {
        Report(document_.Move(rows, up));
        return;
    }
    // Narrowed, a step goes past the next shown track, over the hidden ones
    // between: the selection goes in front of the shown track above it, or
    // behind the one below it.
    const int first = filter_->mapFromSource(presentation_->index(rows.first(), 0)).row();
    const int last = filter_->mapFromSource(presentation_->index(rows.last(), 0)).row();
    const int neighbour = up ? first - 1 : last + 1;
    // The selection is already at the edge of the shown tracks. It stays there even when hidden
    // tracks lie beyond.
    if (neighbour < 0 || neighbour >= filter_->rowCount()) {
        return;
    }
    const int row = filter_->mapToSource(filter_->index(neighbour, 0)).row();
    // MoveTo puts the rows in front of the given document row, so going behind the neighbour takes
    // row + 1. With document rows 2, 5 and 9 shown and 5 selected, a step up goes in front of 2
    // and a step down in front of 10.
    Report(document_.MoveTo(rows, up ? row : row + 1));
}

void MainWindow::ClearListClicked()
{
    Report(document_.Clear(selectedRows()));
}

void MainWindow::NewClicked()
{
    if (MaybeSave()) {
        Report(document_.New());
    }
}

void MainWindow::RemoveDuplicates()
{
    Report(document_.RemoveDuplicates());
}

void MainWindow::RemoveUnplayable()
{
    Report(document_.RemoveUnplayable());
}

// Sorts by path or name. The selected rows go along with the request as document rows, read before
// the order changes.
void MainWindow::Sort(SortKey key, bool ascending)
{
    const DocumentResult result = document_.Sort(key, ascending, selectedRows());
    Report(result);
    ShowSortIndicator(key == SortKey::Path ? TrackList::PathColumn : TrackList::NameColumn, ascending, result);
}

// The direction is taken from the list and not from the arrow, so it is right after an undo as
// well. Path and name are sorted by the document itself. The values of the other columns come from
// the presentation, so they are gathered here, one for each document row.
void MainWindow::SortByColumn(int column)
{
    // A second click on the same column turns the order round.
    if (column == TrackList::PathColumn || column == TrackList::NameColumn) {
        const SortKey key = column == TrackList::PathColumn ? SortKey::Path : SortKey::Name;
        // SortOrder gives the ascending order as row numbers. When that is the identity, the list
        // already stands in ascending order and this click sorts it descending; in any other case
        // it sorts ascending.
        Sort(key, !IsIdentityOrder(SortOrder(document_.tracks().tracks(), key, true)));
        return;
    }
    QList<QVariant> values;
    values.reserve(presentation_->rowCount());
    for (int row = 0; row < presentation_->rowCount(); ++row) {
        // Asked of the presentation and not of the filter, so hidden tracks have a value too and
        // entry i belongs to document row i.
        values.append(presentation_->index(row, column).data(TrackListPresentation::SortValueRole));
    }
    const bool ascending = !IsIdentityOrder(ValueSortOrder(values, true));
    // The column's name as it reads inside a sentence ("Sorted by artist").
    const QString by = column == TrackList::ArtistColumn ? tr("artist", "sorted by")
        : column == TrackList::TitleColumn               ? tr("title", "sorted by")
        : column == TrackList::AlbumColumn               ? tr("album", "sorted by")
                                                         : tr("length", "sorted by");
    const DocumentResult result = document_.SortByValues(by, values, ascending, selectedRows());
    Report(result);
    ShowSortIndicator(column, ascending, result);
}

void MainWindow::ShowSortIndicator(int column, bool ascending, const DocumentResult& result)
{
    // The arrow says how the list stands: it goes with the next change of it.
    if (!result.done && result.status.isEmpty()) {
        // With neither a change nor a status, the request did not touch the order. A status
        // without a change still gets its arrow.
        return;
    }
    trackList_->header()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Recorded after the sort. The sort's own history step came with an index not yet known here
    // and has already taken the old arrow away, which is why the new one is set this late.
    sortedAt_ = document_.history().index();
}

// One command starts and stops: while something plays, it stops that and does nothing more.
void MainWindow::PreviewClicked()
{
    if (preview_->playing()) {
        preview_->Stop();
        Tell(tr("Preview stopped"));
        return;
    }
    // An invalid view index maps to an invalid source index, so an empty list and a list without a
    // current track need no test of their own.
    const QModelIndex current = filter_->mapToSource(trackList_->currentIndex());
    const QList<int> rows = selectedRows();
    // The current track counts when it is among the selected ones, otherwise the first selected
    // track is taken. An empty selection gives -1, and the method ends without a message.
    const int row = current.isValid() && rows.contains(current.row()) ? current.row() : rows.value(0, -1);
    if (row < 0 || !preview_->unavailableReason().isEmpty()) {
        return;
    }
    const Track& track = document_.tracks().at(row);
    const QString file = TrackHostPath(track.path, gameBase_).text();
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        Tell(tr("No file to play for %1").arg(track.path));
        return;
    }
    preview_->Play(file);
    playingMessage_ = tr("Playing %1").arg(SavedName(track));
    Tell(playingMessage_);
}

// Compares the status bar's text with the one PreviewClicked put there, so a message another
// command has shown since is not wiped.
void MainWindow::ClearPlayingMessage(bool playing)
{
    // Once a preview ends or fails, the status bar no longer says it plays.
    if (!playing && !playingMessage_.isEmpty() && statusMessage() == playingMessage_) {
        statusBar_->clearMessage();
    }
}

void MainWindow::Shuffle()
{
    Report(document_.Shuffle(selectedRows()));
}

// Turns the selected rows of the file list into tracks and appends them together, as one step to
// undo.
void MainWindow::AddFileClicked()
{
    // Every selected MP3 file, in the list's order; the current one when none is.
    QList<int> rows;
    for (const QModelIndex& index : fileList_->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    rows = CleanRows(rows, fileList_->count());
    if (rows.isEmpty()) {
        rows.append(fileList_->currentRow());
    }
    const QStringList shown = ShownFiles();
    TrackVector tracks;
    for (const int row : rows) {
        // AddFile gives nothing for a row it cannot make a track of, and the row is passed over,
        // so a mixed selection still adds its MP3 files.
        if (const auto track = AddFile(shown, row, GameFolder(), gameBase_)) {
            tracks.append(*track);
        }
    }
    AppendTracks(tracks, tr("Add File"));
}

// Adds the shown folder's own files. When there are none it looks through the subfolders, and it
// asks before adding what it finds there.
void MainWindow::AddDirClicked()
{
    // Shift with Add Dir takes the subfolders too.
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
        AddDirWithSubfolders(shownFolder_);
        return;
    }
    const TrackVector tracks = AddDir(ShownFiles(), GameFolder(), gameBase_);
    if (!tracks.isEmpty()) {
        AppendTracks(tracks, tr("Add Dir"));
        return;
    }
    // Copied, because the walk ends later and the user may have moved the browser to another
    // folder by then.
    const QString root = shownFolder_;
    const QString shown = QDir::toNativeSeparators(root);
    // An artist's folder holds its albums, not songs of its own.
    if (QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) {
        Tell(tr("No MP3 files to add in %1").arg(shown));
        return;
    }
    WalkFolders({root}, [this, root, shown](const QList<FolderTree>& trees) {
        const FolderTree& tree = trees.first();
        // The walk has to be finished before the question, since the question names the number of
        // files.
        const qsizetype below = tree.fileCount();
        if (below == 0) {
            Tell(tr("No MP3 files to add in %1").arg(shown));
        } else if (dialogs_.Confirm(tr("%1 holds no MP3 files of its own, but its subfolders hold %n. Add them?",
                                       nullptr, static_cast<int>(below))
                                        .arg(shown))) {
            AddFolderTree(tree, root);
        }
    });
}

void MainWindow::AddDirWithSubfolders(const QString& folder)
{
    WalkFolders({folder}, [this, folder](const QList<FolderTree>& trees) { AddFolderTree(trees.first(), folder); });
}

// Puts a whole tree into the list with one call, whether it comes from Add Dir or from the command
// for subfolders.
void MainWindow::AddFolderTree(const FolderTree& tree, const QString& root)
{
    if (Report(document_.AddFolderTree(tree, root))) {
        ReadLengths();
        trackList_->setFocus();
    }
}

// The folder trees a walk has found, the one it is walking, and what gets them.
struct MainWindow::FolderWalk {
    QStringList roots;
    // Finished trees in the order of the roots. Their number is therefore also the index of the
    // root being walked.
    QList<FolderTree> trees;
    // Null before the first root and between two roots; WalkNextLevel takes that as the sign to go
    // on to the next one.
    std::unique_ptr<FolderTreeWalk> walk;
    // Gets all the trees at the end. It is not called after a cancel.
    std::function<void(const QList<FolderTree>&)> then;
};

// Walks the roots one after the other and then passes on one tree for each. Without any roots, as
// when only files are dropped, the callback runs at once and no batch starts. While another batch
// runs the request is dropped.
void MainWindow::WalkFolders(const QStringList& roots, const std::function<void(const QList<FolderTree>&)>& then)
{
    if (batches_.running()) {
        return;
    }
    auto state = std::make_shared<FolderWalk>();
    state->roots = roots;
    state->then = then;
    WalkNextLevel(state);
}

// Runs one level and is called again from the end of its batch, until the root has no further
// level and then until no root is left. The state is shared by these callbacks and so outlives
// each single batch.
void MainWindow::WalkNextLevel(const std::shared_ptr<FolderWalk>& state)
{
    // One batch a level: the folders of a level are its items, so a cancel comes
    // between two folders.
    if (state->walk == nullptr) {
        if (state->trees.size() == state->roots.size()) {
            state->then(state->trees);
            return;
        }
        state->walk = std::make_unique<FolderTreeWalk>(state->roots.at(state->trees.size()));
    }
    // A plain pointer will do for the worker: the end callback holds the state, the state owns the
    // walk, and the walk is let go only after the batch is over.
    FolderTreeWalk* walk = state->walk.get();
    const QString root = state->roots.at(state->trees.size());
    batches_.Start(
        tr("Looking for MP3 files in %1...").arg(QFileInfo(root).fileName()), walk->level().size(),
        [walk, files = FileSystem()](qsizetype i) { walk->List(files, i); },
        [this, state](const BatchRunner::Outcome& outcome) {
            // A cancel drops the trees already found as well. Nothing has reached the document
            // yet, so the list is untouched.
            if (outcome.cancelled) {
                Tell(tr("Adding cancelled: the list is as it was"));
                return;
            }
            // False means that the root is done. Its tree joins the others and the walk is
            // cleared, so the call below starts on the next root or hands over the trees.
            if (!state->walk->NextLevel()) {
                state->trees.append(state->walk->Result());
                state->walk.reset();
            }
            WalkNextLevel(state);
        });
}

// Works on the current file and does nothing when that is of another kind: the M3U command leaves
// a PLS file alone.
void MainWindow::ImportClicked(FileKind kind)
{
    const QString name = SelectedFileName();
    if (name.isEmpty() || InputKind(name) != kind) {
        return;
    }
    ImportTracks(
        QDir(shownFolder_).filePath(name), kind, [this, name, kind](const TrackVector& tracks, qsizetype notTracks) {
            // A playlist without tracks is reported on the status bar and makes no undo step.
            if (tracks.isEmpty()) {
                Tell(tr("No tracks in %1").arg(name));
                TellNotTracks(notTracks);
                return;
            }
            if (Report(document_.Append(tracks, tr("Import %1").arg(QString(KindInfo(kind).extension)), name))) {
                TellNotTracks(notTracks);
                ReadLengths();
                trackList_->setFocus();
            }
        });
}

// Reads the entries at once and then finds the file of each. The callback gets the finished
// tracks, either before this method returns or later, at the end of a batch, so callers must put
// their follow-up work into it. After a read error or a cancel it is not called.
void MainWindow::ImportTracks(const QString& file, FileKind kind,
                              const std::function<void(const TrackVector& tracks, qsizetype notTracks)>& then)
{
    // Finding each entry's file takes a while for many: past a few thousand the
    // batch runner does it, with its progress and its Cancel.
    constexpr qsizetype kBatchedImport = 2000;
    auto entries = std::make_shared<TrackVector>();
    qsizetype notTracks = 0;
    if (!ReportFileErrors(dialogs_, [&] { *entries = document_.ReadImportEntries(file, kind, &notTracks); })) {
        return;
    }
    const QString folder = QFileInfo(file).absolutePath();
    // The entries share their folders: each is read once for the import (the
    // batch's copy of the locator remembers on its own).
    const TrackLocator locator(gameBase_, GamePathResolver::Remembering());
    // Up to 2000 entries are done right here. A longer list is too when a batch is already
    // running, since no second one is started beside it.
    if (entries->size() <= kBatchedImport || batches_.running()) {
        for (Track& entry : *entries) {
            entry = PlayableImportEntry(entry, folder, locator);
        }
        then(*entries, notTracks);
        return;
    }
    batches_.Start(
        tr("Importing %1...").arg(QFileInfo(file).fileName()), entries->size(),
        [entries, folder, locator](qsizetype i) {
            (*entries)[i] = PlayableImportEntry((*entries)[i], folder, locator);
        },
        [this, entries, notTracks, then](const BatchRunner::Outcome& outcome) {
            if (outcome.cancelled) {
                Tell(tr("Import cancelled: the list is as it was"));
                return;
            }
            then(*entries, notTracks);
        });
}

// Also runs for Enter in the file list. An MP3 file goes the way of Add File, which takes the
// whole selection; a playlist is imported; other files do nothing. The batch is checked here
// because a double click is no action that SetBusy could hold.
void MainWindow::FileListDoubleClicked()
{
    const QString name = SelectedFileName();
    if (name.isEmpty() || batches_.running()) {
        return;
    }
    const FileKind kind = InputKind(name);
    if (kind == FileKind::Mp3) {
        AddFileClicked();
    } else if (KindInfo(kind).imported) {
        ImportClicked(kind);
    }
}

// Asks for a target and writes the list in another player's format, at once or as a batch. The
// document's own file and format are not changed by this.
void MainWindow::ExportClicked()
{
    if (document_.tracks().isEmpty()) {
        dialogs_.Message(EmptyListMessage());
        return;
    }
    QList<FileKind> kinds;
    const QStringList filters = ExportFilters(kinds);
    const std::optional<ChosenFile> chosen =
        dialogs_.SaveFile({tr("Export Playlist"), filters.join(QStringLiteral(";;")), shownFolder_});
    if (!chosen) {
        return;
    }
    QString file = chosen->path;
    FileKind kind = OutputKind(file);
    // A name whose extension is an export format decides by itself, whatever filter was chosen.
    // Otherwise the filter decides: indexOf gives -1 for one that is not in the list, and max
    // turns that into 0, the first format.
    if (!KindInfo(kind).exported) {
        // The format follows the name; a name without one gets the filter's.
        kind = kinds.value(std::max<qsizetype>(filters.indexOf(chosen->filter), 0));
        // The typed name is kept whole and the extension goes behind it, so "mix" with an M3U
        // filter becomes "mix.m3u".
        file += QLatin1Char('.') + QString(KindInfo(kind).extension).toLower();
        if (!MayWriteAddedName(file)) {
            return;
        }
    }
    // Each file's length is read from its tags: past a few thousand the batch
    // runner does it, with its progress and its Cancel.
    constexpr qsizetype kBatchedExport = 2000;
    // The end shared by both ways of exporting. It holds the file name by value, as the batch ends
    // long after this method has returned.
    const auto exported = [this, file](const DocumentResult& result) {
        if (!Report(result)) {
            return;
        }
        // A list exported into the shown folder shows up there at once, in its
        // place; the rest of the folder is as it was listed.
        const QFileInfo written(file);
        if (written.absoluteDir() == QDir(shownFolder_)) {
            // AddFile says at which row the name was put into the folder's listing, or nothing
            // when no row was added. The item must go to the same row, because ShownFiles is used
            // with the file list's row numbers.
            if (const std::optional<qsizetype> row = dirList_->AddFile(written.fileName())) {
                fileList_->insertItem(static_cast<int>(*row), written.fileName());
            }
        }
    };
    if (document_.tracks().count() <= kBatchedExport || batches_.running()) {
        exported(document_.Export(file, kind));
        return;
    }
    // Asked before the batch, so the user hears of a bad target at once and not after thousands of
    // files have been read.
    if (const std::optional<QString> problem = document_.ExportTargetProblem(file, kind)) {
        dialogs_.Message(*problem);
        return;
    }
    // The tracks in parts; one item more writes the file, after all the others
    // and only if nobody cancelled before. The tracks share their folders and
    // drives: the worker's locator reads each once for the export.
    // Only the outcome goes back to the GUI thread: the exported tracks and the
    // locator's memory go with the work, freed on the worker (freeing them here
    // held the window for tens of milliseconds).
    constexpr qsizetype kPart = 256;
    struct Work {
        TrackVector tracks;
        QList<ExportedTrack> exported;
    };
    auto work = std::make_shared<Work>();
    auto written = std::make_shared<PlaylistDocument::ExportWritten>();
    work->tracks = document_.tracks().tracks();
    work->exported.resize(work->tracks.size());
    // Rounded up: 2001 tracks make (2001 + 255) / 256 = 8 parts, and with the item that writes the
    // file the batch has 9.
    const qsizetype parts = (work->tracks.size() + kPart - 1) / kPart;
    batches_.Start(
        tr("Exporting %1...").arg(QFileInfo(file).fileName()), parts + 1,
        [work, written, file, parts, kind,
         locator = TrackLocator(gameBase_, GamePathResolver::Remembering())](qsizetype part) {
            // The extra item has the number after the last part. By then every part has filled its
            // slots in exported.
            if (part == parts) {
                *written = PlaylistDocument::WriteExport(file, kind, work->exported);
                return;
            }
            // The last part ends with the list: of 2001 tracks, part 7 takes rows 1792 to 2000.
            for (qsizetype i = part * kPart; i < std::min(work->tracks.size(), (part + 1) * kPart); ++i) {
                work->exported[i] = ExportTrack(work->tracks[i], kind, locator);
            }
        },
        [this, written, file, parts, exported](const BatchRunner::Outcome& outcome) {
            // The file is written by item number parts, so it exists only when parts + 1 items are
            // done. The number is asked for and not the cancelled flag, since a cancel may come
            // after the writing.
            if (outcome.done <= parts) {
                Tell(tr("Export cancelled: nothing was written"));
                return;
            }
            exported(PlaylistDocument::ExportDone(file, *written));
        });
}

// Unsaved changes are settled before the file dialog opens, so a cancel in either place leaves the
// present list as it is.
void MainWindow::LoadPlaylistClicked()
{
    if (!MaybeSave()) {
        return;
    }
    const std::optional<ChosenFile> chosen =
        dialogs_.OpenFile({tr("Load PlayList"), PlaylistFilters(), DialogFolder(gameBase_ + kPlayerScriptFolder)});
    if (chosen) {
        OpenFile(chosen->path);
    }
}

// Files up to 256 KiB are read on the spot, longer ones in a batch. The callback gets the result
// in both cases, but not after a cancel, so callers put what follows the opening into it.
void MainWindow::OpenGamePlaylist(const QString& file, const std::function<void(const DocumentResult&)>& opened)
{
    // A long list takes a while to read: past a few thousand tracks' worth of
    // bytes the batch runner reads it, with its progress.
    constexpr qint64 kBatchedBytes = qint64{256} * 1024;
    if (batches_.running() || QFileInfo(file).size() <= kBatchedBytes) {
        opened(document_.Open(file));
        return;
    }
    auto read = std::make_shared<PlaylistDocument::PlaylistRead>();
    batches_.Start(
        tr("Reading %1...").arg(QFileInfo(file).fileName()), 1,
        [read, file, shown = document_.tracks().tracks()](qsizetype) {
            *read = PlaylistDocument::ReadForOpen(file, shown);
        },
        [read, opened, this](const BatchRunner::Outcome& outcome) {
            // The worker has only read the file. The document changes in OpenRead, back on the GUI
            // thread, so a cancelled load can simply be dropped here.
            if (outcome.cancelled || outcome.done == 0) {
                Tell(tr("Load cancelled: the list is as it was"));
                return;
            }
            opened(document_.OpenRead(std::move(*read)));
        });
}

// Replaces the list without asking about unsaved changes, so callers must have gone through
// MaybeSave. The path's kind chooses the way; on both ways Opened runs once the document has taken
// the new list.
void MainWindow::OpenFile(const QString& file)
{
    const FileKind kind = PathKind(QFileInfo(file));
    if (KindInfo(kind).imported) {
        // Another player's playlist becomes a new untitled list.
        ImportTracks(file, kind, [this, file, kind](const TrackVector& tracks, qsizetype notTracks) {
            if (Report(document_.OpenImported(tracks, kind, file))) {
                TellNotTracks(notTracks);
                Opened();
            }
        });
    } else {
        OpenGamePlaylist(file, [this](const DocumentResult& result) {
            if (Report(result)) {
                Opened();
            }
        });
    }
}

// An imported list is untitled even though it came from a file, and so does not go to the recent
// playlists.
void MainWindow::Opened()
{
    if (!document_.untitled()) {
        RecentFiles(settings_).Add(document_.file());
        UpdateRecentMenu();
    }
    ReadLengths();
    trackList_->setFocus();
}

// A list without a file of its own needs a name first and takes the way of SaveAs, with all the
// checks there.
bool MainWindow::Save()
{
    if (document_.untitled()) {
        return SaveAs();
    }
    if (!AskAboutLosses(document_.format())) {
        return false;
    }
    return Report(document_.Save());
}

// Returns true when saving may go on, at once if the format can hold every track. It must run
// before the file is written, because the first choice changes the names in the list itself, so
// that the list and the file agree.
bool MainWindow::AskAboutLosses(PlaylistFormat format)
{
    const TrackVector& tracks = document_.tracks().tracks();
    const QList<LostTrack> report = LossReport(tracks, format);
    if (report.isEmpty()) {
        return true;
    }
    const std::optional<int> choice =
        dialogs_.Choose(LossReportText(report, tracks), {UseClosestLettersChoice(), SaveWithQuestionMarksChoice()});
    if (!choice) {
        return false;
    }
    // The number is the place in the list of choices above: 0 for the closest letters, 1 for
    // question marks, which leaves the tracks as they are.
    if (*choice == 0) {
        Report(document_.UseClosestNames());
    }
    return true;
}

// Goes through its checks before it touches the file: an empty list, a target that must not be
// replaced, an existing file under the completed name, letters the format cannot hold. False from
// any of them means that nothing was written.
bool MainWindow::SaveAs()
{
    if (document_.tracks().isEmpty()) {
        dialogs_.Message(EmptyListMessage());
        return false;
    }
    FileRequest request{tr("Save Playlist"), PlaylistFilters(), DialogFolder(saveDir_)};
    // The folder each format's script reads its playlists from.
    if (!gameBase_.isEmpty()) {
        // One folder for each filter, in the order of PlaylistFilters. Changing one order without
        // the other would pair a format with the wrong folder.
        request.filterFolders = {ToHostPath(gameBase_ + kPlayerScriptFolder).text(),
                                 ToHostPath(gameBase_ + kTmmsFolder).text()};
        // It opens with the filter of the folder it opens in.
        request.selectedFilter = saveDir_ == gameBase_ + kTmmsFolder ? TmmsFilter() : TvlFilter();
    }
    const std::optional<ChosenFile> chosen = dialogs_.SaveFile(request);
    if (!chosen) {
        return false;
    }
    const bool tmms = chosen->filter == TmmsFilter();
    QString file = chosen->path;
    // A name typed without an extension gets the chosen filter's, so that the
    // game and the Load dialog see the file.
    const bool added = !HasFileExtension(file);
    // Remembered because the name changes below: a completed name has to be checked again for an
    // existing file, a name typed in full does not.
    if (added) {
        // "mix" saved with the TMMS filter becomes "mix.t3u", with the other one "mix.tvl".
        file += tmms ? QLatin1String(".t3u") : QLatin1String(".tvl");
    }
    // Only a game playlist is replaced: an MP3 file or another player's playlist
    // of that name is kept whatever the dialog was told.
    if (const std::optional<QString> problem = document_.SaveTargetProblem(file)) {
        dialogs_.Message(*problem);
        return false;
    }
    if (added && !MayWriteAddedName(file)) {
        return false;
    }
    if (!AskAboutLosses(FormatOfName(file)) || !Report(document_.SaveAs(file))) {
        return false;
    }
    RecentFiles(settings_).Add(document_.file());
    UpdateRecentMenu();
    if (!gameBase_.isEmpty()) {
        // The next save dialog starts in the folder of the format chosen now. A folder picked by
        // hand is not remembered here.
        saveDir_ = gameBase_ + (tmms ? kTmmsFolder : kPlayerScriptFolder);
    }
    return true;
}

// The file dialog saw the name before its extension was added. A file that exists under the full
// name is another one, so the question about replacing it has to be asked here. False means that
// the user wants to keep it.
bool MainWindow::MayWriteAddedName(const QString& file)
{
    return !fileSystem_.FileExists(HostPath(file)) ||
        dialogs_.Confirm(tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(file).fileName()));
}

// For mix.tvl the title reads "mix.tvl[*] - " and the program's name. Qt shows a star in place of
// "[*]" while the window counts as modified and nothing otherwise.
void MainWindow::UpdateTitle()
{
    const QString& file = document_.file();
    setWindowFilePath(file);
    setWindowTitle(file.isEmpty() ? WindowTitle() + QStringLiteral("[*]")
                                  : tr("%1[*] - %2").arg(QFileInfo(file).fileName(), WindowTitle()));
}

// True means that the caller may replace the list or close the window. Save passes on its own
// result, so a save that fails or is cancelled on the way stops the caller just as Cancel does.
bool MainWindow::MaybeSave()
{
    // Nothing to lose: the list is as saved or loaded, or empty.
    if (!document_.hasUnsavedChanges()) {
        return true;
    }
    const QString text = document_.untitled()
        ? tr("The track list has changes that are not saved. Save them first?")
        : tr("The track list has changes that are not saved to %1. Save them first?")
              .arg(QFileInfo(document_.file()).fileName());
    switch (dialogs_.AskToSave(text)) {
    case SaveChoice::Save: return Save();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window stays while a batch works on its list; the progress dialog's
    // Cancel ends the batch.
    if (!batches_.running() && MaybeSave()) {
        // Saved here, after the last question, so a close the user calls off writes no settings.
        SaveSettings();
        event->accept();
    } else {
        event->ignore();
    }
}

// Walks the dropped folders first and then puts files and folders together in the order in which
// they were dropped. While a batch runs the drop is ignored.
void MainWindow::FilesDropped(const QStringList& paths)
{
    if (batches_.running()) {
        return;
    }
    // A dropped folder comes whole, its subfolders with it; the drop is one step.
    QStringList folders;
    QList<bool> isFolder;
    for (const QString& path : paths) {
        // Noted now and carried along, since the callback runs after the walk and must sort the
        // paths into files and folders exactly as it was done here.
        isFolder.append(QFileInfo(path).isDir());
        if (isFolder.last()) {
            folders.append(path);
        }
    }
    WalkFolders(folders, [this, paths, isFolder](const QList<FolderTree>& trees) {
        TrackVector tracks;
        FolderTree skipped;
        qsizetype notTracks = 0;
        qsizetype nextTree = 0;
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (!isFolder[i]) {
                tracks.append(ReadInputs({paths[i]}, &notTracks));
                continue;
            }
            // The trees belong to the folders alone, so their index moves on just at a folder. For
            // a file, a folder, a file and a folder, trees 0 and 1 go with paths 1 and 3.
            const FolderTree& tree = trees.at(nextTree++);
            tracks.append(TreeTracks(tree, gameBase_));
            skipped.loops += tree.loops;
            skipped.unreadable.append(tree.unreadable);
        }
        AppendTracks(tracks, tr("Drop Files"));
        if (const QString more = PlaylistDocument::SkippedInTree(skipped); !more.isEmpty()) {
            // The text starts with two characters that join it to a message before it. When the
            // status bar is empty they are cut off.
            Tell(statusMessage().isEmpty() ? more.mid(2) : statusMessage() + more);
        }
        TellNotTracks(notTracks);
    });
}

void MainWindow::NameSelectedFromTags()
{
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty()) {
        NameFromTags(rows);
    }
}

// Goes through the whole document, so unnamed tracks hidden by the filter are named too, unlike
// with the command for the selection.
void MainWindow::NameUnnamedFromTags()
{
    QList<int> rows;
    for (int row = 0; row < document_.tracks().count(); ++row) {
        if (document_.tracks().at(row).name == kUnnamedMarker) {
            rows.append(row);
        }
    }
    NameFromTags(rows);
}

// Rows and paths run side by side: item i reads paths[i], and its name goes to rows[i]. The rows
// are still right at the end because SetBusy keeps the list from changing while the batch runs.
void MainWindow::NameFromTags(const QList<int>& rows)
{
    if (batches_.running()) {
        return;
    }
    // Only the paths are copied here: finding their files is for the worker too.
    QStringList paths;
    paths.reserve(rows.size());
    for (const int row : rows) {
        paths.append(document_.tracks().at(row).path);
    }
    // One slot for each path, sized before the batch starts, so the vector does not grow or move
    // while the worker writes to it.
    auto tags = std::make_shared<std::vector<TagInfo>>(static_cast<size_t>(paths.size()));
    batches_.Start(
        tr("Naming tracks from their tags..."), paths.size(),
        [paths, tags, locator = TrackLocator(gameBase_, GamePathResolver::Remembering())](qsizetype i) {
            (*tags)[static_cast<size_t>(i)] = ReadTags(locator.HostPathOf(paths.at(i)).text());
        },
        [this, rows, paths, tags](const BatchRunner::Outcome& outcome) { NamedFromTags(rows, paths, *tags, outcome); });
}

// Also runs after a cancel. The items done until then are used: their lengths and tags are taken
// over and their tracks named, while the rest of the list stays as it was.
void MainWindow::NamedFromTags(const QList<int>& rows, const QStringList& paths, const std::vector<TagInfo>& tags,
                               const BatchRunner::Outcome& outcome)
{
    // The same read gives the lengths and the tags' columns.
    TakeTags(paths, outcome.done, [&tags](qsizetype i) -> const TagInfo& { return tags[static_cast<size_t>(i)]; });
    QList<RenameCommand::Rename> renames;
    for (qsizetype i = 0; i < outcome.done; ++i) {
        const Track& track = document_.tracks().at(rows[i]);
        const std::optional<QString>& name = tags[static_cast<size_t>(i)].name;
        // Only real changes go into the undo step: a file that gives no name and a name the track
        // already has are both left out.
        if (name && *name != track.name) {
            renames.append({rows[i], track.name, *name});
        }
    }
    document_.SetNames(renames, tr("Name from Tags"));
    // What it did goes to the status bar: nothing here needs an answer.
    if (outcome.cancelled) {
        Tell(EnglishPlural(tr("Named %1 of %n track(s) from their tags before the naming was cancelled. The other "
                              "tracks kept their names.",
                              nullptr, static_cast<int>(rows.size())),
                           rows.size())
                 .arg(renames.size()));
        return;
    }
    const qsizetype kept = rows.size() - renames.size();
    Tell(EnglishPlural(tr("Named %1 of %n track(s) from their tags.", nullptr, static_cast<int>(rows.size())),
                       rows.size())
             .arg(renames.size()) +
         QLatin1Char(' ') +
         EnglishPlural(tr("%n kept their names: their files could not be found or have no title.", nullptr,
                          static_cast<int>(kept)),
                       kept));
}

// Takes every track found unplayable, shown or hidden. Those without a file to copy are sorted out
// in CopyIntoMusicFolder.
void MainWindow::CopyUnplayableIntoMusicFolder()
{
    QList<int> rows;
    for (int row = 0; row < document_.tracks().count(); ++row) {
        if (presentation_->Unplayable(row)) {
            rows.append(row);
        }
    }
    CopyIntoMusicFolder(rows);
}

// Finds the files the game cannot open where they are, makes sure that the music folder exists and
// puts the files there in a batch. The tracks themselves are changed at the end, in
// CopiedIntoMusicFolder, and just for files that arrived.
void MainWindow::CopyIntoMusicFolder(const QList<int>& rows)
{
    if (batches_.running() || rows.isEmpty()) {
        return;
    }
    if (gameBase_.isEmpty()) {
        dialogs_.Message(tr("The game's folder is unknown, so there is no music folder to put the tracks "
                            "into. Point the editor at the game with Game Folder... first."));
        return;
    }
    QList<int> copied;
    QStringList sources;
    QList<MusicCopyReason> reasons;
    for (const int row : rows) {
        const MusicSource source = TrackMusicSource(document_.tracks().at(row).path, gameBase_);
        // An empty source means that there is nothing to copy for this track. The three lists grow
        // together, so index i stands for the same track in each, and in the results as well.
        if (!source.file.isEmpty()) {
            copied.append(row);
            sources.append(source.file);
            reasons.append(source.reason);
        }
    }
    if (copied.isEmpty()) {
        dialogs_.Message(tr("No file to put into the music folder: the game finds the files of these tracks "
                            "already, or they are on no folder of this machine."));
        return;
    }
    const GamePath musicGame = gameBase_ + kMusicFolder;
    // Makes the folder when it is missing. An error is shown and ends the command before any file
    // has been put anywhere.
    if (!ReportFileErrors(dialogs_, [&] {
            if (!fileSystem_.FolderExists(musicGame)) {
                fileSystem_.CreateFolder(musicGame);
            }
        })) {
        return;
    }
    const QString music = ToHostPath(musicGame).text();
    // On Windows this stays as it is, since the question below is asked on other systems only.
    MusicCopyKind kind = MusicCopyKind::Copy;
#ifndef Q_OS_WIN
    // Wine follows a symbolic link, and a link takes no room.
    const std::optional<int> choice =
        dialogs_.Choose(EnglishPlural(tr("Put %n file(s) into the game's music folder %1 as symbolic links (the "
                                         "files stay where they are) or as copies?",
                                         nullptr, static_cast<int>(sources.size())),
                                      sources.size())
                            .arg(music),
                        {tr("&Link"), tr("&Copy")});
    if (!choice) {
        return;
    }
    // 0 is the first of the two labels above, the link.
    kind = *choice == 0 ? MusicCopyKind::Link : MusicCopyKind::Copy;
#endif
    auto results = std::make_shared<std::vector<MusicCopyResult>>(static_cast<size_t>(sources.size()));
    batches_.Start(
        tr("Putting files into the game's music folder..."), sources.size(),
        [sources, music, kind, results](qsizetype i) {
            (*results)[static_cast<size_t>(i)] = tvx::CopyIntoMusicFolder(sources[i], music, kind);
        },
        [this, copied, reasons, files = sources.size(), music, results](const BatchRunner::Outcome& outcome) {
            CopiedIntoMusicFolder(copied, reasons, files, music, *results, outcome);
        });
}

// Points the tracks at their files in the music folder and tells what was done. A file that failed
// leaves its track alone and adds its error to the text. After a cancel, the files already put
// there still count.
void MainWindow::CopiedIntoMusicFolder(const QList<int>& copied, const QList<MusicCopyReason>& reasons, qsizetype files,
                                       const QString& music, const std::vector<MusicCopyResult>& results,
                                       const BatchRunner::Outcome& outcome)
{
    QList<ChangeTracksCommand::Change> changes;
    QStringList errors;
    // One counter for each reason, found by the reason's number, so a new reason with a higher
    // number needs a longer array.
    std::array<int, 4> done{};  // by MusicCopyReason
    for (qsizetype i = 0; i < outcome.done; ++i) {
        const MusicCopyResult& result = results[static_cast<size_t>(i)];
        const Track& track = document_.tracks().at(copied[i]);
        if (result.fileName.isEmpty()) {
            errors.append(result.error);
        } else {
            // Keeps the track as it was beside the new one, so that the change can be undone. The
            // files in the folder are not part of that.
            changes.append({copied[i], track, MusicFolderTrack(track, result.fileName)});
            ++done[static_cast<size_t>(reasons[i])];
        }
    }
    document_.ChangeTracks(changes, tr("Put into Music Folder"));
    QString text = EnglishPlural(tr("%1 of %n file(s) put into the game's music folder %2; their tracks name them "
                                    "there now. Undo takes the tracks back, but the files stay in the music folder.",
                                    nullptr, static_cast<int>(files)),
                                 files)
                       .arg(changes.size())
                       .arg(music);
    // What was done for each reason the game could not open a file where it was.
    const struct {
        MusicCopyReason reason;
        // The texts are marked for translation here and translated in the loop below, where the
        // count is known and the plural can be chosen.
        const char* text;
    } kinds[] = {
        {MusicCopyReason::Unreachable, QT_TR_N_NOOP("%n on a drive the game cannot reach.")},
        {MusicCopyReason::OutsideCodePage,
         QT_TR_N_NOOP("%n with a path the game's code page cannot hold, now under the closest letters it can.")},
        {MusicCopyReason::WindowsName,
         QT_TR_N_NOOP("%n with a name Windows cannot open, now with \"_\" for what Windows refuses.")},
    };
    for (const auto& line : kinds) {
        // Reasons that did not occur get no line.
        const int count = done[static_cast<size_t>(line.reason)];
        if (count > 0) {
            text += QLatin1Char('\n') + tr(line.text, nullptr, count);
        }
    }
    if (outcome.cancelled) {
        text += QLatin1Char('\n') + tr("Cancelled: the other tracks are as they were.");
    }
    if (!errors.isEmpty()) {
        text += QLatin1Char('\n') + tr("These could not be put there:") + QLatin1Char('\n') +
            errors.join(QLatin1Char('\n'));
    }
    dialogs_.Message(text);
}

// Makes one action from each row of a table and stores it through the row's member pointer, so a
// new command needs a member in Actions and one row here. Menus, context menus and buttons then
// share that action with its text, key and enabled state. It runs after BuildControls, as some
// actions belong to the lists.
void MainWindow::BuildActions()
{
    // Where an action's keys work: anywhere in the window, or in one list.
    enum class Scope { Window, TrackList, FileList };
    struct Row {
        QAction* Actions::*member;
        const char* name;
        QString text;
        QKeySequence keys;
        Scope scope;
        // A plain function pointer: the table's lambdas capture nothing and get the window as
        // their argument.
        void (*handler)(MainWindow& window);
    };
    using W = MainWindow;
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    const auto ctrlShift = [](Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); };
    // Every command of the window, once: its object name (the tests find it by
    // that), its text, its keys and what it runs.
    const Row rows[] = {
        {&Actions::rename, "actionRename", tr("Re&name"), QKeySequence(Qt::Key_F2), Scope::TrackList,
         [](W& w) { w.RenameCurrent(); }},
        {&Actions::nameFromTags, "actionNameFromTags", tr("Name from &Tags"), ctrl(Qt::Key_T), Scope::Window,
         [](W& w) { w.NameSelectedFromTags(); }},
        {&Actions::nameUnnamedFromTags, "actionNameUnnamedFromTags", tr("Name &All Unnamed from Tags"),
         ctrlShift(Qt::Key_T), Scope::Window, [](W& w) { w.NameUnnamedFromTags(); }},
        {&Actions::removeFile, "actionRemoveFile", tr("Re&move File"), QKeySequence(Qt::Key_Delete), Scope::TrackList,
         [](W& w) { w.RemoveFileClicked(); }},
        {&Actions::moveUp, "actionMoveUp", tr("Mo&ve Up"), ctrl(Qt::Key_Up), Scope::Window,
         [](W& w) { w.MoveClicked(true); }},
        {&Actions::moveDown, "actionMoveDown", tr("Move &Down"), ctrl(Qt::Key_Down), Scope::Window,
         [](W& w) { w.MoveClicked(false); }},
        {&Actions::clearList,
         "actionClearList",
         tr("&Clear List"),
         {},
         Scope::Window,
         [](W& w) { w.ClearListClicked(); }},
        {&Actions::removeDuplicates,
         "actionRemoveDuplicates",
         tr("Remove &Duplicates"),
         {},
         Scope::Window,
         [](W& w) { w.RemoveDuplicates(); }},
        {&Actions::removeUnplayable,
         "actionRemoveUnplayable",
         tr("Remove Tracks the Game &Cannot Play"),
         {},
         Scope::Window,
         [](W& w) { w.RemoveUnplayable(); }},
        {&Actions::copySelectedToMusic,
         "actionCopySelectedToMusic",
         tr("Put Selected Tracks into the Game's &Music Folder..."),
         {},
         Scope::Window,
         [](W& w) { w.CopyIntoMusicFolder(w.selectedRows()); }},
        {&Actions::copyUnplayableToMusic,
         "actionCopyUnplayableToMusic",
         tr("Put Every Track the Game Cannot &Find into Its Music Folder..."),
         {},
         Scope::Window,
         [](W& w) { w.CopyUnplayableIntoMusicFolder(); }},
        {&Actions::sortByTrack,
         "actionSortByTrack",
         tr("Sort by T&rack"),
         {},
         Scope::Window,
         [](W& w) { w.Sort(SortKey::Path); }},
        {&Actions::sortByName,
         "actionSortByName",
         tr("Sort by &Name"),
         {},
         Scope::Window,
         [](W& w) { w.Sort(SortKey::Name); }},
        {&Actions::shuffle, "actionShuffle", tr("S&huffle"), {}, Scope::Window, [](W& w) { w.Shuffle(); }},
        {&Actions::newPlaylist, "actionNew", tr("&New"), ctrl(Qt::Key_N), Scope::Window, [](W& w) { w.NewClicked(); }},
        {&Actions::loadPlayList, "actionLoadPlayList", tr("&Load PlayList..."), ctrl(Qt::Key_O), Scope::Window,
         [](W& w) { w.LoadPlaylistClicked(); }},
        {&Actions::save, "actionSave", tr("&Save"), ctrl(Qt::Key_S), Scope::Window, [](W& w) { w.Save(); }},
        {&Actions::saveAs, "actionSaveAs", tr("Save Playlist &As..."), ctrlShift(Qt::Key_S), Scope::Window,
         [](W& w) { w.SaveAs(); }},
        {&Actions::deletePlayList,
         "actionDeletePlayList",
         tr("&Delete PlayList..."),
         {},
         Scope::Window,
         [](W& w) { w.DeletePlaylistClicked(); }},
        {&Actions::gameFolder,
         "actionGameFolder",
         tr("&Game Folder..."),
         {},
         Scope::Window,
         [](W& w) { w.GameFolderClicked(); }},
        {&Actions::forgetGameFolder,
         "actionForgetGameFolder",
         tr("&Forget Game Folder"),
         {},
         Scope::Window,
         [](W& w) { w.ForgetGameFolderClicked(); }},
        {&Actions::exportPlayList, "actionExportPlayList", tr("&Export Playlist..."), ctrl(Qt::Key_E), Scope::Window,
         [](W& w) { w.ExportClicked(); }},
        {&Actions::addFile, "actionAddFile", tr("&Add File"), {}, Scope::FileList, [](W& w) { w.AddFileClicked(); }},
        // Shift with Add Dir's access key, as Shift with a click on it.
        {&Actions::addDirWithSubfolders, "actionAddDirWithSubfolders", tr("Add Dir with S&ubfolders"),
         QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_D), Scope::Window,
         [](W& w) { w.AddDirWithSubfolders(w.shownFolder_); }},
        {&Actions::importM3U,
         "actionImportM3U",
         tr("Import M3U"),
         {},
         Scope::Window,
         [](W& w) { w.ImportClicked(FileKind::M3U); }},
        {&Actions::importM3U8,
         "actionImportM3U8",
         tr("Import M3U8"),
         {},
         Scope::Window,
         [](W& w) { w.ImportClicked(FileKind::M3U8); }},
        {&Actions::importPLS,
         "actionImportPLS",
         tr("Import PLS"),
         {},
         Scope::Window,
         [](W& w) { w.ImportClicked(FileKind::PLS); }},
        {&Actions::importXSPF,
         "actionImportXSPF",
         tr("Import XSPF"),
         {},
         Scope::Window,
         [](W& w) { w.ImportClicked(FileKind::XSPF); }},
        {&Actions::quit, "actionQuit", tr("&Quit"), ctrl(Qt::Key_Q), Scope::Window, [](W& w) { w.close(); }},
        {&Actions::about, "actionAbout", tr("&About"), {}, Scope::Window, [](W& w) { w.AboutClicked(); }},
        {&Actions::preview, "actionPreview", tr("&Play Preview"), QKeySequence(Qt::Key_Space), Scope::TrackList,
         [](W& w) { w.PreviewClicked(); }},
        {&Actions::goUp, "actionGoUp", tr("&Up"), QKeySequence(Qt::ALT | Qt::Key_Up), Scope::Window,
         [](W& w) { w.GoTo(QDir::cleanPath(w.shownFolder_ + QStringLiteral("/.."))); }},
        {&Actions::goHome, "actionGoHome", tr("&Home"), QKeySequence(Qt::ALT | Qt::Key_Home), Scope::Window,
         [](W& w) { w.GoTo(QDir::homePath()); }},
        // The buttons' access keys hold Alt with a letter; the places keep off them.
        {&Actions::goMusic,
         "actionGoMusic",
         tr("&Music"),
         {},
         Scope::Window,
         [](W& w) { w.GoTo(QStandardPaths::writableLocation(QStandardPaths::MusicLocation)); }},
        {&Actions::goGameBase,
         "actionGoGameBase",
         tr("Game &Base Folder"),
         {},
         Scope::Window,
         [](W& w) { w.GoTo(w.gameBase_.text()); }},
        {&Actions::goGameMusic,
         "actionGoGameMusic",
         tr("Game Mu&sic Folder"),
         {},
         Scope::Window,
         [](W& w) { w.GoTo((w.gameBase_ + kMusicFolder).text()); }},
        {&Actions::filter, "actionFilter", tr("&Filter Tracks..."), ctrl(Qt::Key_F), Scope::Window,
         [](W& w) {
             // The focus goes to the field and its text is selected, so typing replaces the old
             // filter at once.
             w.filterField_->setFocus();
             w.filterField_->selectAll();
         }},
        {&Actions::goLocation, "actionGoLocation", tr("&Location..."), ctrl(Qt::Key_L), Scope::Window,
         [](W& w) {
             w.pathField_->setFocus();
             w.pathField_->selectAll();
         }},
        {&Actions::addOrImport, "actionAddOrImport", tr("Add or Import"), QKeySequence(Qt::Key_Return), Scope::FileList,
         [](W& w) { w.FileListDoubleClicked(); }},
        {&Actions::addOrImportEnter, "actionAddOrImportEnter", tr("Add or Import"), QKeySequence(Qt::Key_Enter),
         Scope::FileList, [](W& w) { w.FileListDoubleClicked(); }},
    };
    for (const Row& row : rows) {
        // A widget shortcut works while the widget that holds the action has the focus. Delete,
        // Space and Enter are bound to one list in this way and keep their usual meaning in the
        // text fields.
        QWidget* owner = row.scope == Scope::TrackList ? static_cast<QWidget*>(trackList_)
            : row.scope == Scope::FileList             ? static_cast<QWidget*>(fileList_)
                                                       : static_cast<QWidget*>(this);
        auto* added = new QAction(row.text, owner);
        added->setObjectName(QLatin1String(row.name));
        added->setShortcut(row.keys);
        added->setShortcutContext(row.scope == Scope::Window ? Qt::WindowShortcut : Qt::WidgetShortcut);
        // The handler is copied into the connection, because the table ends with this method.
        connect(added, &QAction::triggered, this, [this, handler = row.handler] { handler(*this); });
        owner->addAction(added);
        actions_.*row.member = added;
    }

    // The history makes this action, so it is enabled while there is something to undo and its
    // text names the step.
    actions_.undo = document_.history().createUndoAction(this, tr("&Undo"));
    actions_.undo->setObjectName(QStringLiteral("actionUndo"));
    actions_.undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // Each key once: two actions on one key would leave the key to neither.
    actions_.redo = document_.history().createRedoAction(this, tr("&Redo"));
    actions_.redo->setObjectName(QStringLiteral("actionRedo"));
    actions_.redo->setShortcuts({ctrlShift(Qt::Key_Z), ctrl(Qt::Key_Y)});
    // The action was connected to the history when it was made, so the undo has already happened
    // when this runs. The step just undone is then the next one to redo, which is why its name
    // comes from redoText; for a redo it is the other way round.
    connect(actions_.undo, &QAction::triggered, this,
            [this] { Tell(tr("Undone: %1").arg(document_.history().redoText())); });
    connect(actions_.redo, &QAction::triggered, this,
            [this] { Tell(tr("Redone: %1").arg(document_.history().undoText())); });
    addAction(actions_.undo);
    addAction(actions_.redo);

    // These are the actions that BuildNavigation turns into buttons, where an icon and a tip show.
    const struct {
        QAction* Actions::*member;
        QStyle::StandardPixmap icon;
        QString tip;
    } places[] = {
        {&Actions::goUp, QStyle::SP_FileDialogToParent, tr("The folder above (Alt+Up)")},
        {&Actions::goHome, QStyle::SP_DirHomeIcon, tr("Your home folder (Alt+Home)")},
        {&Actions::goMusic, QStyle::SP_MediaVolume, tr("Your music folder")},
        {&Actions::goGameBase, QStyle::SP_ComputerIcon, tr("The game's base folder")},
        {&Actions::goGameMusic, QStyle::SP_DriveCDIcon, tr("The game's music folder")},
    };
    for (const auto& place : places) {
        (actions_.*place.member)->setIcon(style()->standardIcon(place.icon));
        (actions_.*place.member)->setToolTip(place.tip);
    }

    QAction* preview = actions_.preview;
    preview->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // Until the sound system has been asked (FinishStartup).
    preview->setEnabled(false);
    // The same action starts and stops the preview, so its text and icon follow the player and not
    // the click; this also covers a track that simply ends.
    connect(preview_, &TrackPreview::playingChanged, this, [this, preview](bool playing) {
        preview->setText(playing ? tr("Stop &Preview") : tr("&Play Preview"));
        preview->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
        ClearPlayingMessage(playing);
    });
    // A failure may come while a batch runs, so the text goes through ShowMessage, which can hold
    // it back.
    connect(preview_, &TrackPreview::failed, this, [this](const QString& text) {
        ClearPlayingMessage(false);
        ShowMessage(text);
    });
    auto* previewButton = new QToolButton(statusBar_);
    previewButton->setObjectName(QStringLiteral("previewButton"));
    previewButton->setDefaultAction(preview);
    previewButton->setAutoRaise(true);
    // Place 0 puts the button in front of the summary, which the constructor has already added.
    statusBar_->insertPermanentWidget(0, previewButton);

    // The file list's own menu: adding and each import.
    fileList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fileList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // The menu lives as long as exec runs. The actions in it belong to the window and the
        // lists and are not deleted with it.
        QMenu menu(this);
        menu.addActions({actions_.addFile, actions_.addDirWithSubfolders, actions_.importM3U, actions_.importM3U8,
                         actions_.importPLS, actions_.importXSPF});
        // The position counts from the viewport's corner, not the list's, so the viewport has to
        // translate it.
        menu.exec(fileList_->viewport()->mapToGlobal(position));
    });
    trackList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(trackList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        QMenu menu(this);
        AddItems(&menu,
                 {actions_.preview,
                  nullptr,
                  actions_.undo,
                  actions_.redo,
                  nullptr,
                  actions_.rename,
                  actions_.nameFromTags,
                  actions_.nameUnnamedFromTags,
                  nullptr,
                  actions_.removeFile,
                  actions_.moveUp,
                  actions_.moveDown,
                  actions_.clearList,
                  nullptr,
                  actions_.removeDuplicates,
                  actions_.removeUnplayable,
                  actions_.copySelectedToMusic,
                  actions_.copyUnplayableToMusic,
                  nullptr,
                  actions_.sortByTrack,
                  actions_.sortByName,
                  actions_.shuffle,
                  nullptr,
                  actions_.exportPlayList});
        menu.exec(trackList_->viewport()->mapToGlobal(position));
    });
}

// Takes the answer of the sound system once the preview has been started. When the preview cannot
// be used, the action stays off and its tooltip says why.
void MainWindow::UsePreview()
{
    QAction* preview = actions_.preview;
    if (const QString reason = preview_->unavailableReason(); !reason.isEmpty()) {
        preview->setEnabled(false);
        preview->setToolTip(reason);
    } else {
        preview->setEnabled(true);
        preview->setToolTip(tr("Play the track from its start, or stop it (Space)"));
    }
}

// Fills a menu in the given order; a null item stands for a separator.
void MainWindow::AddItems(QMenu* menu, std::initializer_list<QAction*> items)
{
    for (QAction* item : items) {
        if (item != nullptr) {
            menu->addAction(item);
        } else {
            menu->addSeparator();
        }
    }
}

// Opens the editor in the name column, whichever column of the row is current. Without a current
// row nothing happens.
void MainWindow::RenameCurrent()
{
    if (trackList_->currentIndex().isValid()) {
        trackList_->edit(trackList_->currentIndex().siblingAtColumn(TrackList::NameColumn));
    }
}

// Builds the menu bar from the shared actions, so it runs after BuildActions. The recent playlists
// are a menu of their own, as their items change while the program runs.
void MainWindow::BuildMenus()
{
    const Actions& a = actions_;
    const auto menu = [this](const char* name, const QString& title, std::initializer_list<QAction*> items) {
        QMenu* added = menuBar_->addMenu(title);
        added->setObjectName(QLatin1String(name));
        AddItems(added, items);
        return added;
    };
    QMenu* file = menu("menuFile", tr("&File"),
                       {a.newPlaylist, a.loadPlayList, a.save, a.saveAs, nullptr, a.addDirWithSubfolders, a.importM3U,
                        a.importM3U8, a.importPLS, a.importXSPF, a.exportPlayList, nullptr, a.deletePlayList, nullptr,
                        a.gameFolder, a.forgetGameFolder, nullptr, a.quit});
    menu("menuEdit", tr("&Edit"),
         {a.preview, a.undo, a.redo, nullptr, a.filter, nullptr, a.rename, a.nameFromTags, a.nameUnnamedFromTags,
          nullptr, a.removeFile, a.moveUp, a.moveDown, a.clearList});
    menu("menuTools", tr("&Tools"),
         {a.removeDuplicates, a.removeUnplayable, nullptr, a.copySelectedToMusic, a.copyUnplayableToMusic, nullptr,
          a.sortByTrack, a.sortByName, a.shuffle});
    menu("menuGo", tr("&Go"), {a.goUp, a.goHome, a.goMusic, a.goGameBase, a.goGameMusic, nullptr, a.goLocation});
    menu("menuHelp", tr("&Help"), {a.about});
    recentMenu_ = new QMenu(tr("Open &Recent"), this);
    recentMenu_->setObjectName(QStringLiteral("menuRecent"));
    // Put in front of Save, which places it right behind Load PlayList.
    file->insertMenu(a.save, recentMenu_);
    UpdateRecentMenu();
}

// Builds the menu anew from the stored list, so it has to be called after each change of that
// list. Clearing also deletes the old items, which belong to the menu.
void MainWindow::UpdateRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = RecentFiles(settings_).files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // A second file named "R&B.tvl" gives "&2 R&&B.tvl", shown as "2 R&B.tvl" with 2 as its
        // key. The name is filled in last, so a "%1" inside it is not taken for a placeholder.
        const QString& file = files[i];
        // The number is the access key; a "&" of the name stays a character.
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(QFileInfo(file).fileName()).replace(QLatin1Char('&'), QLatin1String("&&")));
        // The item keeps its own copy of the path, since the list it comes from ends with this
        // method.
        QAction* item = recentMenu_->addAction(text, this, [this, file] { OpenRecent(file); });
        item->setObjectName(QStringLiteral("actionRecent%1").arg(i + 1));
        item->setToolTip(QDir::toNativeSeparators(file));
        item->setStatusTip(QDir::toNativeSeparators(file));
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

// A file that is gone is dealt with before MaybeSave, so the user is not asked about saving for a
// list that cannot be opened.
void MainWindow::OpenRecent(const QString& file)
{
    if (!QFileInfo(file).isFile()) {
        RecentFiles(settings_).Remove(file);
        UpdateRecentMenu();
        dialogs_.Message(
            FileError(QDir::toNativeSeparators(file), tr("no longer there; it is taken off the recent playlists"))
                .message());
        return;
    }
    if (MaybeSave()) {
        OpenFile(file);
    }
}

// The dialog gets the game base as it is now and the same dialog backend as the window. exec keeps
// the window waiting until the dialog is closed, and the present list is not touched from here.
void MainWindow::DeletePlaylistClicked()
{
    DeletePlaylistDialog form(gameBase_, dialogs_, this);
    form.exec();
}

void MainWindow::AboutClicked()
{
    AboutBox about(this);
    about.exec();
}

}  // namespace tvx
