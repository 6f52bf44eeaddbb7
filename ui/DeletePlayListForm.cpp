/*
 * Lists the playlists of one folder at a time and deletes the selected one together with its
 * compiled script. path_ ties the steps together: ShowFolder sets it, Refresh lists it, and
 * DeleteClicked joins the selected name to it, so it must change only along with the list. File
 * errors while listing or deleting end up as messages from the dialog backend, and the form stays
 * open.
 */
#include "ui/DeletePlayListForm.h"

#include "platform/GameFolders.h"
#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace tvx {

namespace {
// In capitals because DeleteClicked compares it with the upper-cased name; a small letter here
// would keep it from ever matching.
const QString kProtectedPlayList = QStringLiteral("TRIBES2 - MUSIC.TVL");
const QString kProtectedMessage = QStringLiteral("But its Tribes 2 music, you can't delete that it would be wrong.");
const QString kCompiledSuffix = QStringLiteral(".dso");

}  // namespace

// The backend is held by reference and must outlive the form.
DeletePlayListForm::DeletePlayListForm(QString homeDir, DialogBackend& dialogs, QWidget* parent)
    : QDialog(parent), homeDir_(std::move(homeDir)), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("DeletePlayListForm"));
    UseDesignFont(this);
    setWindowTitle(QStringLiteral("Delete PlayList"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(6135, 3840));

    Frame1_ = new QGroupBox(QStringLiteral("Select PlayList To Delete:"), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(TwipsRect(120, 120, 5895, 2535));
    PlayList_ = new QListWidget(this);
    PlayList_->setObjectName(QStringLiteral("PlayList"));
    PlayList_->setGeometry(TwipsRect(240, 480, 5655, 1845));
    filterCombo_ = new QComboBox(this);
    filterCombo_->setObjectName(QStringLiteral("filterCombo"));
    filterCombo_->setGeometry(TwipsRect(480, 2880, 5175, 315));
    filterCombo_->addItems({QStringLiteral("Tarvex's MP3 PlayLists"), QStringLiteral("TMMS PlayLists")});
    DeletePlayListButton_ = new QPushButton(QStringLiteral("Delete PlayList"), this);
    DeletePlayListButton_->setObjectName(QStringLiteral("DeletePlayListButton"));
    DeletePlayListButton_->setGeometry(TwipsRect(480, 3360, 2055, 375));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the
    // list could then start a deletion.
    DeletePlayListButton_->setAutoDefault(false);
    Done_ = new QPushButton(QStringLiteral("Done"), this);
    Done_->setObjectName(QStringLiteral("Done"));
    Done_->setGeometry(TwipsRect(3600, 3360, 2055, 375));
    Done_->setAutoDefault(false);

    // activated comes only from the user's choice, so setCurrentIndex at the end of the
    // constructor does not list a folder again.
    connect(filterCombo_, &QComboBox::activated, this, &DeletePlayListForm::FilterChosen);
    connect(DeletePlayListButton_, &QPushButton::clicked, this, &DeletePlayListForm::DeleteClicked);
    connect(Done_, &QPushButton::clicked, this, &QDialog::accept);

    FitCaptions(this);

    // Load: the player-script folder, the TMMS folder only when it exists.
    ShowFolder(homeDir_ + kPlayerScriptFolder);
    filterCombo_->setEnabled(fileSystem_.FolderExists(homeDir_ + kTmmsFolder));
    // Adding the items selected the first one; this leaves the box blank until the user chooses.
    filterCombo_->setCurrentIndex(-1);
}

void DeletePlayListForm::ShowFolder(const QString& folder)
{
    path_ = folder;
    Refresh();
}

void DeletePlayListForm::Refresh()
{
    // Cleared before the listing is tried, so that a folder that cannot be read leaves an empty
    // list and not the names of the one before.
    PlayList_->clear();
    try {
        PlayList_->addItems(fileSystem_.ListFiles(path_, {QStringLiteral("*.tvl"), QStringLiteral("*.t3u")}));
    } catch (const FileError& error) {
        dialogs_.Message(error.message());
    }
}

void DeletePlayListForm::FilterChosen()
{
    // The choice hangs on the caption: "Tarvex's MP3 PlayLists" contains the word, "TMMS
    // PlayLists" does not. Rewording the captions in the constructor can change the folder shown.
    ShowFolder(homeDir_ + (filterCombo_->currentText().contains(QLatin1String("Tarvex")) ? kPlayerScriptFolder
                                                                                          : kTmmsFolder));
}

void DeletePlayListForm::DeleteClicked()
{
    const QListWidgetItem* item = PlayList_->currentItem();
    if (item == nullptr) {
        return;
    }
    const QString name = item->text();
    if (name.toUpper() == kProtectedPlayList) {
        dialogs_.Message(kProtectedMessage);
        return;
    }
    const QString file = JoinGamePath(path_, name);
    try {
        fileSystem_.DeleteFile(file, true);
        // The suffix follows the whole file name, so "rock.tvl" has "rock.tvl.dso". If deleting
        // the playlist throws, this is not reached and the script stays.
        if (fileSystem_.FileExists(file + kCompiledSuffix)) {
            fileSystem_.DeleteFile(file + kCompiledSuffix, true);
        }
    } catch (const FileError& error) {
        dialogs_.Message(error.message());
    }
    // Also after an error, since the playlist may be gone although deleting its script failed.
    Refresh();
}

}  // namespace tvx
