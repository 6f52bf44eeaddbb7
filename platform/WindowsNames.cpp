// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowsNames.h"

#include "platform/WindowsHeaders.h"

#include <QCoreApplication>
#include <QDir>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <bit>
#include <string>

namespace tvx {

namespace {

constexpr bool IsRefused(QChar c)
{
    switch (c.unicode()) {
    case u'?':
    case u'*':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
    case u':': return true;
    default: return c.unicode() < 0x20;
    }
}

bool IsDeviceName(QStringView name)
{
    // Every device name starts with one of these letters; a name starting with
    // any other ASCII character is none, and most names are asked here.
    if (!name.isEmpty() && name.front().unicode() < 0x80) {
        switch (name.front().unicode() | 0x20) {
        case u'a':
        case u'c':
        case u'l':
        case u'n':
        case u'p': break;
        default: return false;
        }
    }
    // A device's name is at most four characters before its dot or blanks: a
    // name with neither at its fourth and fifth is none (a dot before them
    // leaves three at most).
    const auto ends = [](QChar c) { return c == u'.' || c == u' '; };
    if (name.size() > 4 && !ends(name[3]) && !ends(name[4])) {
        return false;
    }
    // The device is opened whatever follows the first dot, and blanks before it
    // do not count.
    // (A loop: Qt 6.4 takes a view's search for one character through its
    // search for a string.)
    qsizetype dot = 0;
    while (dot < name.size() && name[dot] != u'.') {
        ++dot;
    }
    QStringView base = name.first(dot);
    while (base.endsWith(QLatin1Char(' '))) {
        base.chop(1);
    }
    // Every device name is three letters, or four with a digit; most names are
    // neither, and each component of every path is asked.
    if (base.size() != 3 && base.size() != 4) {
        return false;
    }
    static constexpr std::array kDevices{"CON", "PRN", "AUX", "NUL"};
    for (const char* device : kDevices) {
        if (base.compare(QLatin1StringView(device), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    if (base.size() == 4 && base.last().unicode() >= u'1' && base.last().unicode() <= u'9') {
        const QStringView stem = base.first(3);
        return stem.compare(QLatin1StringView("COM"), Qt::CaseInsensitive) == 0 ||
            stem.compare(QLatin1StringView("LPT"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

QString VisibleCharacter(QChar c)
{
    if (c.unicode() == u'\n') {
        return QCoreApplication::translate("tvx::WindowsNames", "a line break");
    }
    if (c.unicode() == u'?') {
        return QCoreApplication::translate("tvx::WindowsNames",
                                           "\"?\" (which also stands for a character the code page could not hold)");
    }
    if (c.unicode() < 0x20) {
        return QCoreApplication::translate("tvx::WindowsNames", "the control character %1")
            .arg(QStringLiteral("0x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')));
    }
    return QStringLiteral("\"%1\"").arg(c);
}

QString NameProblem(QStringView name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        return {};
    }
    for (const QChar c : name) {
        if (IsRefused(c)) {
            return QCoreApplication::translate("tvx::WindowsNames",
                                               "Windows cannot open a file whose name holds %1: \"%2\"")
                .arg(VisibleCharacter(c), name);
        }
    }
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) {
        return QCoreApplication::translate("tvx::WindowsNames",
                                           "Windows drops the dot or blank at the end of \"%1\" and opens another file")
            .arg(name);
    }
    if (IsDeviceName(name)) {
        return QCoreApplication::translate("tvx::WindowsNames",
                                           "Windows opens the device %1 for the name \"%2\", not a file")
            .arg(name.first(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')))
                     .toString()
                     .trimmed()
                     .toUpper(),
                 name);
    }
    return {};
}

#if defined(__SSE2__)
// True when a character of the text is one IsRefused refuses, eight at a time.
bool HasRefused(const char16_t* data, qsizetype size)
{
    qsizetype i = 0;
    const __m128i controls = _mm_set1_epi16(0x1f);
    const __m128i zero = _mm_setzero_si128();
    const auto is = [](__m128i block, char16_t c) {
        return _mm_cmpeq_epi16(block, _mm_set1_epi16(static_cast<short>(c)));
    };
    for (; i + 8 <= size; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // Below 0x20: nothing left once 0x1F is taken away without wrapping.
        const __m128i refused = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(_mm_subs_epu16(block, controls), zero), is(block, u'?')),
                         _mm_or_si128(is(block, u'*'), is(block, u'"'))),
            _mm_or_si128(_mm_or_si128(is(block, u'<'), is(block, u'>')),
                         _mm_or_si128(is(block, u'|'), is(block, u':'))));
        if (_mm_movemask_epi8(refused) != 0) {
            return true;
        }
    }
    for (; i < size; ++i) {
        if (IsRefused(QChar(data[i]))) {
            return true;
        }
    }
    return false;
}
#endif

}  // namespace

QString WindowsPathProblem(QStringView path)
{
    // The drive's colon is the one a path may hold.
    if (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 0x80) {
        path = path.sliced(2);
    }
    // A part between separators is put to NameProblem, which words the
    // message, only when it ends in a dot or blank or may be a device.
    const auto partProblem = [](QStringView name) {
        if (!name.isEmpty() &&
            (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')) || IsDeviceName(name))) {
            return NameProblem(name);
        }
        return QString();
    };
#if defined(__SSE2__)
    // Most paths hold no refused character: then only the parts are looked
    // at, their separators found eight characters at a time.
    if (!HasRefused(path.utf16(), path.size())) {
        const char16_t* const at = path.utf16();
        const qsizetype length = path.size();
        const __m128i slash = _mm_set1_epi16(u'/');
        const __m128i backslash = _mm_set1_epi16(u'\\');
        qsizetype begin = 0;
        qsizetype i = 0;
        const auto part = [&](qsizetype end) {
            QString problem = partProblem(path.sliced(begin, end - begin));
            begin = end + 1;
            return problem;
        };
        for (; i + 8 <= length; i += 8) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + i));
            auto mask = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(block, slash), _mm_cmpeq_epi16(block, backslash))));
            while (mask != 0) {
                QString problem = part(i + std::countr_zero(mask) / 2);
                if (!problem.isEmpty()) {
                    return problem;
                }
                mask &= mask - 1;
                mask &= mask - 1;
            }
        }
        for (; i < length; ++i) {
            if (at[i] == u'/' || at[i] == u'\\') {
                QString problem = part(i);
                if (!problem.isEmpty()) {
                    return problem;
                }
            }
        }
        return part(length);
    }
#endif
    // One pass over the characters: a component is put to NameProblem, which
    // words the message, only once something in it is at fault, so the first
    // component at fault is still the one named.
    static constexpr std::array<bool, 0x80> kStops = [] {
        std::array<bool, 0x80> stops{};
        for (char16_t c = 0; c < 0x80; ++c) {
            stops[c] = c == u'/' || c == u'\\' || IsRefused(QChar(c));
        }
        return stops;
    }();
    const qsizetype size = path.size();
    const char16_t* const data = path.utf16();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        const char16_t c = i == size ? u'/' : data[i];
        if (c >= 0x80 || !kStops[c]) {
            continue;
        }
        if (c != u'/' && c != u'\\') {
            // Refused: the message names the whole component.
            qsizetype end = i + 1;
            while (end < size && data[end] != u'/' && data[end] != u'\\') {
                ++end;
            }
            return NameProblem(path.sliced(start, end - start));
        }
        QString problem = partProblem(path.sliced(start, i - start));
        if (!problem.isEmpty()) {
            return problem;
        }
        start = i + 1;
    }
    return {};
}

QString SafeWindowsName(QStringView fileName)
{
    QString name;
    name.reserve(fileName.size() + 1);
    for (const QChar c : fileName) {
        name += IsRefused(c) || c == QLatin1Char('/') || c == QLatin1Char('\\') ? QLatin1Char('_') : c;
    }
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) {
        name.chop(1);
    }
    if (name.isEmpty() || IsDeviceName(name)) {
        name.prepend(QLatin1Char('_'));
    }
    return name;
}

QString WindowsShortPath([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_WIN
    const std::wstring wide = QDir::toNativeSeparators(path).toStdWString();
    const DWORD size = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::wstring shortPath(size, L'\0');
    const DWORD written = GetShortPathNameW(wide.c_str(), shortPath.data(), size);
    if (written == 0 || written >= size) {
        return {};
    }
    shortPath.resize(written);
    const QString result = QString::fromStdWString(shortPath);
    // A volume without short names gives the long path back.
    return result == QDir::toNativeSeparators(path) ? QString() : result;
#else
    return {};
#endif
}

}  // namespace tvx
