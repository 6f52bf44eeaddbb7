// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Transliteration.h"

#include "platform/CodePage.h"

#ifdef TVX_HAVE_ICU
#include <unicode/utrans.h>
#endif

#include <mutex>

namespace tvx {

namespace {

// One code point (one or two UTF-16 units) starting at i.
qsizetype CodePointLength(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

#ifdef TVX_HAVE_ICU
// Opening the transliterator parses its rules (milliseconds), so there is one for
// the program; ICU's transliterators are not safe to share between threads.
class Transliterator {
public:
    Transliterator()
    {
        static constexpr char16_t kId[] = u"Any-Latin; Latin-ASCII";
        UErrorCode status = U_ZERO_ERROR;
        handle_ = utrans_openU(reinterpret_cast<const UChar*>(kId), -1, UTRANS_FORWARD, nullptr, 0, nullptr, &status);
        if (U_FAILURE(status)) {
            handle_ = nullptr;
        }
    }
    ~Transliterator()
    {
        if (handle_ != nullptr) {
            utrans_close(handle_);
        }
    }
    Transliterator(const Transliterator&) = delete;
    Transliterator& operator=(const Transliterator&) = delete;

    QString Apply(QStringView run)
    {
        if (handle_ == nullptr) {
            return run.toString();
        }
        const std::lock_guard lock(mutex_);
        // Latin forms are longer than what they stand for; grow until they fit.
        for (qsizetype room = run.size() * 4 + 16;; room *= 2) {
            QString buffer(room, Qt::Uninitialized);
            std::copy(run.begin(), run.end(), buffer.begin());
            auto length = static_cast<int32_t>(run.size());
            auto limit = length;
            UErrorCode status = U_ZERO_ERROR;
            utrans_transUChars(handle_, reinterpret_cast<UChar*>(buffer.data()), &length,
                               static_cast<int32_t>(buffer.size()), 0, &limit, &status);
            if (status == U_BUFFER_OVERFLOW_ERROR && room < run.size() * 64) {
                continue;
            }
            if (U_FAILURE(status)) {
                return run.toString();
            }
            buffer.truncate(length);
            return buffer;
        }
    }

private:
    UTransliterator* handle_ = nullptr;
    std::mutex mutex_;
};

QString Transliterate(QStringView run)
{
    static Transliterator transliterator;
    return transliterator.Apply(run);
}
#else
// Without ICU: the compatibility decomposition, less the marks it splits off.
QString Transliterate(QStringView run)
{
    const QString decomposed = run.toString().normalized(QString::NormalizationForm_KD);
    QString text;
    text.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            text += c;
        }
    }
    return text;
}
#endif

}  // namespace

QString ClosestGameText(QStringView text)
{
    if (FitsGameCodePage(text)) {
        return text.toString();
    }
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // A run of characters the code page cannot hold goes to the transliterator
        // as one: a reading depends on the characters around it.
        qsizetype end = i;
        while (end < text.size()) {
            const qsizetype length = CodePointLength(text, end);
            if (FitsGameCodePage(text.sliced(end, length))) {
                break;
            }
            end += length;
        }
        if (end > i) {
            result += Transliterate(text.sliced(i, end - i));
            i = end;
        } else {
            const qsizetype length = CodePointLength(text, i);
            result += text.sliced(i, length);
            i += length;
        }
    }
    return result;
}

bool HasFullTransliteration()
{
#ifdef TVX_HAVE_ICU
    return true;
#else
    return false;
#endif
}

}  // namespace tvx
