// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MusicCopy.h"

#include "app/Inputs.h"
#include "app/TrackFiles.h"
#include "platform/CodePage.h"
#include "platform/FileError.h"
#include "platform/Transliteration.h"
#include "platform/WindowsNames.h"
#include "tracks/Adding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace tvx {

namespace {

// Finds out whether a track's file has to be brought into the music folder, and brings it there
// under a name the game can spell. TrackMusicSource gives the file and the reason,
// CopyIntoMusicFolder copies or links it and returns the name it got, and MusicFolderTrack makes
// the track for that name. Nothing is remembered between calls: an earlier copy is recognised by
// its content. Failures of the copy come back as message text.
constexpr qint64 kChunk = qint64{256} * 1024;

bool SameContent(const QString& a, const QString& b)
{
    const QFileInfo left(a);
    const QFileInfo right(b);
    // A link made earlier resolves to the source itself, so it matches here without reading a
    // byte.
    if (left.canonicalFilePath() == right.canonicalFilePath()) {
        return true;
    }
    if (!right.isFile() || left.size() != right.size()) {
        return false;
    }
    QFile one(a);
    QFile two(b);
    // A file that cannot be opened counts as different, so the caller goes on to another name
    // instead of taking it for the copy.
    if (!one.open(QIODevice::ReadOnly) || !two.open(QIODevice::ReadOnly)) {
        return false;
    }
    while (!one.atEnd()) {
        if (one.read(kChunk) != two.read(kChunk)) {
            return false;
        }
    }
    return true;
}

// A name taken by anything, a dangling link included.
bool Taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString NumberedName(const QString& fileName, int number)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts the name, not a suffix: with number 2, "a.b.mp3" becomes "a.b (2).mp3"
    // and ".mp3" becomes ".mp3 (2)".
    const qsizetype cut = dot <= 0 ? fileName.size() : dot;
    return fileName.left(cut) + QStringLiteral(" (%1)").arg(number) + fileName.mid(cut);
}

// Copies into a file that must not exist yet; a failed copy leaves nothing.
QString CopyNew(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return FileError(source, in.errorString()).message();
    }
    QFile out(target);
    // NewOnly refuses a file that already exists, and the return here keeps the remove() below
    // from deleting a file this call did not create.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return FileError(target, out.errorString()).message();
    }
    QString error;
    while (error.isEmpty() && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            error = FileError(source, in.errorString()).message();
        } else if (out.write(chunk) != chunk.size()) {
            error = FileError(target, out.errorString()).message();
        }
    }
    // Written bytes may still sit in a buffer, so a full disk can show up only at the flush or the
    // close; both are checked before the copy counts as done.
    if (error.isEmpty() && !out.flush()) {
        error = FileError(target, out.errorString()).message();
    }
    out.close();
    if (error.isEmpty() && out.error() != QFileDevice::NoError) {
        error = FileError(target, out.errorString()).message();
    }
    if (!error.isEmpty()) {
        out.remove();
    }
    return error;
}

}  // namespace

QString TrackSourceFile(const QString& trackPath, const GamePath& gameBase)
{
    // Only a path from the root that the game does not find goes on from here; one starting with
    // two slashes is left out.
    if (TrackFileProblem(trackPath, gameBase).isEmpty() || !trackPath.startsWith(QLatin1Char('/')) ||
        trackPath.startsWith(QStringLiteral("//"))) {
        return {};
    }
#ifdef Q_OS_WIN
    // A path from the root made on another drive than the game's: the first drive
    // that holds it.
    for (const QFileInfo& drive : QDir::drives()) {
        const QFileInfo file(drive.absolutePath() + trackPath.mid(1));
        if (file.isFile()) {
            return file.absoluteFilePath();
        }
    }
    return {};
#else
    return QFileInfo(trackPath).isFile() ? QFileInfo(trackPath).absoluteFilePath() : QString();
#endif
}

MusicSource TrackMusicSource(const QString& trackPath, const GamePath& gameBase)
{
    if (gameBase.isEmpty() || HasUrlScheme(trackPath)) {
        return {};
    }
    if (!TrackFileProblem(trackPath, gameBase).isEmpty()) {
        const QString file = TrackSourceFile(trackPath, gameBase);
        // A file found nowhere gives no reason, so callers see it just as they see a track that
        // needs no copy.
        return {file, file.isEmpty() ? MusicCopyReason::None : MusicCopyReason::Unreachable};
    }
    // The file is where the game looks, but the game cannot spell its path.
    MusicCopyReason reason = MusicCopyReason::None;
    // Asked first, so a path with both faults is reported as outside the code page.
    if (!FitsGameCodePage(trackPath)) {
        reason = MusicCopyReason::OutsideCodePage;
    } else if (!WindowsPathProblem(trackPath).isEmpty()) {
        reason = MusicCopyReason::WindowsName;
    } else {
        return {};
    }
    return {QFileInfo(TrackHostPath(trackPath, gameBase).text()).absoluteFilePath(), reason};
}

QString SafeMusicFileName(const QString& fileName)
{
    QString name = ClosestGameText(fileName);
    // What has no Latin form would be "?" to the game.
    QString fitting;
    fitting.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A character beyond 16 bits takes two units. Taking them together gives one "_" for it,
        // not two, and the step below skips the second unit.
        const qsizetype length = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QStringView c = QStringView(name).sliced(i, length);
        fitting += FitsGameCodePage(c) ? c.toString() : QStringLiteral("_");
        i += length - 1;
    }
    // Comes last, so the Windows rules are applied to the name after its replacements.
    return SafeWindowsName(fitting);
}

MusicCopyResult CopyIntoMusicFolder(const QString& sourceFile, const QString& musicFolder, MusicCopyKind kind)
{
    const QFileInfo source(sourceFile);
    if (!source.isFile()) {
        return {{}, FileError(sourceFile, SystemErrorText(ENOENT)).message()};
    }
    const QDir folder(musicFolder);
    const QString name = SafeMusicFileName(source.fileName());
    // Number 1 stands for the plain name, so the tries run "song.mp3", "song (2).mp3", "song
    // (3).mp3", until a name is free, already holds this content, or fails with an error.
    for (int number = 1;; ++number) {
        const QString candidate = number == 1 ? name : NumberedName(name, number);
        const QString target = folder.filePath(candidate);
        if (Taken(target)) {
            if (SameContent(source.absoluteFilePath(), target)) {
                // The same content is already there: its name is returned and nothing is written,
                // so copying a file twice leaves one copy.
                return {candidate, {}};
            }
            continue;
        }
        QString error;
        if (kind == MusicCopyKind::Link) {
            // A relative link target would be resolved from the link's own folder, so the source
            // goes in as an absolute path.
            QFile link(source.absoluteFilePath());
            if (!link.link(target)) {
                error = FileError(target, link.errorString()).message();
            }
        } else {
            error = CopyNew(source.absoluteFilePath(), target);
        }
        if (!error.isEmpty() && Taken(target) && !SameContent(source.absoluteFilePath(), target)) {
            continue;  // taken between the test and the copy: try the next name
        }
        return error.isEmpty() ? MusicCopyResult{candidate, {}} : MusicCopyResult{{}, error};
    }
}

Track MusicFolderTrack(const Track& track, const QString& fileName)
{
    // The path is the bare file name without a folder, the form in which CopyIntoMusicFolder
    // returns it.
    return Track{fileName, SavedName(track)};
}

}  // namespace tvx
