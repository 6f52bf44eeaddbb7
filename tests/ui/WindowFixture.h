// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/TestSupport.h"
#include "tests/ui/ScriptedDialogs.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <fstream>
#include <memory>

namespace tvx::test {

// Frames of a silent MPEG-1 Layer III stream at 128 kbit/s (about 38 to the
// second), tagged when a title is given.
inline void WriteMp3(const QString& path, const char* artist, const char* title, int frames = 8)
{
    {
        std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
        const std::string frame = std::string("\xFF\xFB\x90\x00", 4) + std::string(413, '\0');
        for (int i = 0; i < frames; ++i) {
            out << frame;
        }
    }
    if (title != nullptr) {
        TagLib::MPEG::File file(QFile::encodeName(path).constData());
        file.ID3v2Tag(true)->setTitle(title);
        file.ID3v2Tag(true)->setArtist(artist);
        ASSERT_TRUE(file.save());
    }
}

// A game installed in a prefix of the test's own: C:\Dynamix\Tribes2\GameData,
// with a music folder and a folder of the user's music at C:\MP3\Rock.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefix.WriteGameKey(R"("path"="C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")");
        base = prefix.driveC() + QStringLiteral("/Dynamix/Tribes2/GameData/base");
        music = base + QStringLiteral("/music");
        rock = prefix.driveC() + QStringLiteral("/MP3/Rock");
        WriteBytes(music + QStringLiteral("/Song.MP3"), "x");
        for (const char* name : {"a.mp3", "d.MP3", "notes.txt"}) {
            WriteBytes(rock + QLatin1Char('/') + QLatin1String(name), "x");
        }
        WriteBytes(rock + QStringLiteral("/b.m3u"), "#EXTINF:1,Title B\r\nE:\\B\\b.mp3\r\n");
        WriteBytes(rock + QStringLiteral("/c.pls"), "[playlist]\nFile1=E:\\C\\c.mp3\n");
        QDir().mkpath(base + QStringLiteral("/mp3"));
    }

    // Makes and loads the window; false when start-up ended the program. Its
    // batches run inside the call that starts them, so each step of a test finds
    // the last one's results (tests of the worker thread turn that off).
    bool Open()
    {
        form = std::make_unique<MainWindow>(dialogs);
        form->batches().setInline(true);
        if (!form->Load()) {
            return false;
        }
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return true;
    }

    template <typename T = QAbstractButton>
    T* Find(const char* name) const
    {
        T* widget = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void Click(const char* name) const { Find(name)->click(); }

    void SelectFile(const char* name) const
    {
        auto* list = Find<QListWidget>("fileList");
        const auto items = list->findItems(QLatin1String(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name;
        list->setCurrentItem(items.first());
    }

    // The names the file list shows, in its order.
    QStringList ListedFiles() const
    {
        QStringList names;
        const auto* list = Find<QListWidget>("fileList");
        for (int row = 0; row < list->count(); ++row) {
            names.append(list->item(row)->text());
        }
        return names;
    }

    QStringList Paths() const
    {
        QStringList paths;
        for (const Track& track : form->tracks().tracks()) {
            paths.append(track.path);
        }
        return paths;
    }

    // The recent playlists and the window's place stay out of the user's settings.
    TempSettings settings;
    TempWinePrefix prefix;
    QString base;
    QString music;
    QString rock;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
};

}  // namespace tvx::test
