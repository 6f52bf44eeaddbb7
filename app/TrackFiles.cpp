// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrackFiles.h"

#include "app/Inputs.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"
#include "playlists/TrackLosses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringBuilder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace tvx {

namespace {

// The folder's text, then the track's path with its slashes made the game's:
// one string, made once.
GamePath InGameForm(QStringView folder, const QString& trackPath)
{
    QString text(folder.size() + trackPath.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    std::copy(folder.utf16(), folder.utf16() + folder.size(), out);
    out += folder.size();
    // Eight characters at a time where the machine can.
    const char16_t* const from = QStringView(trackPath).utf16();
    const qsizetype size = trackPath.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i slash = _mm_set1_epi16(u'/');
    const __m128i backslash = _mm_set1_epi16(u'\\');
    for (; i + 8 <= size; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i slashes = _mm_cmpeq_epi16(block, slash);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_andnot_si128(slashes, block), _mm_and_si128(slashes, backslash)));
    }
#endif
    for (; i < size; ++i) {
        out[i] = from[i] == u'/' ? u'\\' : from[i];
    }
    return GamePath(std::move(text));
}

// Why the game cannot play the file; the missing file's message translated
// here when the caller has none.
QString FileProblem(const QString& trackPath, const TrackLocator& locator, const HostPath& hostPath,
                    const MissingFileMessage* missing)
{
    if (HasUrlScheme(trackPath)) {
        return QCoreApplication::translate("tvx::TrackFiles",
                                           "The game plays files of this machine only, not the web link %1.")
            .arg(trackPath);
    }
    const QString& file = hostPath.text();
    if (file.isEmpty()) {
        return QCoreApplication::translate("tvx::TrackFiles",
                                           "The file cannot be found on this machine: the game's folder is unknown.");
    }
    const GamePathResolver& paths = locator.paths();
    if (paths.IsFile(HostPath(file))) {
        return {};
    }
#ifndef Q_OS_WIN
    // A path from the root that is a file of this machine, yet on no drive of the
    // prefix: the game has no way to it.
    if (trackPath.startsWith(QLatin1Char('/')) && paths.IsFile(HostPath(trackPath)) &&
        !HasDriveLetter(paths.ToGame(HostPath(trackPath)).text())) {
        return QCoreApplication::translate(
                   "tvx::TrackFiles",
                   "No drive of the game's Wine prefix reaches %1, so the game cannot play it; copy it "
                   "into the game's music folder.")
            .arg(trackPath);
    }
#endif
    return missing != nullptr ? missing->For(file) : MissingFileMessage().For(file);
}

}  // namespace

HostPath TrackLocator::HostPathOf(const QString& trackPath) const
{
    // A track path is in the game's form, whatever its slashes.
    if (HasDriveLetter(trackPath)) {
        return paths_.ToHost(InGameForm({}, trackPath));
    }
    const QString& base = gameBase_.text();
    if (base.isEmpty()) {
        return {};
    }
    // One pass for either slash: most paths have one at their start.
    const QStringView path(trackPath);
    if (std::none_of(path.begin(), path.end(), [](QChar c) { return c == u'\\' || c == u'/'; })) {
        return paths_.ToHost(GamePath(base + kMusicFolder + QLatin1Char('\\') + trackPath));
    }
    if (trackPath.startsWith(QLatin1Char('\\')) || trackPath.startsWith(QLatin1Char('/'))) {
        // A path from the drive root: the game's own drive.
        return paths_.ToHost(InGameForm(HasDriveLetter(base) ? QStringView(base).first(2) : QStringView(), trackPath));
    }
    // The game runs in the folder that holds its base folder.
    const qsizetype cut = base.lastIndexOf(QLatin1Char('\\'));
    return paths_.ToHost(InGameForm(QStringView(base).first(cut + 1), trackPath));
}

HostPath TrackHostPath(const QString& trackPath, const GamePath& gameBase)
{
    return TrackLocator(gameBase).HostPathOf(trackPath);
}

QString TrackFileProblem(const QString& trackPath, const GamePath& gameBase)
{
    return TrackFileProblem(trackPath, TrackLocator(gameBase));
}

MissingFileMessage::MissingFileMessage()
    : message_(QCoreApplication::translate("tvx::TrackFiles", "The file cannot be found where the game will look: %1"))
{
    // Joined around its one "%" when that is its "%1" (as in the message and
    // its translations), where arg() parses the message for its placeholders
    // every time: check gives every missing file its message.
    const qsizetype at = message_.indexOf(QLatin1Char('%'));
    const qsizetype after = at + 2;
    if (at >= 0 && after <= message_.size() && message_[at + 1] == u'1' &&
        (after == message_.size() || message_[after] < u'0' || message_[after] > u'9') &&
        message_.indexOf(QLatin1Char('%'), after) < 0) {
        at_ = at;
    }
}

QString MissingFileMessage::For(const QString& file) const
{
    if (at_ < 0) {
        return message_.arg(file);
    }
    return QStringView(message_).first(at_) % file % QStringView(message_).sliced(at_ + 2);
}

QString TrackFileProblem(const QString& trackPath, const TrackLocator& locator)
{
    return FileProblem(trackPath, locator, HasUrlScheme(trackPath) ? HostPath() : locator.HostPathOf(trackPath),
                       nullptr);
}

QString TrackFileProblem(const QString& trackPath, const TrackLocator& locator, const HostPath& file,
                         const MissingFileMessage& missing)
{
    return FileProblem(trackPath, locator, file, &missing);
}

QString TrackArrivalProblem(const Track& track, PlaylistFormat format, const TrackLocator& locator)
{
    const bool mapped = format == PlaylistFormat::Tvl && !HasUrlScheme(track.path);
    return TrackArrivalProblem(track, format, mapped ? locator.HostPathOf(track.path) : HostPath());
}

QString TrackArrivalProblem(const Track& track, PlaylistFormat format, const HostPath& file)
{
    // In check's lines: a clause after the entry, lower case but for a name
    // ("Windows"), without the sentence's full stop.
    QStringList reasons;
    for (const TrackLoss loss : TrackLosses(track, format)) {
        QString reason = TrackLossText(loss, track);
        if (reason.endsWith(QLatin1Char('.'))) {
            reason.chop(1);
        }
        if (!reason.startsWith(QLatin1String("Windows"))) {
            reason[0] = reason[0].toLower();
        }
        reasons.append(reason);
    }
    QString text = reasons.join(QLatin1String("; "));
    if (format != PlaylistFormat::Tvl || HasUrlScheme(track.path) || !EndsAsMp3(track.path)) {
        return text;
    }
    // The writer dropped the last four characters of the list's path: the file
    // meant is the stem the game reads and four characters more.
    for (const QString& sibling : NamesWithOtherEnding(file, 4)) {
        if (!EndsAsMp3(sibling)) {
            const QString playedName = QFileInfo(file.text()).fileName();
            const QString reason =
                QCoreApplication::translate("tvx::TrackFiles",
                                            "%1 is not an MP3 file: the player script adds \".mp3\" to the path and "
                                            "plays %2 instead")
                    .arg(sibling, playedName);
            return text.isEmpty() ? reason : text + QLatin1String("; ") + reason;
        }
    }
    return text;
}

}  // namespace tvx
