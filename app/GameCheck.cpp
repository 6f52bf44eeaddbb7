// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameCheck.h"

#include "app/Inputs.h"
#include "app/TrackFiles.h"
#include "platform/FileError.h"
#include "platform/GamePaths.h"
#include "playlists/PlaylistFiles.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tvx {

qsizetype GameCheckProblems(const FileSystem& fileSystem, const QString& fileName, const GamePath& gameBase,
                            const std::function<void(const QString&)>& each)
{
    // The tracks' files are looked for through folders read once for the list.
    const MappingMemory memory;
    // One locator for the list: making one reads the Wine prefix's drives.
    const TrackLocator locator(gameBase);
    // In the language of the check's start, as every line of it is.
    const MissingFileMessage missingMessage;
    PlaylistFormat format = PlaylistFormat::Tmms;
    qsizetype problems = 0;
    // Every line is made in this one, which keeps its room.
    QString line;
    // Each entry is checked as the reading makes it: nothing is kept a track.
    VisitGamePlaylist(
        fileSystem, fileName, std::nullopt,
        [&fileName, &format](const PlaylistOutline& outline) {
            if (!outline.isPlaylist) {
                throw FileError(fileName, NotAPlaylistMessage());
            }
            format = outline.format;
        },
        [&](PlaylistEntry& entry) {
            // First what the game makes of the file, then what arrives of the
            // track, then where its file is.
            QString problem = entry.note;
            // Both questions go to the one file the path maps to.
            const HostPath file =
                problem.isEmpty() && !HasUrlScheme(entry.path) ? locator.HostPathOf(entry.path) : HostPath();
            if (problem.isEmpty()) {
                problem =
                    TrackArrivalProblem(Track{entry.path, entry.hasName ? entry.name : kUnnamedMarker}, format, file);
            }
            // The file's problem is a sentence of its own: in the line it starts
            // in lower case.
            bool lowerFirst = false;
            if (problem.isEmpty()) {
                problem = TrackFileProblem(entry.path, locator, file, missingMessage);
                lowerFirst = true;
            }
            if (!problem.isEmpty()) {
                ++problems;
                // Joined piece by piece, not through arg(): a "%2" in the file's
                // name would take the entry's number too.
                std::array<char16_t, 24> digits{};
                std::array<char, 24> narrow{};
                const qsizetype digitCount =
                    std::to_chars(narrow.data(), narrow.data() + narrow.size(), entry.number).ptr - narrow.data();
                std::copy(narrow.begin(), narrow.begin() + digitCount, digits.begin());
                const std::array<QStringView, 7> pieces{
                    fileName, u": entry ", QStringView(digits.data(), digitCount), u" (", entry.path, u"): ", problem};
                qsizetype size = 0;
                for (const QStringView piece : pieces) {
                    size += piece.size();
                }
                if (!line.isDetached() || line.capacity() < size) {
                    line = QString(size, Qt::Uninitialized);
                } else {
                    line.resize(size);
                }
                QChar* out = line.data();
                for (const QStringView piece : pieces) {
                    out = std::copy(piece.begin(), piece.end(), out);
                }
                if (lowerFirst) {
                    QChar& first = line[line.size() - problem.size()];
                    first = first.toLower();
                }
                each(line);
            }
        });
    return problems;
}

}  // namespace tvx
