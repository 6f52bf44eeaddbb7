// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/GameOracleCheck.h"

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "playlists/PlaylistFiles.h"
#include "tests/GameOracle.h"

#include <QFile>

#include <algorithm>

namespace tvx::test {

namespace {

// The names of one format's count variable and of its two numbered arrays, without the entry
// number. They are in mixed case and must be lowered before they are looked up among the oracle's
// variables.
struct Arrays {
    QByteArray count;
    QByteArray paths;
    QByteArray names;
};

const Arrays kTvl{"$tvxTrackCount", "$tvxMusicPaths", "$tvxMusicName"};
const Arrays kTmms{"$TMMS::TotalNumber", "$TMMS::MP3list", "$TMMS::MP3listName"};

// Decides the format from the script's first bytes alone; a blank or a comment ahead of this line
// makes it count as the other format.
bool IsTvl(const QByteArray& script)
{
    return script.startsWith("// #name = Tarvex's MP3Player");
}

// The game's values of the script's tracks: paths and names as stored.
QString GameValues(const QByteArray& script, std::vector<QByteArray>& paths, std::vector<QByteArray>& names)
{
    // The public checks all begin here. An empty result means that paths and names hold one item
    // for each track, in playing order; otherwise the text is the problem, and the two lists must
    // not be used.
    const OracleRead read = ReadAsTheGame(script);
    if (!read.compiles) {
        return QStringLiteral("the game cannot compile it: %1").arg(QString::fromStdString(read.error));
    }
    const Arrays& arrays = IsTvl(script) ? kTvl : kTmms;
    const std::vector<OracleEntry> plays = OraclePlays(read, arrays.count, arrays.paths, arrays.names);
    const std::map<QByteArray, QByteArray> variables = OracleVariables(read);
    paths.clear();
    names.clear();
    for (const OracleEntry& entry : plays) {
        const QByteArray number = QByteArray::number(entry.number);
        // Entries come sorted by number, so comparing each with the next expected position finds
        // the first gap. The name is looked up among the variables, as an entry's empty name could
        // also mean that none was set.
        if (entry.number != static_cast<long long>(paths.size()) + 1 ||
            variables.count(arrays.names.toLower() + number) == 0) {
            return QStringLiteral("the entries are not numbered 1, 2, 3... each with a name");
        }
        paths.push_back(entry.path);
        names.push_back(entry.name);
    }
    // The count must be exactly the decimal text of the number of entries, so a string "03" fails
    // for three. An empty playlist with the count 0 passes.
    const auto count = variables.find(arrays.count.toLower());
    if (count == variables.end() || count->second != QByteArray::number(static_cast<qsizetype>(paths.size())) ||
        variables.size() != 1 + 2 * paths.size() + (IsTvl(script) ? 0 : 1)) {
        return QStringLiteral("the count does not match the %1 entries, or other variables are set").arg(paths.size());
    }
    return {};
}

// Entry counts from 1. The three texts go into a single arg call, so a "%1" inside a track's name
// is shown as it is and not taken for a placeholder.
QString Differs(qsizetype entry, const char* what, const QString& game, const QString& expected)
{
    return QStringLiteral("entry %1: the game's %2 is \"%3\", expected \"%4\"")
        .arg(entry)
        .arg(QLatin1String(what), game, expected);
}

QString WithoutNul(QString text)
{
    return text.remove(QChar(0));
}

}  // namespace

QString GameDisagreesWithEditor(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    const QByteArray script = file.readAll();
    std::vector<QByteArray> paths;
    std::vector<QByteArray> names;
    QString problem = GameValues(script, paths, names);
    if (!problem.isEmpty()) {
        return problem;
    }
    // The editor's reader opens the file by itself, so both sides work from the same file but
    // share no parsed data.
    const TrackVector tracks = ReadPlaylist(FileSystem(), fileName);
    if (static_cast<std::size_t>(tracks.size()) != paths.size()) {
        return QStringLiteral("the editor reads %1 tracks, the game %2").arg(tracks.size()).arg(paths.size());
    }
    for (qsizetype k = 0; k < tracks.size(); ++k) {
        // Both values are compared as decoded text, in the form the editor gives them.
        QString path = DecodeGameText(paths[k]);
        if (IsTvl(script)) {
            // The player script's reading of its own path values.
            if (path.startsWith(QLatin1String("base/music/"))) {
                // Eleven is the length of "base/music/". With the ending added below,
                // "base/music/a" becomes "a.mp3", while "x/y" outside that folder becomes
                // "x/y.mp3".
                path.remove(0, 11);
            }
            path += QLatin1String(".mp3");
        }
        if (path != tracks[k].path) {
            return Differs(k + 1, "path", path, tracks[k].path);
        }
        const QString name = DecodeGameText(names[k]);
        if (name != tracks[k].name) {
            return Differs(k + 1, "name", name, tracks[k].name);
        }
    }
    return {};
}

// Works the other way round from GameDisagreesWithEditor: it derives from each track what the
// format should store and compares that with the game's values.
QString GameDisagreesWithModel(const QByteArray& script, const TrackVector& model)
{
    std::vector<QByteArray> paths;
    std::vector<QByteArray> names;
    QString problem = GameValues(script, paths, names);
    if (!problem.isEmpty()) {
        return problem;
    }
    if (static_cast<std::size_t>(model.size()) != paths.size()) {
        return QStringLiteral("the model holds %1 tracks, the game %2").arg(model.size()).arg(paths.size());
    }
    const bool tvl = IsTvl(script);
    for (qsizetype k = 0; k < model.size(); ++k) {
        // A NUL is left out of the value the format stores.
        const QString& path = model[k].path;
        // Takes off the four characters of ".mp3" without checking that they are that. A shorter
        // path gives an empty text, since chopped must not be asked for more than there is.
        const QString shortened = path.size() < 4 ? QString() : path.chopped(4);
        QString expectedPath = WithoutNul(path);
        // A path with a folder is stored as it is, a bare file name under base/music/: "x/y.mp3"
        // gives "x/y", and "a.mp3" gives "base/music/a". The other format stores the full path
        // with its ending.
        if (tvl) {
            expectedPath =
                WithoutNul(shortened.contains(QLatin1Char('/')) ? shortened : QLatin1String("base/music/") + shortened);
        }
        QString expectedName = WithoutNul(model[k].name);
        // The name "!" stands for the file's own name: "x/Song.mp3" is expected as "Song". Without
        // a slash lastIndexOf gives -1, so mid starts at 0 and takes the whole text.
        if (model[k].name == QLatin1String("!")) {
            expectedName = WithoutNul(shortened.mid(shortened.lastIndexOf(QLatin1Char('/')) + 1));
        }
        // Compared as encoded bytes, with the expected text put through EncodeGameText first;
        // decoding is only for the message.
        if (paths[k] != EncodeGameText(expectedPath)) {
            return Differs(k + 1, "path", DecodeGameText(paths[k]), expectedPath);
        }
        if (names[k] != EncodeGameText(expectedName)) {
            return Differs(k + 1, "name", DecodeGameText(names[k]), expectedName);
        }
    }
    return {};
}

QString GameShowsOtherNames(const QByteArray& script, const QStringList& names)
{
    std::vector<QByteArray> paths;
    std::vector<QByteArray> shown;
    QString problem = GameValues(script, paths, shown);
    if (!problem.isEmpty()) {
        return problem;
    }
    if (static_cast<std::size_t>(names.size()) != shown.size()) {
        return QStringLiteral("%1 names chosen, the game holds %2").arg(names.size()).arg(shown.size());
    }
    for (qsizetype k = 0; k < names.size(); ++k) {
        // Here the stored name is decoded and the chosen one is left as it is, so whatever the
        // encoding changed shows up as a difference. GameDisagreesWithModel encodes its expected
        // name and would not see that.
        if (DecodeGameText(shown[k]) != names[k]) {
            return Differs(k + 1, "name", DecodeGameText(shown[k]), names[k]);
        }
    }
    return {};
}

}  // namespace tvx::test
