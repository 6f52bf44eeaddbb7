// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileError.h"
#include "playlists/Export.h"
#include "playlists/Import.h"

#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// Whitespace as other players indent a location, chosen by the entry.
QString Padding(qsizetype i)
{
    static const QString paddings[] = {QStringLiteral(" "), QStringLiteral("\n      "), QStringLiteral("\r\n\t\t"),
                                       QStringLiteral("\t \n \r ")};
    return paddings[i % 4];
}

// The tracks' names made into locations of every kind an XSPF holds (file
// URIs, web links, paths relative to the playlist), each indented: read back,
// each is the location, without the whitespace.
void CheckLocations(const tvx::TrackVector& tracks, const QString& file)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">"
                                 "<trackList>");
    QStringList expected;
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const QByteArray encoded = QUrl::toPercentEncoding(tracks[i].name, "/");
        QString location;
        switch (i % 3) {
        case 0: location = QStringLiteral("file:///music/") + QString::fromLatin1(encoded); break;
        case 1: location = QStringLiteral("http://radio.example/") + QString::fromLatin1(encoded); break;
        default: location = QStringLiteral("a%20b.mp3"); break;
        }
        expected.append(i % 3 == 2 ? QStringLiteral("file:///fuzz/a%20b.mp3") : location);
        xml += QStringLiteral("<track>") + Padding(i) + QStringLiteral("<location>") + Padding(i + 1) + location +
            Padding(i + 2) + QStringLiteral("</location></track>");
    }
    xml += QStringLiteral("</trackList></playlist>");
    const tvx::TrackVector read = tvx::ImportXSPF(xml.toUtf8(), file);
    Require(read.size() == expected.size(), "indented locations gave another count of tracks");
    for (qsizetype i = 0; i < read.size(); ++i) {
        Require(read[i].path == expected[i], "an indented location was not read as the location");
    }
}

}  // namespace

// Whatever the bytes: a broken file is refused with its line, and a file that is
// read gives tracks whose locations hold no surrounding whitespace, and whose
// names and files survive being written out as XSPF and read again.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString file = QStringLiteral("/fuzz/list.xspf");
    tvx::TrackVector tracks;
    try {
        tracks = tvx::ImportXSPF(xml, file);
    } catch (const tvx::TrackLimitError&) {
        // An import stops at the entry past the limit, as it reads.
        return 0;
    } catch (const tvx::FileError& error) {
        Require(error.message().startsWith(file + QStringLiteral(": line ")), "a refusal without its line");
        return 0;
    }
    for (const tvx::Track& track : tracks) {
        Require(track.path == track.path.trimmed(), "a location kept the whitespace around it");
    }
    CheckLocations(tracks, file);

    // Out and in again: each name, and each file, named by the name, that the
    // export turns into a file URI.
    QList<tvx::ExportEntry> entries;
    QStringList files;
    for (const tvx::Track& track : tracks) {
        QString name = track.name;
        name.remove(QChar(u'\0'));
        files.append(QStringLiteral("/music/") + name);
        entries.append({files.last(), track.name, std::nullopt});
    }
    const tvx::TrackVector again = tvx::ImportXSPF(tvx::ExportText(tvx::FileKind::XSPF, entries), file);
    Require(again.size() == tracks.size(), "a track was lost when written out and read again");
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        Require(again[i].name == tracks[i].name, "names changed when written out and read again");
        Require(QUrl(again[i].path).toLocalFile() == files[i], "a file changed when written out and read again");
    }
    return 0;
}
