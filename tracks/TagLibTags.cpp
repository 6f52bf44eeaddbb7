// SPDX-License-Identifier: GPL-3.0-or-later
// The one source that uses TagLib. On Linux it is a module of its own, loaded
// the first time a tag is read (TagNames.cpp): neither program starts with
// TagLib, and the command line's show and check never load it.
#include "tracks/TagLibTags.h"

#include "tracks/TagNames.h"

#include <QFile>

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tfilestream.h>

#include <algorithm>

namespace {
QString FromTag(const TagLib::String& text)
{
    return QString::fromStdString(text.to8Bit(true)).trimmed();
}

// A file stream that ends once the reads have taken kTagReadLimit bytes: TagLib
// looks for tags through the whole of a file that holds no MPEG frames, which on
// a large file of something else costs a full read.
class BoundedStream : public TagLib::FileStream {
public:
    using TagLib::FileStream::FileStream;

    TagLib::ByteVector readBlock(unsigned long length) override
    {
        if (taken_ >= tvx::kTagReadLimit) {
            return {};
        }
        const unsigned long allowed = std::min<unsigned long>(length, tvx::kTagReadLimit - taken_);
        TagLib::ByteVector block = TagLib::FileStream::readBlock(allowed);
        taken_ += block.size();
        return block;
    }

private:
    unsigned long taken_ = 0;
};
}  // namespace

extern "C" Q_DECL_EXPORT void tvx_read_tags(const QString* hostFile, tvx::TagInfo* info)
{
#ifdef Q_OS_WIN
    BoundedStream stream(reinterpret_cast<const wchar_t*>(hostFile->utf16()), true);
#else
    const QByteArray name = QFile::encodeName(*hostFile);
    BoundedStream stream(name.constData(), true);
#endif
    if (!stream.isOpen()) {
        return;
    }
    const TagLib::FileRef file(&stream, true, TagLib::AudioProperties::Average);
    if (file.isNull()) {
        return;
    }
    // A file without MPEG frames has properties too, of no length: no time then.
    if (file.audioProperties() != nullptr && file.audioProperties()->lengthInMilliseconds() > 0) {
        info->seconds = file.audioProperties()->lengthInSeconds();
        info->milliseconds = file.audioProperties()->lengthInMilliseconds();
    }
    if (file.tag() == nullptr) {
        return;
    }
    const QString title = FromTag(file.tag()->title());
    const QString artist = FromTag(file.tag()->artist());
    info->artist = artist;
    info->title = title;
    info->album = FromTag(file.tag()->album());
    if (!title.isEmpty()) {
        info->name = artist.isEmpty() ? title : artist + QStringLiteral(" - ") + title;
    }
}
