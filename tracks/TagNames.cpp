#include "tracks/TagNames.h"

#include <QFile>

#include <taglib/fileref.h>
#include <taglib/tag.h>

namespace tvx {

namespace {
QString FromTag(const TagLib::String& text)
{
    return QString::fromStdString(text.to8Bit(true)).trimmed();
}
}  // namespace

std::optional<QString> NameFromTags(const QString& hostFile)
{
    if (hostFile.isEmpty()) {
        return std::nullopt;
    }
#ifdef Q_OS_WIN
    const TagLib::FileRef file(reinterpret_cast<const wchar_t*>(hostFile.utf16()), false);
#else
    const QByteArray name = QFile::encodeName(hostFile);
    const TagLib::FileRef file(name.constData(), false);
#endif
    if (file.isNull() || file.tag() == nullptr) {
        return std::nullopt;
    }
    const QString title = FromTag(file.tag()->title());
    if (title.isEmpty()) {
        return std::nullopt;
    }
    const QString artist = FromTag(file.tag()->artist());
    return artist.isEmpty() ? title : artist + QStringLiteral(" - ") + title;
}

}  // namespace tvx
