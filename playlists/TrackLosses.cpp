// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/TrackLosses.h"

#include "platform/CodePage.h"
#include "platform/Transliteration.h"
#include "platform/WindowsNames.h"
#include "tracks/Adding.h"

#include <QCoreApplication>

namespace tvx {

namespace {

bool IsUrl(const QString& path)
{
    // The first "://" found by its colon: Qt 6.4 searches a string needle by
    // hashing every window of the path, some thirty times the work.
    const qsizetype size = path.size();
    // The bound on colon + 2 keeps both slash reads inside the path. A colon without two slashes
    // after it is passed over and the search goes on.
    for (qsizetype colon = path.indexOf(QLatin1Char(':')); colon >= 0 && colon + 2 < size;
         colon = path.indexOf(QLatin1Char(':'), colon + 1)) {
        if (path[colon + 1] == u'/' && path[colon + 2] == u'/') {
            return colon > 1;
        }
    }
    return false;
}

}  // namespace

bool EndsAsMp3(QStringView path)
{
    // Letter by letter: no character but "M" and "P" folds to "m" and "p", and
    // Qt 6.4 folds every character of a case-blind comparison through its tables.
    const qsizetype size = path.size();
    // The comparison reads four characters back from the end, so a shorter path must leave here;
    // ".mp3" alone passes.
    if (size < 4) {
        return false;
    }
    const char16_t* const end = path.utf16() + size;
    // Setting bit 0x20 turns "M" (0x4D) into "m" (0x6D) and leaves "m" alone; "." and "3" have no
    // case.
    return end[-4] == u'.' && (end[-3] | 0x20) == u'm' && (end[-2] | 0x20) == u'p' && end[-1] == u'3';
}

QList<TrackLoss> TrackLosses(const Track& track, std::optional<PlaylistFormat> format)
{
    QList<TrackLoss> losses;
    // Tests the name that will be saved, not the stored one, so an unnamed track is judged too.
    // The checks are independent: one track can collect several losses.
    if (!FitsGameCodePage(SavedName(track))) {
        losses.append(TrackLoss::NameOutsideCodePage);
    }
    if (!FitsGameCodePage(track.path)) {
        losses.append(TrackLoss::PathOutsideCodePage);
    }
    // A web link is no file name; it has a mark of its own.
    const bool url = IsUrl(track.path);
    if (!url && !WindowsPathProblem(track.path).isEmpty()) {
        losses.append(TrackLoss::WindowsName);
    }
    // An empty optional compares unequal to Tmms, so a track without a format is checked just as
    // for Tvl.
    if (format != PlaylistFormat::Tmms && !url && !EndsAsMp3(track.path)) {
        losses.append(TrackLoss::NotMp3);
    }
    return losses;
}

QString TrackLossText(TrackLoss loss, const Track& track)
{
    switch (loss) {
    case TrackLoss::NameOutsideCodePage:
        // Encoding the name and decoding it again yields the very text the game will show,
        // substitutions included.
        return QCoreApplication::translate(
                   "tvx::TrackLosses",
                   "The game's code page cannot hold a character of the name; the game shows \"%1\".")
            .arg(DecodeGameText(EncodeGameText(SavedName(track))));
    case TrackLoss::PathOutsideCodePage:
        return QCoreApplication::translate(
            "tvx::TrackLosses",
            "The game's code page cannot hold a character of the path, so the game cannot open the file where "
            "it is; put it into the game's music folder.");
    case TrackLoss::WindowsName:
        // The problem is looked up again from the path, so this case suits only a track
        // TrackLosses gave WindowsName; otherwise the sentence would begin at the semicolon.
        return WindowsPathProblem(track.path) +
            QCoreApplication::translate("tvx::TrackLosses", "; put it into the game's music folder.");
    case TrackLoss::NotMp3: {
        const QString played = ShortenedPath(track.path).toString() + QLatin1String(".mp3");
        return QCoreApplication::translate(
                   "tvx::TrackLosses",
                   "Not an MP3 file: a player-script playlist (.tvl) drops the extension and the player plays "
                   "\"%1\" in its place.")
            .arg(played);
    }
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new loss has no text.
    return {};
}

QString TrackLossesText(const Track& track, std::optional<PlaylistFormat> format)
{
    QStringList reasons;
    for (const TrackLoss loss : TrackLosses(track, format)) {
        reasons.append(TrackLossText(loss, track));
    }
    return reasons.join(QLatin1Char('\n'));
}

QList<LostTrack> LossReport(const TrackVector& tracks, PlaylistFormat format)
{
    QList<LostTrack> report;
    for (qsizetype row = 0; row < tracks.size(); ++row) {
        const Track& track = tracks[row];
        QList<TrackLoss> losses = TrackLosses(track, format);
        if (losses.isEmpty()) {
            continue;
        }
        const QString saved = SavedName(track);
        // row counts from 0. The closest name is filled in even when only the path is at fault,
        // and LossReportText then finds it equal to the saved name.
        report.append(LostTrack{row, std::move(losses), saved, ClosestGameText(saved)});
    }
    return report;
}

Track WithClosestName(const Track& track)
{
    const QString saved = SavedName(track);
    // Returning the track untouched keeps an unnamed track unnamed when its saved name fits, and
    // lets ClosestNameEdits see that nothing changed.
    if (FitsGameCodePage(saved)) {
        return track;
    }
    return Track{track.path, ClosestGameText(saved)};
}

QList<ClosestNameEdit> ClosestNameEdits(const TrackVector& tracks)
{
    QList<ClosestNameEdit> edits;
    for (qsizetype row = 0; row < tracks.size(); ++row) {
        Track after = WithClosestName(tracks[row]);
        // Only real changes become edits, so a list whose names all fit gives an empty result.
        if (after != tracks[row]) {
            edits.append({row, std::move(after)});
        }
    }
    return edits;
}

QString LossReportText(const QList<LostTrack>& report, const TrackVector& tracks)
{
    // A message box taller than the screen hides its buttons.
    constexpr qsizetype kShown = 12;
    // Without a loaded translation Qt fills in %n but picks no plural form, so the English
    // singular and plural are separate source texts.
    QString text =
        QCoreApplication::translate("tvx::TrackLosses",
                                    report.size() == 1 ? "The game will not get %n track of this playlist as the list "
                                                         "shows it:"
                                                       : "The game will not get %n tracks of this playlist as the list "
                                                         "shows them:",
                                    nullptr, static_cast<int>(report.size()));
    for (qsizetype i = 0; i < report.size() && i < kShown; ++i) {
        const LostTrack& lost = report[i];
        // row indexes the list as it was when reported; if tracks were added, removed or moved
        // since, this would name the wrong one or run past the end.
        const Track& track = tracks[lost.row];
        // Row 0 is shown as "1.". The name goes in last, so a "%1" inside it is not taken for a
        // placeholder.
        text += QStringLiteral("\n\n%1. %2").arg(lost.row + 1).arg(lost.savedName);
        for (const TrackLoss loss : lost.losses) {
            text += QStringLiteral("\n    ") + TrackLossText(loss, track);
        }
        if (lost.closestName != lost.savedName) {
            text += QStringLiteral("\n    ") +
                QCoreApplication::translate("tvx::TrackLosses", "With the closest letters: \"%1\"")
                    .arg(lost.closestName);
        }
    }
    // With 15 tracks reported, 12 are listed and this line says 3 more.
    if (report.size() > kShown) {
        text += QStringLiteral("\n\n") +
            QCoreApplication::translate("tvx::TrackLosses", "...and %n more.", nullptr,
                                        static_cast<int>(report.size() - kShown));
    }
    text += QStringLiteral("\n\n") +
        QCoreApplication::translate(
                "tvx::TrackLosses",
                "The closest letters rename these tracks in the list as well (Undo takes them back); a path keeps its "
                "letters, since it names the file.");
    return text;
}

QString UseClosestLettersChoice()
{
    return QCoreApplication::translate("tvx::TrackLosses", "Use the closest letters the game can show");
}

QString SaveWithQuestionMarksChoice()
{
    return QCoreApplication::translate("tvx::TrackLosses", "Save with \"?\"");
}

qsizetype CountLosingCharacters(const TrackVector& tracks)
{
    qsizetype count = 0;
    for (const Track& track : tracks) {
        // Counts tracks, not characters: one whose name and path both lose some counts once.
        // Windows names and file types play no part here.
        if (!FitsGameCodePage(SavedName(track)) || !FitsGameCodePage(track.path)) {
            ++count;
        }
    }
    return count;
}

}  // namespace tvx
