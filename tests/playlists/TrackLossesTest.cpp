// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/TrackLosses.h"

#include "platform/Transliteration.h"
#include "playlists/GameValues.h"
#include "playlists/PlaylistFiles.h"
#include "tests/GameOracleCheck.h"
#include "tests/TestSupport.h"

namespace tvx {
namespace {

using test::ReadBytes;

// Tests what a track loses when saved for the game: characters outside the code page, path
// characters Windows forbids, and files that are not MP3. The checks go from one track to the text
// that marks it, then to the report on a list and to names rewritten in the closest letters. The
// last test writes such names to files and compares what the game would show. Some expectations
// depend on HasFullTransliteration, because this Japanese text has closest letters only with it.
const QString kJapanese = QStringLiteral("\u591c\u306b\u99c6\u3051\u308b");

TEST(TrackLosses, EachReasonOfATrack)
{
    using L = TrackLoss;
    struct Case {
        const char* name;
        Track track;
        // Without a format a track is judged without a target file; a .flac then counts as a loss,
        // as it does for TVL.
        std::optional<PlaylistFormat> format;
        // Compared in order: name, path, Windows name, then file type.
        QList<TrackLoss> losses;
    };
    const Case cases[] = {
        {"fine", {QStringLiteral("/MP3/Mot\u00f6rhead/Ace.mp3"), QStringLiteral("Mot\u00f6rhead")}, std::nullopt, {}},
        {"name",
         {QStringLiteral("/MP3/a.mp3"), QStringLiteral("YOASOBI - ") + kJapanese},
         PlaylistFormat::Tmms,
         {L::NameOutsideCodePage}},
        {"path of an unnamed track",
         {QStringLiteral("/MP3/01 - ") + kJapanese + QStringLiteral(".mp3"), kUnnamedMarker},
         PlaylistFormat::Tvl,
         {L::NameOutsideCodePage, L::PathOutsideCodePage}},
        {"path only",
         {QStringLiteral("/MP3/") + kJapanese + QStringLiteral("/a.mp3"), kUnnamedMarker},
         PlaylistFormat::Tvl,
         {L::PathOutsideCodePage}},
        {"windows name", {QStringLiteral("/MP3/What?.mp3"), kUnnamedMarker}, PlaylistFormat::Tmms, {L::WindowsName}},
        {"ogg in tvl", {QStringLiteral("/MP3/song.ogg"), kUnnamedMarker}, PlaylistFormat::Tvl, {L::NotMp3}},
        {"ogg in t3u", {QStringLiteral("/MP3/song.ogg"), kUnnamedMarker}, PlaylistFormat::Tmms, {}},
        {"flac marked", {QStringLiteral("/MP3/song.flac"), kUnnamedMarker}, std::nullopt, {L::NotMp3}},
        {"MP3 in capitals", {QStringLiteral("/MP3/SONG.MP3"), kUnnamedMarker}, PlaylistFormat::Tvl, {}},
        {"web link", {QStringLiteral("http://radio.example/live?x=1"), kUnnamedMarker}, std::nullopt, {}},
        // The first "://" decides, not the first colon.
        {"web link after a colon", {QStringLiteral("a:b://radio.example/x.mp3"), kUnnamedMarker}, std::nullopt, {}},
        {"drive and two slashes", {QStringLiteral("C://MP3/x:y.mp3"), kUnnamedMarker}, std::nullopt, {L::WindowsName}},
        {"two at once",
         {QStringLiteral("/MP3/c|x.ogg"), kUnnamedMarker},
         PlaylistFormat::Tvl,
         {L::WindowsName, L::NotMp3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrackLosses(c.track, c.format), c.losses);
        for (const TrackLoss loss : c.losses) {
            EXPECT_FALSE(TrackLossText(loss, c.track).isEmpty());
        }
    }
}

TEST(TrackLosses, TheMarkNamesTheReason)
{
    // Gives the mark's text for a track, which is empty when the game can read it.
    const auto mark = [](const char* path, const QString& name) {
        return GameReadProblem(Track{QString::fromUtf8(path), name});
    };
    EXPECT_TRUE(mark("/a/x.mp3", kJapanese).contains(QLatin1String("of the name")));
    EXPECT_TRUE(mark("/a/\xe5\xa4\x9c.mp3", QStringLiteral("x")).contains(QLatin1String("of the path")));
    EXPECT_TRUE(mark("/a/c*x.mp3", QStringLiteral("x")).contains(QLatin1String("\"*\"")));
    // For another file type the text names the path with .mp3 in place of the extension.
    EXPECT_TRUE(mark("/a/song.ogg", QStringLiteral("x")).contains(QLatin1String("/a/song.mp3")));
    EXPECT_TRUE(mark("/a/song.mp3", QStringLiteral("x")).isEmpty());
}

TEST(TrackLosses, ReportListsWhatASaveLosesWithTheClosestNames)
{
    const TrackVector tracks{
        {QStringLiteral("/MP3/Ace.mp3"), QStringLiteral("Mot\u00f6rhead - Ace")},
        {QStringLiteral("/MP3/y.mp3"), QStringLiteral("YOASOBI - ") + kJapanese},
        {QStringLiteral("/MP3/song.ogg"), kUnnamedMarker},
    };
    const QList<LostTrack> tvl = LossReport(tracks, PlaylistFormat::Tvl);
    // Stops the test here if the size is wrong, since the lines below index the list.
    ASSERT_EQ(tvl.size(), 2);
    // Rows count from 0 in the full list, so the first track, which loses nothing, still takes up
    // row 0.
    EXPECT_EQ(tvl[0].row, 1);
    EXPECT_EQ(tvl[0].savedName, tracks[1].name);
    // With full transliteration the closest name must differ; without it the Japanese part stays
    // and both names are equal.
    EXPECT_EQ(tvl[0].closestName != tvl[0].savedName, HasFullTransliteration());
    EXPECT_TRUE(tvl[0].closestName.startsWith(QLatin1String("YOASOBI - ")));
    EXPECT_EQ(tvl[1].row, 2);
    EXPECT_EQ(tvl[1].closestName, QStringLiteral("song"));
    // A .t3u can hold the .ogg file, so just the Japanese name is left to report.
    EXPECT_EQ(LossReport(tracks, PlaylistFormat::Tmms).size(), 1);
    // Counts tracks, not characters: the one Japanese name has five characters outside the code
    // page but adds 1.
    EXPECT_EQ(CountLosingCharacters(tracks), 1);
}

TEST(TrackLosses, ClosestNameKeepsThePathAndNamesTheUnnamed)
{
    const Track unnamed{QStringLiteral("/MP3/01 - ") + kJapanese + QStringLiteral(".mp3"), kUnnamedMarker};
    const Track closest = WithClosestName(unnamed);
    // The path has to stay as it is, or the track would no longer point at its file.
    EXPECT_EQ(closest.path, unnamed.path);
    EXPECT_NE(closest.name, kUnnamedMarker);
    EXPECT_TRUE(closest.name.startsWith(QLatin1String("01 - ")));
    const Track accented{QStringLiteral("/MP3/x.mp3"), QStringLiteral("Mot\u00f6rhead")};
    // The code page has this accented letter, so the name needs no replacement.
    EXPECT_EQ(WithClosestName(accented), accented);
}

// A library of Latin, accented and Japanese names saved in both formats after
// the closest letters were chosen: the game shows each name as chosen.
TEST(TrackLosses, TheGameShowsTheChosenNames)
{
    TrackVector library{
        {QStringLiteral("/MP3/Alpha.mp3"), QStringLiteral("Alpha Song")},
        {QStringLiteral("/MP3/Ace.mp3"), QStringLiteral("Mot\u00f6rhead - Ace of Spades")},
        {QStringLiteral("/MP3/Okami.mp3"), QStringLiteral("\u014ckami")},
    };
    // Without ICU only accents come off: other scripts have no closest letters.
    if (HasFullTransliteration()) {
        library.append({QStringLiteral("/MP3/y.mp3"), QStringLiteral("YOASOBI - ") + kJapanese});
        library.append({QStringLiteral("/MP3/Privet.mp3"), QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442")});
    }
    TrackVector chosen;
    QStringList names;
    for (const Track& track : library) {
        chosen.append(WithClosestName(track));
        names.append(chosen.last().name);
    }
    EXPECT_EQ(names[1], library[1].name);
    // This accented O is missing from the code page, so it loses its accent, while the name above
    // keeps its own.
    EXPECT_EQ(names[2], QStringLiteral("Okami"));
    // Index 4 exists only if the two extra tracks were appended, so this condition must match the
    // one above.
    if (HasFullTransliteration()) {
        EXPECT_EQ(names[4], QStringLiteral("Privet"));
    }
    QTemporaryDir dir;
    const FileSystem fs;
    // WritePlaylist picks the format by the name, so the two extensions cover both.
    for (const char* file : {"chosen.tvl", "chosen.t3u"}) {
        SCOPED_TRACE(file);
        const QString path = dir.filePath(QLatin1String(file));
        WritePlaylist(fs, path, chosen);
        // An empty result means that the game shows the expected names.
        EXPECT_EQ(test::GameShowsOtherNames(ReadBytes(path), names), QString());
        // Written as they were, the names reach the game with "?".
        WritePlaylist(fs, path, library);
        // Fails to match even without full transliteration, because the library then still holds
        // the O that the code page lacks.
        EXPECT_NE(test::GameShowsOtherNames(ReadBytes(path), names), QString());
    }
}

}  // namespace
}  // namespace tvx
