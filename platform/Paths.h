// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <utility>

namespace tvx {

// The text of a path of one kind; the kinds do not mix.
template <typename Kind>
class PathText {
public:
    PathText() = default;
    explicit PathText(QString text) : text_(std::move(text)) { }

    const QString& text() const { return text_; }
    QString toString() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }

    friend bool operator==(const Kind& a, const Kind& b) { return a.text() == b.text(); }

private:
    QString text_;
};

// A path as the game names it: a drive letter and backslashes
// ("C:\Dynamix\Tribes2\GameData\base"). It names a file of this machine only
// once turned into a HostPath (platform/GamePaths.h).
class GamePath : public PathText<GamePath> {
public:
    using PathText::PathText;

    // A folder below this one, its tail as platform/GameFolders.h writes them
    // ("\\tvxMP3").
    GamePath operator+(const QString& tail) const { return GamePath(text() + tail); }
};

// A path as this machine's file system takes it, taken literally: on Linux a
// backslash is a character of a name ("AC\DC"), never a separator, so a name
// read from a folder listing and joined to it names that very file.
class HostPath : public PathText<HostPath> {
public:
    using PathText::PathText;

    // The entry of this folder with the given name, as a listing gives it.
    HostPath child(const QString& name) const
    {
        return HostPath(text().endsWith(QLatin1Char('/')) ? text() + name : text() + QLatin1Char('/') + name);
    }
};

}  // namespace tvx
