/*
 * Lets the user browse folders, gather music files into a track list, and load or save that list
 * as a playlist. Buttons, shortcuts and drops lead to handlers that change trackListModel_ through
 * commands pushed on undoStack_, whose clean state also tells whether there are changes to save. A
 * folder chosen in dirList_ reaches ShowFolder by signal, which fills the file list that the
 * adding and importing handlers read. Load has to follow construction: it sets the game folders,
 * shows the first folder and hands the controls to the layout.
 */
#include "ui/Form1.h"

#include "app/GameFolders.h"
#include "app/Inputs.h"
#include "app/Startup.h"
#include "app/TrackFiles.h"
#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "playlists/PlayListFiles.h"
#include "tracks/Adding.h"
#include "tracks/TagNames.h"
#include "ui/DeletePlayListForm.h"
#include "ui/FolderList.h"
#include "ui/TrackCommands.h"
#include "ui/TrackListPresentation.h"
#include "ui/Resources.h"
#include "ui/TrackListView.h"
#include "ui/Twips.h"
#include "ui/frmAbout.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include <optional>
#include <vector>

namespace tvx {

namespace {

// Captions and patterns alternate between the bars, two filters in four fields. Their order
// matters: SavePlayList takes filter 1 for the .tvl kind.
const QString kPlayListFilter = QStringLiteral("Tarvex's PlayList (*.tvl)|*.tvl|TMMS PlayList (*.t3u)|*.t3u");
const QString kEmptyListMessage = QStringLiteral("You must create a playlist before you can save it.");

template <typename T>
T* Control(QWidget* parent, const char* name, QRect place)
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    // The place counts from the parent's corner, so the same numbers mean another spot inside
    // Frame1_ than on the form.
    control->setGeometry(place);
    return control;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* button = Control<QPushButton>(parent, name, place);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}

QToolButton* PictureButton(QWidget* parent, const char* name, const QString& icon, const QString& tip, QRect place)
{
    auto* button = Control<QToolButton>(parent, name, place);
    button->setIcon(QIcon(icon));
    // Leaves 3 pixels on each side of the picture: a button 25 pixels wide gets an icon of 19.
    button->setIconSize(QSize(place.width() - 6, place.height() - 6));
    button->setToolTip(tip);
    // The button has no text, so a screen reader needs the tip as its name.
    button->setAccessibleName(tip);
    return button;
}

}  // namespace

// The backend is kept by reference and has to outlive the form. The controls are built before the
// actions, which attach themselves to the lists, and captions are fitted last, when every button
// has its width and text.
Form1::Form1(DialogBackend& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs), batches_(dialogs, this)
{
    InitUiResources();
    setObjectName(QStringLiteral("Form1"));
    // Set before the controls exist, so that they inherit it from the form.
    UseDesignFont(this);
    // "[*]" shows only while the list differs from the last saved or loaded one.
    setWindowTitle(QStringLiteral("Tarvex's MP3 PlayList Editor[*]"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tvx-playlist-editor.svg")));
    resize(TwipsSize(8025, 6330));
    BuildControls();
    BuildActions();
    FitCaptions(this);
    // Qt accepts a limit only while the stack is empty, so it is set before any command can be
    // pushed.
    undoStack_.setUndoLimit(200);
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
}

// Places the controls and connects them to their handlers. The form owns them, directly or through
// Frame1_, so the member pointers stay valid as long as the form does.
void Form1::BuildControls()
{
    Label1_ = Control<QLabel>(this, "Label1", TwipsRect(120, 120, 3015, 255));
    Label1_->setText(QStringLiteral("Directory:"));

    dirList_ = Control<FolderList>(this, "dirList", TwipsRect(120, 480, 3615, 1665));
    Label1_->setBuddy(dirList_);
    connect(dirList_, &FolderList::pathChanged, this, &Form1::ShowFolder);

    Label2_ = Control<QLabel>(this, "Label2", TwipsRect(4200, 120, 3015, 375));
    Label2_->setText(QStringLiteral("MP3, M3U, PLS Files:"));
    Label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fileList_ = Control<QListWidget>(this, "fileList", TwipsRect(4200, 480, 3735, 1650));
    connect(fileList_, &QListWidget::itemDoubleClicked, this, [this] { FileListDoubleClicked(); });

    AddDirBtn_ = Button(this, "AddDirBtn", QStringLiteral("Add &Dir"), TwipsRect(120, 2280, 1455, 495));
    AddFileBtn_ = Button(this, "AddFileBtn", QStringLiteral("&Add File"), TwipsRect(1800, 2280, 1455, 495));
    showAboutButton_ = PictureButton(this, "showAboutButton", QStringLiteral(":/icons/about.svg"),
                                     QStringLiteral("About"), TwipsRect(3600, 2280, 855, 495));
    ImportM3UBtn_ = Button(this, "ImportM3UBtn", QStringLiteral("Import &M3U"), TwipsRect(4800, 2280, 1455, 495));
    ImportPLSBtn_ = Button(this, "ImportPLSBtn", QStringLiteral("Import &PLS"), TwipsRect(6480, 2280, 1455, 495));

    Frame1_ = Control<QGroupBox>(this, "Frame1", TwipsRect(120, 2880, 7815, 3255));
    Frame1_->setTitle(QStringLiteral("Playlist Tracks:"));
    // A child of Frame1_, so the frame's left edge is added to its own: 120 + 7320 = 7440, the
    // same column as the Move down button, which is placed on the form itself.
    MoveTrackUpBtn_ = PictureButton(Frame1_, "MoveTrackUpBtn", QStringLiteral(":/icons/arrow-up.svg"),
                                    QStringLiteral("Move up"), TwipsRect(7320, 480, 375, 375));

    // A child of the form that overlaps Frame1_; being created later, it lies above the frame and
    // stays visible.
    trackList_ = Control<TrackListView>(this, "trackList", TwipsRect(240, 3240, 7095, 2010));
    presentation_ = new TrackListPresentation(trackListModel_, undoStack_, this);
    trackList_->setModel(presentation_);
    // Connected after setModel, which gives the view a new selection model. The view's row goes to
    // the list here and the list's index comes back through SelectTrackInView; the circle ends
    // because the selection model reports only a row that changed.
    connect(trackList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { trackListModel_.setSelectedIndex(current.isValid() ? current.row() : -1); });
    connect(&trackListModel_, &TrackList::selectedIndexChanged, this, &Form1::SelectTrackInView);
    connect(trackList_, &TrackListView::filesDropped, this, &Form1::FilesDropped);
    // A move made in the view is only a request; the command carries it out, so that it can be
    // undone.
    connect(trackList_, &TrackListView::moveRequested, this,
            [this](int from, int to) { undoStack_.push(new MoveTrackCommand(trackListModel_, from, to)); });

    MoveTrackDownBtn_ = PictureButton(this, "MoveTrackDownBtn", QStringLiteral(":/icons/arrow-down.svg"),
                                      QStringLiteral("Move down"), TwipsRect(7440, 4800, 375, 375));

    RemFileBtn_ = Button(this, "RemFileBtn", QStringLiteral("&Remove File"), TwipsRect(240, 5400, 1335, 495));
    ClearListBtn_ = Button(this, "ClearListBtn", QStringLiteral("Clear List"), TwipsRect(1680, 5400, 1335, 495));
    DeletePlayListButton_ =
        Button(this, "DeletePlayListButton", QStringLiteral("Delete PlayList..."), TwipsRect(3120, 5400, 1335, 495));
    LoadPlayLstBtn_ = Button(this, "LoadPlayLstBtn", QStringLiteral("&Load PlayList..."), TwipsRect(4560, 5400, 1335, 495));
    SavePlayListBtn_ =
        Button(this, "SavePlayListBtn", QStringLiteral("&Save Playlist..."), TwipsRect(6000, 5400, 1335, 495));

    connect(AddDirBtn_, &QPushButton::clicked, this, &Form1::AddDirClicked);
    connect(AddFileBtn_, &QPushButton::clicked, this, &Form1::AddFileClicked);
    connect(showAboutButton_, &QToolButton::clicked, this, &Form1::AboutClicked);
    connect(ImportM3UBtn_, &QPushButton::clicked, this, [this] { ImportClicked(true); });
    connect(ImportPLSBtn_, &QPushButton::clicked, this, [this] { ImportClicked(false); });
    connect(MoveTrackUpBtn_, &QToolButton::clicked, this, [this] { MoveClicked(true); });
    connect(MoveTrackDownBtn_, &QToolButton::clicked, this, [this] { MoveClicked(false); });
    connect(RemFileBtn_, &QPushButton::clicked, this, &Form1::RemoveFileClicked);
    connect(ClearListBtn_, &QPushButton::clicked, this, &Form1::ClearListClicked);
    connect(DeletePlayListButton_, &QPushButton::clicked, this, &Form1::DeletePlayListClicked);
    connect(LoadPlayLstBtn_, &QPushButton::clicked, this, &Form1::LoadPlayListClicked);
    connect(SavePlayListBtn_, &QPushButton::clicked, this, &Form1::SavePlayListClicked);

    // Every control that keeps its proportions, in a fixed order.
    controls_ = {Label1_,         dirList_,     Label2_,         fileList_,     AddDirBtn_,
                 AddFileBtn_,     showAboutButton_, ImportM3UBtn_, ImportPLSBtn_, Frame1_,
                 MoveTrackUpBtn_, trackList_,   MoveTrackDownBtn_, RemFileBtn_, ClearListBtn_,
                 DeletePlayListButton_, LoadPlayLstBtn_, SavePlayListBtn_};
}

// Returns false after a fatal start-up message, before any folder is set or shown. A warning is
// shown too, but loading goes on.
bool Form1::Load()
{
    const StartupResult startup = RunStartup(fileSystem_);
    if (!startup.fatalMessage.isEmpty()) {
        dialogs_.Message(startup.fatalMessage);
        return false;
    }
    homeDir_ = startup.homeDir;
    saveDir_ = startup.saveDir;
    presentation_->setHomeDir(homeDir_);
    if (!startup.warning.isEmpty()) {
        dialogs_.Message(startup.warning);
    }
    QString start = homeDir_.isEmpty() ? QString() : ToHostPath(homeDir_);
    // No game folder, or one that is not there on this machine: browsing starts in the user's home
    // instead.
    if (start.isEmpty() || !QFileInfo(start).isDir()) {
        start = QDir::homePath();
    }
    // The signal this raises is handled at once, so the file list is filled and shownFolder_ set
    // when the call returns.
    setDirPath(start);
    // The controls are handed over with the window's present size; resizeEvent passes each later
    // size to the same object.
    layout_.Remember(controls_, size());
    return true;
}

void Form1::OpenPaths(const QStringList& paths)
{
    AppendTracks(ReadInputs(paths), QStringLiteral("Open Files"));
    // What the editor was started with is where its changes begin.
    undoStack_.setClean();
}

TrackVector Form1::ReadInputs(const QStringList& paths)
{
    TrackVector tracks;
    for (const QString& path : paths) {
        // Each path has its own try: one that cannot be read is reported, and the tracks of the
        // others are still returned in the order given.
        try {
            tracks.append(ReadInput(fileSystem_, path, homeDir_));
        } catch (const FileError& error) {
            dialogs_.Message(error.message());
        } catch (const TrackLimitError&) {
            // Wrapped in a FileError only for its message, which then names the file that went
            // over the limit.
            dialogs_.Message(FileError(path, kTrackLimitMessage).message());
        }
    }
    return tracks;
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The size of a minimized window is no measure for the controls, so they keep their places
    // until it is restored.
    if (!(windowState() & Qt::WindowMinimized)) {
        layout_.Rescale(size());
    }
}

QString Form1::dirPath() const
{
    return shownFolder_;
}

void Form1::setDirPath(const QString& hostPath)
{
    // shownFolder_ is not set here but by ShowFolder, when the folder list reports the path it has
    // resolved.
    dirList_->setPath(hostPath);
}

void Form1::ShowFolder(const QString& hostPath)
{
    shownFolder_ = hostPath;
    // Emptied before the listing: if that fails, no names of the previous folder remain to be
    // joined with the new shownFolder_.
    fileList_->clear();
    try {
        fileList_->addItems(fileSystem_.ListFiles(hostPath, MusicFilePatterns()));
    } catch (const FileError& error) {
        dialogs_.Message(error.message());
    }
}

QStringList Form1::ShownFiles() const
{
    QStringList names;
    names.reserve(fileList_->count());
    // The names keep the order of the rows, so a row number of fileList_ is also an index into the
    // result.
    for (int row = 0; row < fileList_->count(); ++row) {
        names.append(fileList_->item(row)->text());
    }
    return names;
}

QString Form1::SelectedFileName() const
{
    const QListWidgetItem* item = fileList_->currentItem();
    return item != nullptr ? item->text() : QString();
}

QString Form1::GameFolder() const
{
    return ToGamePath(shownFolder_);
}

QString Form1::DialogFolder(const QString& gameFolder) const
{
    // Without a game folder the callers' paths have nothing to start from, so the dialog opens in
    // the user's home.
    return homeDir_.isEmpty() ? QDir::homePath() : gameFolder;
}

// Adds all the tracks as one undo step or none of them. An empty list pushes nothing, since a push
// would drop the steps waiting for redo.
void Form1::AppendTracks(const TrackVector& tracks, const QString& undoText)
{
    if (tracks.isEmpty()) {
        return;
    }
    // A list that becomes exactly full is accepted. With one place left, one track goes in, but
    // two are both turned away.
    if (trackListModel_.count() + tracks.size() > kMaxTracks) {
        dialogs_.Message(kTrackLimitMessage);
        return;
    }
    // The stack takes ownership of the command and runs it at once, so the list has changed when
    // push returns.
    undoStack_.push(new AppendTracksCommand(trackListModel_, tracks, undoText));
}

void Form1::RemoveFileClicked()
{
    // The selected index is -1 when no track is selected; then no command is pushed.
    if (trackListModel_.selectedIndex() >= 0) {
        undoStack_.push(new EditCommand(trackListModel_, EditCommand::Remove));
    }
}

void Form1::MoveClicked(bool up)
{
    const int index = trackListModel_.selectedIndex();
    // The ends do not move: with three tracks, index 0 cannot go up, and index 2 cannot go down
    // because 2 < 3 - 1 is false.
    const bool moves = up ? index > 0 : index >= 0 && index < trackListModel_.count() - 1;
    if (moves) {
        undoStack_.push(new EditCommand(trackListModel_, up ? EditCommand::MoveUp : EditCommand::MoveDown));
    }
}

void Form1::ClearListClicked()
{
    if (!trackListModel_.isEmpty()) {
        // Clearing is a replacement by an empty list, so undo brings the tracks back.
        undoStack_.push(new ReplaceListCommand(trackListModel_, {}, QStringLiteral("Clear List")));
    }
}

void Form1::AddFileClicked()
{
    // currentRow is -1 when no file is chosen. An empty answer from AddFile adds nothing and shows
    // no message.
    if (const auto track = AddFile(ShownFiles(), fileList_->currentRow(), GameFolder(), homeDir_)) {
        AppendTracks({*track}, QStringLiteral("Add File"));
    }
}

void Form1::AddDirClicked()
{
    // Works from the names on view and does not read the folder again, so what is added comes from
    // the files the user sees.
    AppendTracks(AddDir(ShownFiles(), GameFolder(), homeDir_), QStringLiteral("Add Dir"));
}

void Form1::ImportClicked(bool m3u)
{
    const QString name = SelectedFileName();
    // The button has to fit the file: Import M3U with "a.pls" selected does nothing and shows no
    // message.
    if (name.isEmpty() || !HasExtension(name, QLatin1StringView(m3u ? "M3U" : "PLS"))) {
        return;
    }
    const QString file = QDir(shownFolder_).filePath(name);
    try {
        // The file is read in full before AppendTracks is called, so a FileError leaves the list
        // as it was.
        AppendTracks(ImportPlayList(fileSystem_, file, m3u, homeDir_),
                     m3u ? QStringLiteral("Import M3U") : QStringLiteral("Import PLS"));
    } catch (const FileError& error) {
        dialogs_.Message(error.message());
    }
}

// Chooses the handler by the file's extension. The Return and Enter actions of the file list come
// here as well.
void Form1::FileListDoubleClicked()
{
    const QString name = SelectedFileName();
    if (name.isEmpty()) {
        return;
    }
    if (HasExtension(name, QLatin1StringView("M3U"))) {
        ImportClicked(true);
    } else if (HasExtension(name, QLatin1StringView("PLS"))) {
        ImportClicked(false);
    } else if (IsMp3Name(name)) {
        AddFileClicked();
    }
}

void Form1::LoadPlayListClicked()
{
    // Asked before the file dialog opens; Cancel, or a save that did not succeed, keeps the
    // present list and ends the load.
    if (!MaybeSave()) {
        return;
    }
    CommonDialog dialog(dialogs_);
    // With this set, a cancelled dialog raises DialogCancelled, which ends the command below
    // without a message.
    dialog.CancelError = true;
    dialog.Title = QStringLiteral("Load PlayList");
    dialog.Filter = kPlayListFilter;
    dialog.InitDir = DialogFolder(homeDir_ + kPlayerScriptFolder);
    dialog.FileName.clear();
    dialog.DefaultExt.clear();
    try {
        dialog.ShowOpen();
    } catch (const DialogCancelled&) {
        return;
    }
    // Read into a list of its own: the user's list is replaced only by a whole read.
    try {
        undoStack_.push(new ReplaceListCommand(trackListModel_, ReadPlayList(fileSystem_, dialog.FileName),
                                               QStringLiteral("Load PlayList")));
        // The list now equals the file. Undo can still bring back the former list, which then
        // counts as changed.
        undoStack_.setClean();
    } catch (const FileError& error) {
        dialogs_.Message(error.message());
    } catch (const TrackLimitError&) {
        dialogs_.Message(FileError(dialog.FileName, kTrackLimitMessage).message());
    }
}

// True only when the file has been written. An empty list, a cancelled dialog and a write error
// all give false, and MaybeSave passes that on to stop a load or a close.
bool Form1::SavePlayList()
{
    if (trackListModel_.isEmpty()) {
        dialogs_.Message(kEmptyListMessage);
        return false;
    }
    CommonDialog dialog(dialogs_);
    dialog.CancelError = true;
    dialog.Title = QStringLiteral("Save Playlist");
    dialog.Filter = kPlayListFilter;
    dialog.InitDir = DialogFolder(saveDir_);
    dialog.FileName.clear();
    try {
        dialog.ShowSave();
    } catch (const DialogCancelled&) {
        return false;
    }
    try {
        WritePlayList(fileSystem_, dialog.FileName, trackListModel_.tracks());
    } catch (const FileError& error) {
        dialogs_.Message(error.message());
        return false;
    }
    if (!homeDir_.isEmpty()) {
        // The next save opens in the folder that belongs to the chosen filter, whichever folder
        // the user browsed to. FilterIndex counts from 1, so 1 is the .tvl filter and leads to the
        // player-script folder.
        saveDir_ = homeDir_ + (dialog.FilterIndex == 1 ? kPlayerScriptFolder : kTmmsFolder);
    }
    // Reached only after a successful write; a failed one leaves the list marked as changed.
    undoStack_.setClean();
    return true;
}

// True means the caller may replace the list or close the window: nothing was at stake, the list
// was saved, or the user gave it up.
bool Form1::MaybeSave()
{
    // Nothing to lose: the list is as saved or loaded, or empty.
    if (undoStack_.isClean() || trackListModel_.isEmpty()) {
        return true;
    }
    switch (dialogs_.AskToSave(QStringLiteral("The track list has changes that are not saved. Save them first?"))) {
    case SaveChoice::Save:
        return SavePlayList();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (MaybeSave()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Form1::FilesDropped(const QStringList& paths)
{
    // All files of one drop are read first and added together, so a single undo takes them back.
    AppendTracks(ReadInputs(paths), QStringLiteral("Drop Files"));
}

void Form1::NameSelectedFromTags()
{
    if (trackListModel_.selectedIndex() >= 0) {
        NameFromTags({trackListModel_.selectedIndex()});
    }
}

void Form1::NameUnnamedFromTags()
{
    QList<int> rows;
    for (int row = 0; row < trackListModel_.count(); ++row) {
        // Only tracks that still bear the marker are taken, so names the user has typed are left
        // alone.
        if (trackListModel_.at(row).name == kUnnamedMarker) {
            rows.append(row);
        }
    }
    NameFromTags(rows);
}

// Works in two passes: the batch reads the tags into names without touching the list, then the
// differences become one command. A cancelled batch still applies the names it had read.
void Form1::NameFromTags(const QList<int>& rows)
{
    // One batch at a time: the shortcut can be pressed again while the first is still running.
    if (batches_.running()) {
        return;
    }
    QStringList files;
    files.reserve(rows.size());
    for (const int row : rows) {
        // The paths are taken from the list beforehand, so the batch step needs only its index and
        // these strings.
        files.append(TrackHostPath(trackListModel_.at(row).path, homeDir_));
    }
    // One slot for each file, made in advance: every step writes to its own slot and the vector
    // never has to grow during the batch.
    std::vector<std::optional<QString>> names(static_cast<size_t>(files.size()));
    const BatchRunner::Outcome outcome = batches_.Run(QStringLiteral("Naming tracks from their tags..."), files.size(),
                                                      [&files, &names](qsizetype i) {
                                                          // The qualifier is needed, because the member
                                                          // function of the same name hides the free one that
                                                          // reads a single file.
                                                          names[static_cast<size_t>(i)] = tvx::NameFromTags(files[i]);
                                                      });
    QList<RenameCommand::Rename> renames;
    // Slots from outcome.done on are not looked at. With 10 rows and a batch cancelled after 4,
    // only rows[0] to rows[3] can be renamed.
    for (qsizetype i = 0; i < outcome.done; ++i) {
        const Track& track = trackListModel_.at(rows[i]);
        const std::optional<QString>& name = names[static_cast<size_t>(i)];
        // A file that gave no name, or the name the track already has, makes no rename, so the
        // undo step holds real changes only.
        if (name && *name != track.name) {
            renames.append({rows[i], track.name, *name});
        }
    }
    if (!renames.isEmpty()) {
        undoStack_.push(new RenameCommand(trackListModel_, renames, QStringLiteral("Name from Tags")));
    }
    if (outcome.cancelled) {
        dialogs_.Message(QStringLiteral("Named %1 of %2 tracks from their tags before the naming was cancelled. The "
                                        "other tracks kept their names.")
                             .arg(renames.size())
                             .arg(rows.size()));
        return;
    }
    // The last number is what remains: 10 rows with 7 renames are reported as 7 of 10 named and 3
    // kept.
    dialogs_.Message(QStringLiteral("Named %1 of %2 tracks from their tags. %3 kept their names: their files could not "
                                    "be found or have no title.")
                         .arg(renames.size())
                         .arg(rows.size())
                         .arg(rows.size() - renames.size()));
}

void Form1::BuildActions()
{
    // The owner and the context decide where a key works: a widget shortcut only while its owner
    // has the focus, a window shortcut anywhere in the window. The slot is called on the form in
    // both cases.
    const auto action = [this](const QString& text, const QKeySequence& keys, QWidget* owner,
                               Qt::ShortcutContext context, auto slot) {
        auto* added = new QAction(text, owner);
        added->setShortcut(keys);
        added->setShortcutContext(context);
        connect(added, &QAction::triggered, this, slot);
        owner->addAction(added);
        return added;
    };
    // The stack enables and disables these two actions itself as steps come and go.
    QAction* undo = undoStack_.createUndoAction(this, QStringLiteral("&Undo"));
    undo->setShortcuts({QKeySequence::Undo});
    QAction* redo = undoStack_.createRedoAction(this, QStringLiteral("&Redo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
    addAction(undo);
    addAction(redo);

    QAction* rename = action(QStringLiteral("Re&name"), QKeySequence(Qt::Key_F2), trackList_, Qt::WidgetShortcut, [this] {
        if (trackList_->currentIndex().isValid()) {
            // Edits the name column, whichever column of the row is current.
            trackList_->edit(trackList_->currentIndex().siblingAtColumn(TrackList::NameColumn));
        }
    });
    QAction* fromTags = action(QStringLiteral("Name from &Tags"), QKeySequence(Qt::CTRL | Qt::Key_T), this,
                               Qt::WindowShortcut, &Form1::NameSelectedFromTags);
    QAction* unnamedFromTags =
        action(QStringLiteral("Name All &Unnamed from Tags"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), this,
               Qt::WindowShortcut, &Form1::NameUnnamedFromTags);
    // Bound to the track list's own focus, so that Delete in an open name editor removes text and
    // not the track.
    QAction* remove = action(QStringLiteral("&Remove File"), QKeySequence(Qt::Key_Delete), trackList_,
                             Qt::WidgetShortcut, &Form1::RemoveFileClicked);
    QAction* up = action(QStringLiteral("Move &Up"), QKeySequence(Qt::CTRL | Qt::Key_Up), this, Qt::WindowShortcut,
                         [this] { MoveClicked(true); });
    QAction* down = action(QStringLiteral("Move &Down"), QKeySequence(Qt::CTRL | Qt::Key_Down), this,
                           Qt::WindowShortcut, [this] { MoveClicked(false); });
    action(QStringLiteral("Load PlayList"), QKeySequence::Open, this, Qt::WindowShortcut, &Form1::LoadPlayListClicked);
    action(QStringLiteral("Save Playlist"), QKeySequence::Save, this, Qt::WindowShortcut, &Form1::SavePlayListClicked);
    // Qt tells the main Return key from the keypad's Enter, so each needs an action.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        action(QStringLiteral("Add or Import"), QKeySequence(key), fileList_, Qt::WidgetShortcut,
               &Form1::FileListDoubleClicked);
    }

    // Without this policy the view does not send the signal that opens the menu below.
    trackList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(trackList_, &QWidget::customContextMenuRequested, this,
            [this, undo, redo, rename, fromTags, unnamedFromTags, remove, up, down](const QPoint& position) {
                QMenu menu(this);
                menu.addAction(undo);
                menu.addAction(redo);
                menu.addSeparator();
                menu.addAction(rename);
                menu.addAction(fromTags);
                menu.addAction(unnamedFromTags);
                menu.addSeparator();
                menu.addAction(remove);
                menu.addAction(up);
                menu.addAction(down);
                // The position is given in the viewport's coordinates, not the view's, so it is
                // mapped from there. exec returns when the menu closes, so the menu can live on
                // the stack.
                menu.exec(trackList_->viewport()->mapToGlobal(position));
            });
}

void Form1::DeletePlayListClicked()
{
    // The dialog gets the same backend, so its messages and questions go where the editor's do.
    // exec keeps this window blocked until the dialog closes.
    DeletePlayListForm form(homeDir_, dialogs_, this);
    form.exec();
}

void Form1::AboutClicked()
{
    frmAbout about(this);
    about.exec();
}

void Form1::SelectTrackInView(int index)
{
    if (index < 0) {
        // clear drops the current row along with the selection, so no row looks chosen while the
        // list has no selected track.
        trackList_->selectionModel()->clear();
        return;
    }
    const QModelIndex modelIndex = presentation_->index(index, 0);
    // Sets the current row and selects it in one call, so that the keyboard goes on from the track
    // a command has just moved or added.
    trackList_->selectionModel()->setCurrentIndex(modelIndex, QItemSelectionModel::ClearAndSelect);
    trackList_->scrollTo(modelIndex);
}

}  // namespace tvx
