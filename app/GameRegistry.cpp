// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameRegistry.h"

#include "platform/CodePage.h"

namespace tvx::GameRegistry {

namespace {
// Lets 16-bit text callers use the 8-bit registry functions: key paths and value names are encoded
// going in, text is decoded coming out.
std::string ToCodePage(const QString& text)
{
    return EncodeGameText(text).toStdString();
}
}  // namespace

bool RegKeyExists(regapi::Key root, const QString& keyPath)
{
    return RegKeyExistsA(root, ToCodePage(keyPath));
}

QVariant RegQueryValue(regapi::Key root, const QString& keyPath, const QString& valueName)
{
    const AnsiValue value = RegQueryValueA(root, ToCodePage(keyPath), ToCodePage(valueName));
    if (value.isNumber) {
        return QVariant(static_cast<int>(value.number));
    }
    // A missing key, a failed read and an empty value all end here as empty text.
    return QVariant(DecodeGameText(QByteArrayView(value.text.data(), static_cast<qsizetype>(value.text.size()))));
}

}  // namespace tvx::GameRegistry
