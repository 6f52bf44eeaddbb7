// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlists/Export.h"

#include "platform/CodePage.h"

#include <QFile>
#include <QUrl>
#include <QXmlStreamWriter>

namespace tvx {

namespace {

// A line break inside a value would end the entry early in the line formats.
QString OneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Whole seconds, -1 when unknown, as M3U and PLS give lengths.
qint64 Seconds(const std::optional<qint64>& lengthMs)
{
    return lengthMs ? (*lengthMs + 500) / 1000 : -1;
}

QString M3uText(const QList<ExportEntry>& entries)
{
    QString text = QStringLiteral("#EXTM3U\r\n");
    for (const ExportEntry& entry : entries) {
        text += QStringLiteral("#EXTINF:%1,").arg(Seconds(entry.lengthMs)) + OneLine(entry.title) +
            QLatin1String("\r\n") + OneLine(entry.location) + QLatin1String("\r\n");
    }
    return text;
}

QString PlsText(const QList<ExportEntry>& entries)
{
    QString text = QStringLiteral("[playlist]\r\n");
    for (qsizetype k = 1; k <= entries.size(); ++k) {
        const ExportEntry& entry = entries[k - 1];
        text += QStringLiteral("File%1=").arg(k) + OneLine(entry.location) + QLatin1String("\r\n");
        text += QStringLiteral("Title%1=").arg(k) + OneLine(entry.title) + QLatin1String("\r\n");
        text += QStringLiteral("Length%1=%2\r\n").arg(k).arg(Seconds(entry.lengthMs));
    }
    text += QStringLiteral("NumberOfEntries=%1\r\nVersion=2\r\n").arg(entries.size());
    return text;
}

// A web link as it is, a file as a file URI ("C:" is a drive, not a scheme).
QString LocationUri(const QString& location)
{
    const QUrl url(location);
    const QUrl uri = url.scheme().size() > 1 ? url : QUrl::fromLocalFile(location);
    return QString::fromLatin1(uri.toEncoded());
}

// Text as an element's content. A reader turns a CR of the text into a line feed,
// so it goes as a character reference.
void WriteTextElement(QXmlStreamWriter& xml, const QString& name, const QString& text)
{
    xml.writeStartElement(name);
    const QStringList pieces = text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            xml.writeEntityReference(QStringLiteral("#13"));
        }
        xml.writeCharacters(pieces[i]);
    }
    xml.writeEndElement();
}

QByteArray XspfText(const QList<ExportEntry>& entries)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(QStringLiteral("http://xspf.org/ns/0/"));
    xml.writeStartElement(QStringLiteral("playlist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    xml.writeStartElement(QStringLiteral("trackList"));
    for (const ExportEntry& entry : entries) {
        xml.writeStartElement(QStringLiteral("track"));
        xml.writeTextElement(QStringLiteral("location"), LocationUri(entry.location));
        WriteTextElement(xml, QStringLiteral("title"), entry.title);
        if (entry.lengthMs) {
            xml.writeTextElement(QStringLiteral("duration"), QString::number(*entry.lengthMs));
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

// An M3U holds the bytes its players open files by: on Windows the ANSI code
// page (the game's), elsewhere the file system's own bytes, UTF-8 where the
// locale is; a Linux player would not find "Motörhead" by its Windows-1252 byte.
QByteArray M3uBytes(const QString& text)
{
#ifdef Q_OS_WIN
    return EncodeGameText(text);
#else
    return QFile::encodeName(text);
#endif
}

}  // namespace

bool M3uHolds(QStringView text)
{
#ifdef Q_OS_WIN
    return FitsGameCodePage(text);
#else
    return QFile::decodeName(QFile::encodeName(text.toString())) == text;
#endif
}

QByteArray ExportText(FileKind kind, const QList<ExportEntry>& entries)
{
    switch (kind) {
    case FileKind::M3U: return M3uBytes(M3uText(entries));
    case FileKind::M3U8: return M3uText(entries).toUtf8();
    case FileKind::PLS: return PlsText(entries).toUtf8();
    case FileKind::XSPF: return XspfText(entries);
    default: return {};
    }
}

void WriteExport(const FileSystem& fileSystem, const QString& fileName, FileKind kind,
                 const QList<ExportEntry>& entries)
{
    const auto writer = fileSystem.CreateTextFile(HostPath(fileName), true);
    writer->Write(QByteArrayView(ExportText(kind, entries)));
    writer->Close();
}

}  // namespace tvx
