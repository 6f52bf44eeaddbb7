// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WineRegistryFile.h"

#include "platform/HexDigit.h"
#include "platform/RegularFile.h"

namespace tvx {

namespace {

// Upper-cases ASCII and Latin-1 letters by taking 0x20 away. 0xF7 is the division sign, not a
// letter, and 0xFF has its capital outside Latin-1, so both stay; so does everything beyond.
char16_t FoldCase(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return static_cast<char16_t>(c - 0x20);
    }
    return c;
}

void AppendCodePoint(std::u16string& out, char32_t cp)
{
    // Above the 16-bit range a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, which
    // gives 0xD83D and 0xDE00.
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

// One UTF-8 character of raw text; a byte that starts no valid sequence stands
// for itself.
char32_t TakeUtf8(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra = 0;
    char32_t cp = lead;
    // 0xC0, 0xC1 and all from 0xF5 up never begin valid UTF-8, so they keep extra at 0 and stand
    // for themselves. For C3 A9 the lead leaves 3, and 3 << 6 with 0x29 makes 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07U;
    }
    // Checked before the loop below, which reads up to pos + extra without a bound of its own.
    if (extra == 0 || pos + extra >= text.size()) {
        ++pos;
        return lead;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0U) != 0x80U) {
            // Only the lead is used up; the bytes after it are decoded afresh by the next call.
            ++pos;
            return lead;
        }
        cp = (cp << 6U) | (next & 0x3FU);
    }
    pos += extra + 1;
    return cp;
}

// A quoted text from just after its opening quote to the terminator, decoding
// Wine's escapes. Gives false when the terminator is missing.
bool ParseString(std::string_view line, std::size_t& pos, char terminator, std::u16string& out)
{
    // Each turn moves pos on by at least one, so the loop ends. On failure out keeps what was
    // decoded so far, and the caller has to drop it.
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == terminator) {
            ++pos;
            return true;
        }
        if (c != '\\') {
            AppendCodePoint(out, TakeUtf8(line, pos));
            continue;
        }
        ++pos;
        if (pos >= line.size()) {
            return false;
        }
        const char e = line[pos++];
        switch (e) {
        case 'a': out.push_back(u'\a'); break;
        case 'b': out.push_back(u'\b'); break;
        case 't': out.push_back(u'\t'); break;
        case 'n': out.push_back(u'\n'); break;
        case 'v': out.push_back(u'\v'); break;
        case 'f': out.push_back(u'\f'); break;
        case 'r': out.push_back(u'\r'); break;
        case 'e': out.push_back(u'\x1b'); break;
        case 'x': {
            unsigned value = 0;
            int digits = 0;
            // Four digits at most, so the value fits one UTF-16 unit and a fifth is ordinary text:
            // \x00e9a gives U+00E9 and then "a".
            while (digits < 4 && pos < line.size() && HexDigit(line[pos]) >= 0) {
                value = value * 16 + static_cast<unsigned>(HexDigit(line[pos++]));
                ++digits;
            }
            if (digits == 0) {
                out.push_back(u'x');
            } else {
                out.push_back(static_cast<char16_t>(value));
            }
            break;
        }
        default:
            // Up to three octal digits: \101 is 1 * 64 + 0 * 8 + 1 = 65, the letter A. The
            // largest, \777, is 511 and still fits.
            if (e >= '0' && e <= '7') {
                auto value = static_cast<unsigned>(e - '0');
                int digits = 1;
                while (digits < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7') {
                    value = value * 8 + static_cast<unsigned>(line[pos++] - '0');
                    ++digits;
                }
                out.push_back(static_cast<char16_t>(value));
            } else {
                // Back onto the escaped character, which may be the lead of a longer UTF-8
                // sequence. An escaped backslash, quote or "]" comes through here as itself,
                // without ending the text.
                --pos;
                AppendCodePoint(out, TakeUtf8(line, pos));
            }
        }
    }
    return false;
}

// Low byte first, the order in which Windows keeps registry text: "A" becomes 41 00.
void AppendUtf16(std::vector<unsigned char>& data, std::u16string_view text)
{
    for (char16_t unit : text) {
        data.push_back(static_cast<unsigned char>(unit & 0xFFU));
        data.push_back(static_cast<unsigned char>(unit >> 8U));
    }
}

// Reads bytes of one or two digits parted by commas, with blanks allowed around them. Empty text
// is valid and gives no bytes, and a comma at the end is accepted: "1,0a," gives 01 0a. "123"
// fails, as no comma follows 12. Bytes read before a failure stay in data.
bool ParseHexBytes(std::string_view text, std::vector<unsigned char>& data)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
            ++pos;
        }
        if (pos >= text.size()) {
            break;
        }
        const int high = HexDigit(text[pos]);
        if (high < 0) {
            return false;
        }
        int value = high;
        ++pos;
        if (pos < text.size() && HexDigit(text[pos]) >= 0) {
            value = value * 16 + HexDigit(text[pos]);
            ++pos;
        }
        data.push_back(static_cast<unsigned char>(value));
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
            ++pos;
        }
        if (pos < text.size()) {
            if (text[pos] != ',') {
                return false;
            }
            ++pos;
        }
    }
    return true;
}

// One to eight hex digits, as in "dword:0000001f" and "hex(7):".
std::optional<std::uint32_t> HexNumber(std::string_view digits)
{
    // Eight digits fill the 32 bits exactly; a ninth would overflow the number.
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    for (const char c : digits) {
        if (HexDigit(c) < 0) {
            return std::nullopt;
        }
        number = number * 16 + static_cast<std::uint32_t>(HexDigit(c));
    }
    return number;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of the text, so a text shorter than the prefix merely compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// "=" and what follows it: the type and the data of one value.
bool ParseData(std::string_view rest, WineRegistryValue& value)
{
    // The text forms only set the type and leave pos just after the opening quote, for the shared
    // ParseString call at the end; the dword and hex forms fill the data and return at once. The
    // types 1, 3 and 4 are Windows' REG_SZ, REG_BINARY and REG_DWORD.
    std::size_t pos = 0;
    if (StartsWith(rest, "\"")) {
        value.type = 1;
        pos = 1;
    } else if (StartsWith(rest, "str:\"")) {
        value.type = 1;
        pos = 5;
    } else if (StartsWith(rest, "str(")) {
        const std::size_t close = rest.find("):\"");
        const auto type = close == std::string_view::npos ? std::nullopt : HexNumber(rest.substr(4, close - 4));
        if (!type) {
            return false;
        }
        value.type = *type;
        // Past the three characters of the found mark: in str(2):" the mark is at 5, the type is
        // the "2" at 4, and the text starts at 8.
        pos = close + 3;
    } else if (StartsWith(rest, "dword:")) {
        const auto number = HexNumber(rest.substr(6));
        if (!number) {
            return false;
        }
        value.type = 4;
        // Little-endian, as Windows keeps a DWORD: dword:0000001f becomes 1f 00 00 00.
        for (unsigned shift = 0; shift < 32; shift += 8) {
            value.data.push_back(static_cast<unsigned char>((*number >> shift) & 0xFFU));
        }
        return true;
    } else if (StartsWith(rest, "hex:")) {
        value.type = 3;
        return ParseHexBytes(rest.substr(4), value.data);
    } else if (StartsWith(rest, "hex(")) {
        const std::size_t close = rest.find("):");
        const auto type = close == std::string_view::npos ? std::nullopt : HexNumber(rest.substr(4, close - 4));
        if (!type) {
            return false;
        }
        value.type = *type;
        return ParseHexBytes(rest.substr(close + 2), value.data);
    } else {
        return false;
    }
    std::u16string text;
    if (!ParseString(rest, pos, '"', text)) {
        return false;
    }
    // The file leaves out the closing null, but the data counts it: "ab" takes six bytes, an empty
    // text two.
    text.push_back(u'\0');
    AppendUtf16(value.data, text);
    return true;
}

// Blanks go only from the front, where wrapped lines are indented; at the end just one carriage
// return is dropped.
std::string_view TrimLine(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

std::u16string NormalizePath(std::u16string_view path)
{
    std::u16string out;
    for (char16_t c : path) {
        if (c == u'\\' && (out.empty() || out.back() == u'\\')) {
            continue;
        }
        out.push_back(c);
    }
    while (!out.empty() && out.back() == u'\\') {
        out.pop_back();
    }
    return out;
}

}  // namespace

bool RegistryNamesEqual(std::u16string_view a, std::u16string_view b)
{
    // Folding maps one unit to one unit, so names of different lengths cannot be equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

// Splits the text into lines, checks the header, then gives each value line to the key last
// opened. Only a missing or different header fails the whole parse; a line that cannot be read is
// skipped. The lines are views into the text, but keys and values hold their own copies, so the
// result may outlive it.
std::optional<WineRegistryFile> WineRegistryFile::Parse(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // When the text ends in a line break, start equals the size on the last turn and no empty line
    // is added.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size()) {
                lines.push_back(text.substr(start));
            }
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.empty()) {
        return std::nullopt;
    }
    std::string_view header = lines.front();
    if (!header.empty() && header.back() == '\r') {
        header.remove_suffix(1);
    }
    if (header != "WINE REGISTRY Version 2") {
        return std::nullopt;
    }

    WineRegistryFile file;
    // Points at the key pushed last, or is null while there is none to take values.
    WineRegistryKey* current = nullptr;
    std::string joined;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = TrimLine(lines[i]);
        // A long hex value wraps: the line ends in ",\" and goes on in the next.
        if (line.size() >= 2 && line.substr(line.size() - 2) == ",\\") {
            joined.assign(line.substr(0, line.size() - 1));
            while (i + 1 < lines.size()) {
                const std::string_view next = TrimLine(lines[++i]);
                if (next.size() >= 2 && next.substr(next.size() - 2) == ",\\") {
                    joined.append(next.substr(0, next.size() - 1));
                    continue;
                }
                joined.append(next);
                break;
            }
            line = joined;
        }
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '#') {
            if (line == "#arch=win64") {
                file.win64_ = true;
            } else if (line == "#arch=win32") {
                file.win64_ = false;
            }
            continue;
        }
        if (line.front() == '[') {
            std::size_t pos = 1;
            std::u16string path;
            // Cleared first, so the values under a key line that cannot be read are dropped, not
            // added to the key before it.
            current = nullptr;
            // Whatever follows the closing "]" is ignored. A key listed twice gets two entries,
            // which ValuesOf brings together.
            if (ParseString(line, pos, ']', path)) {
                file.keys_.push_back(WineRegistryKey{NormalizePath(path), {}});
                current = &file.keys_.back();
            }
            continue;
        }
        if (current == nullptr) {
            continue;
        }
        WineRegistryValue value;
        std::size_t pos = 0;
        if (line.front() == '@') {
            // "@" is the key's default value; its name stays empty.
            pos = 1;
        } else if (line.front() == '"') {
            pos = 1;
            if (!ParseString(line, pos, '"', value.name)) {
                continue;
            }
        } else {
            continue;
        }
        if (pos >= line.size() || line[pos] != '=') {
            continue;
        }
        // A failed ParseData may leave value half filled, so it is kept only on success.
        if (ParseData(line.substr(pos + 1), value)) {
            current->values.push_back(std::move(value));
        }
    }
    return file;
}

std::optional<WineRegistryFile> WineRegistryFile::Load(const std::string& fileName)
{
    // Only a regular file of a size a prefix's registry can have: a FIFO would
    // block the read (and the program's start with it), a device never end.
    constexpr std::int64_t kMaxSize = std::int64_t{256} * 1024 * 1024;
    std::string content;
    if (ReadRegularFile(fileName, kMaxSize, content) != ReadFailure::None) {
        return std::nullopt;
    }
    return Parse(content);
}

// A key also counts as present when only a subkey of it is listed: Software\Wine is found through
// Software\Wine\Drives.
bool WineRegistryFile::HasKey(std::u16string_view path) const
{
    const std::u16string wanted = NormalizePath(path);
    // The empty path is the root, which is there even in a file without keys.
    if (wanted.empty()) {
        return true;
    }
    for (const WineRegistryKey& key : keys_) {
        if (key.path.size() < wanted.size()) {
            continue;
        }
        // The match must end at a whole component, so Software\Wine is not found in
        // Software\WineX. The size check above keeps the index in range.
        const bool prefix = key.path.size() == wanted.size() || key.path[wanted.size()] == u'\\';
        if (prefix && RegistryNamesEqual(std::u16string_view(key.path).substr(0, wanted.size()), wanted)) {
            return true;
        }
    }
    return false;
}

// Takes the values of this very key, not of its subkeys, in file order and with repeated names
// kept; an unknown key gives an empty list. The pointers lead into this object's keys, so they
// must not be used after it is gone.
std::vector<const WineRegistryValue*> WineRegistryFile::ValuesOf(std::u16string_view path) const
{
    const std::u16string wanted = NormalizePath(path);
    std::vector<const WineRegistryValue*> values;
    for (const WineRegistryKey& key : keys_) {
        if (RegistryNamesEqual(key.path, wanted)) {
            for (const WineRegistryValue& value : key.values) {
                values.push_back(&value);
            }
        }
    }
    return values;
}

}  // namespace tvx
