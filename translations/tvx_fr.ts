<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>tvx::Cli</name>
    <message>
        <source>tvx-playlist: standard output is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tvx::PlaylistDocument</name>
    <message>
        <source>A new playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 from %2 into a new playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tracks in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is one of another player&apos;s playlist; use Export Playlist for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist has no file yet: save it with a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track stands in the list twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game can play every track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Unplayable Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> the game cannot play removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already sorted by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, last first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffled </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
