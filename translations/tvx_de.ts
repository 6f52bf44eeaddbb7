<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tvx::AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Written by Tarvex - %1</source>
        <translation>Geschrieben von Tarvex – %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>Tribes 2 Warrior Name: Tarvex</source>
        <translation>Kriegername in Tribes 2: Tarvex</translation>
    </message>
    <message>
        <source>Registry Code by %1</source>
        <translation>Registry-Code von %1</translation>
    </message>
    <message>
        <source>Source Code available at %1</source>
        <translation>Quellcode erhältlich unter %1</translation>
    </message>
    <message>
        <source>Window Resize Source Code Provided By: %1</source>
        <translation>Code für die Fenstergröße von: %1</translation>
    </message>
    <message>
        <source>Playlists for the MP3 players of Tribes 2. Free software: GNU GPL, version 3 or later.</source>
        <translation>Playlists für die MP3-Player von Tribes 2. Freie Software: GNU GPL, Version 3 oder neuer.</translation>
    </message>
</context>
<context>
    <name>tvx::Cli</name>
    <message>
        <source>tvx-playlist: standard output is not open</source>
        <translation>tvx-playlist: die Standardausgabe ist nicht geöffnet</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>The game's registry entry was not found in %1. Pick the game's folder with the editor's Game folder... command.</source>
        <translation>Der Registry-Eintrag des Spiels wurde nicht gefunden; gesucht in %1. Wähle den Ordner des Spiels mit dem Befehl „Spielordner...“ des Editors.</translation>
    </message>
    <message>
        <source>--format takes tvl or t3u.</source>
        <translation>--format nimmt tvl oder t3u.</translation>
    </message>
    <message>
        <source>%1: OUTPUT must be - or a name ending in .tvl, .t3u, .m3u, .m3u8, .pls or .xspf.</source>
        <translation>%1: AUSGABE muss - sein oder ein Name, der auf .tvl, .t3u, .m3u, .m3u8, .pls oder .xspf endet.</translation>
    </message>
    <message>
        <source>%1: named twice; an input may be given once and never as OUTPUT.</source>
        <translation>%1: zweimal genannt; eine Eingabe darf nur einmal und nie als AUSGABE angegeben werden.</translation>
    </message>
    <message>
        <source>not a device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <source>%1: the name's ending does not match --format.</source>
        <translation>%1: die Endung des Namens passt nicht zu --format.</translation>
    </message>
    <message>
        <source>the name cannot be read or written as given</source>
        <translation>der Name lässt sich nicht so lesen oder schreiben, wie er angegeben ist</translation>
    </message>
    <message>
        <source>Usage: tvx-playlist COMMAND [ARGUMENTS]

Commands:
</source>
        <translation>Aufruf: tvx-playlist BEFEHL [ARGUMENTE]

Befehle:
</translation>
    </message>
    <message>
        <source>  where                  print the game's base folder (game form, then host
                         path), then the Wine prefix it was found in
</source>
        <translation>  where                  den Basisordner des Spiels zeigen (in der Form des
                         Spiels, dann als Pfad dieses Rechners), dann das
                         Wine-Präfix, in dem er gefunden wurde
</translation>
    </message>
    <message>
        <source>  convert [--format tvl|t3u] [--transliterate] INPUT... OUTPUT
                         build a playlist from folders, MP3 files, M3U, M3U8,
                         PLS and XSPF playlists and .tvl/.t3u playlists; OUTPUT
                         must end in .tvl (player script), .t3u (TMMS), or
                         .m3u, .m3u8, .pls or .xspf (exported for other
                         players), any case; an existing OUTPUT is replaced
                         only when it is a playlist of that kind; OUTPUT "-"
                         writes to standard output in the --format given (t3u
                         when none is); no file may be named twice;
                         --transliterate writes the names the game's code
                         page cannot hold in the closest letters it can, not
                         with "?"
</source>
        <translation>  convert [--format tvl|t3u] [--transliterate] EINGABE... AUSGABE
                         eine Playlist aus Ordnern, MP3-Dateien, M3U-, M3U8-,
                         PLS- und XSPF-Playlists und .tvl/.t3u-Playlists bauen;
                         AUSGABE muss auf .tvl (Player-Skript), .t3u (TMMS)
                         oder .m3u, .m3u8, .pls oder .xspf (für andere Player
                         exportiert) enden, in beliebiger Schreibung; eine
                         vorhandene AUSGABE wird nur ersetzt, wenn sie eine
                         Playlist dieser Art ist; AUSGABE "-" schreibt auf die
                         Standardausgabe im angegebenen --format (t3u, wenn
                         keins angegeben ist); keine Datei darf zweimal genannt
                         werden; --transliterate schreibt Namen, die die
                         Codepage des Spiels nicht halten kann, in den
                         nächstliegenden Buchstaben statt mit "?"
</translation>
    </message>
    <message>
        <source>  show FILE              print each track of FILE: its path, a TAB, its name
                         (TAB, CR, LF and backslash within them as \t \r \n \\)
</source>
        <translation>  show DATEI             jeden Titel von DATEI ausgeben: seinen Pfad, ein TAB,
                         seinen Namen (TAB, CR, LF und Backslash darin als
                         \t \r \n \\)
</translation>
    </message>
    <message>
        <source>  check FILE...          read each playlist as the game does and print every
                         entry it loses, plays otherwise than the file spells
                         or will not find; exit 1 when there is one
</source>
        <translation>  check DATEI...         jede Playlist lesen, wie das Spiel sie liest, und jeden
                         Eintrag ausgeben, den es verliert, anders spielt, als
                         die Datei ihn schreibt, oder nicht findet; Status 1,
                         wenn es einen gibt
</translation>
    </message>
    <message>
        <source>
Options:
  --help       show this help
  --version    show the version
  --lang CODE  speak this language (de, fr, en), not the system's
</source>
        <translation>
Optionen:
  --help       diese Hilfe zeigen
  --version    die Version zeigen
  --lang CODE  in dieser Sprache sprechen (de, fr, en), nicht in der des
               Systems
</translation>
    </message>
</context>
<context>
    <name>tvx::DeletePlaylistDialog</name>
    <message>
        <source>Delete PlayList</source>
        <translation>Playlist löschen</translation>
    </message>
    <message>
        <source>Select PlayList To Delete:</source>
        <translation>Zu löschende Playlist wählen:</translation>
    </message>
    <message>
        <source>Tarvex's MP3 PlayLists</source>
        <translation>Playlists von Tarvex' MP3Player</translation>
    </message>
    <message>
        <source>TMMS PlayLists</source>
        <translation>TMMS-Playlists</translation>
    </message>
    <message>
        <source>&amp;Delete PlayList</source>
        <translation>Playlist &amp;löschen</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Tribes 2 was not found: there are no playlists to delete.</source>
        <translation>Tribes 2 wurde nicht gefunden: Es gibt keine Playlists zu löschen.</translation>
    </message>
    <message>
        <source>%1  (name not valid text)</source>
        <translation>%1  (Name ist kein gültiger Text)</translation>
    </message>
    <message>
        <source>The name is not valid text on this system; rename the file to delete it here.</source>
        <translation>Der Name ist auf diesem System kein gültiger Text; benenne die Datei um, um sie hier zu löschen.</translation>
    </message>
    <message>
        <source>But its Tribes 2 music, you can't delete that it would be wrong.</source>
        <translation>Aber das ist die Musik von Tribes 2, die kannst du nicht löschen, das wäre falsch.</translation>
    </message>
    <message>
        <source>not a file of this folder</source>
        <translation>keine Datei dieses Ordners</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it for good?</source>
        <translation>%1 kann nicht in den Papierkorb verschoben werden. Endgültig löschen?</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>%1 and its compiled script moved to the trash</source>
        <translation>%1 und sein kompiliertes Skript in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>%1 moved to the trash</source>
        <translation>%1 in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>%1 and its compiled script deleted</source>
        <translation>%1 und sein kompiliertes Skript gelöscht</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
    </message>
</context>
<context>
    <name>tvx::EditorCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version zeigen.</translation>
    </message>
    <message>
        <source>Show the editor in this language (de, fr, en), not the system's.</source>
        <translation>Den Editor in dieser Sprache zeigen (de, fr, en), nicht in der des Systems.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Playlist editor for the MP3 player scripts of Tribes 2.</source>
        <translation>Playlist-Editor für die MP3-Player-Skripte von Tribes 2.</translation>
    </message>
    <message>
        <source>Playlists (.tvl, .t3u) to load, M3U or PLS playlists to import, MP3 files or folders to add.</source>
        <translation>Zu ladende Playlists (.tvl, .t3u), zu importierende M3U- oder PLS-Playlists, hinzuzufügende MP3-Dateien oder Ordner.</translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation>[Dateien...]</translation>
    </message>
    <message>
        <source>Show Qt's notes about the desktop (sound server, runtime folder).</source>
        <translation>Qts Hinweise zum Desktop zeigen (Soundserver, Laufzeitordner).</translation>
    </message>
    <message>
        <source>Quit once the window has first painted, before files given are read (install checks, timings).</source>
        <translation>Beenden, sobald das Fenster zum ersten Mal gezeichnet ist, bevor angegebene Dateien gelesen werden (Installationsprüfungen, Zeitmessungen).</translation>
    </message>
</context>
<context>
    <name>tvx::FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the name cannot be written as given</source>
        <translation>der Name lässt sich nicht so schreiben, wie er angegeben ist</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>tvx::GameFolderLine</name>
    <message>
        <source>Pick the folder that holds the game's base folder</source>
        <translation>Den Ordner wählen, der den Basisordner des Spiels enthält</translation>
    </message>
    <message>
        <source>Forget the chosen folder and find the game through its registry entry</source>
        <translation>Den gewählten Ordner vergessen und das Spiel über seinen Registry-Eintrag finden</translation>
    </message>
    <message>
        <source>Tribes 2 was not found: looked in %1. Point the editor at it with Game folder...</source>
        <translation>Tribes 2 nicht gefunden: gesucht in %1. Zeige dem Editor das Spiel mit „Spielordner...“</translation>
    </message>
    <message>
        <source>Tribes 2: %1</source>
        <translation>Tribes 2: %1</translation>
    </message>
    <message>
        <source> (the folder you chose)</source>
        <translation> (der Ordner, den du gewählt hast)</translation>
    </message>
    <message>
        <source>, in the Wine prefix %1</source>
        <translation>, im Wine-Präfix %1</translation>
    </message>
    <message>
        <source>Game f&amp;older...</source>
        <translation>Spiel&amp;ordner...</translation>
    </message>
    <message>
        <source>Forget Folder</source>
        <translation>Ordner &amp;vergessen</translation>
    </message>
</context>
<context>
    <name>tvx::GameFolders</name>
    <message>
        <source>The Tribes 2 registry entry is incomplete. This shouldn't be happening.</source>
        <translation>Der Registry-Eintrag von Tribes 2 ist unvollständig. Das sollte nicht passieren.</translation>
    </message>
</context>
<context>
    <name>tvx::GamePlaylist</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the game quits with a fatal error on this playlist (%1)</source>
        <translation>das Spiel bricht bei dieser Playlist mit einem fatalen Fehler ab (%1)</translation>
    </message>
    <message>
        <source>the game has no path for this entry</source>
        <translation>das Spiel hat für diesen Eintrag keinen Pfad</translation>
    </message>
    <message>
        <source>the game stops reading the playlist before this entry (%1)</source>
        <translation>das Spiel hört vor diesem Eintrag auf, die Playlist zu lesen (%1)</translation>
    </message>
    <message>
        <source>the playlist sets no track count (%1), so the game plays none of it</source>
        <translation>die Playlist setzt keine Titelzahl (%1), also spielt das Spiel nichts davon</translation>
    </message>
    <message>
        <source>the game stops reading the playlist before its track count (%1)</source>
        <translation>das Spiel hört vor der Titelzahl auf, die Playlist zu lesen (%1)</translation>
    </message>
    <message>
        <source>the playlist's track count (%1) leaves it out</source>
        <translation>die Titelzahl der Playlist (%1) lässt ihn aus</translation>
    </message>
    <message>
        <source>the game stops reading the playlist before the last value of its path (%1)</source>
        <translation>das Spiel hört vor dem letzten Wert seines Pfads auf, die Playlist zu lesen (%1)</translation>
    </message>
    <message>
        <source>the game stops reading the playlist before its name (%1)</source>
        <translation>das Spiel hört vor seinem Namen auf, die Playlist zu lesen (%1)</translation>
    </message>
    <message>
        <source>the game reads the path as "%1"</source>
        <translation>das Spiel liest den Pfad als „%1“</translation>
    </message>
    <message>
        <source>the game reads the name as "%1", not "%2"</source>
        <translation>das Spiel liest den Namen als „%1“, nicht „%2“</translation>
    </message>
    <message>
        <source>its path is assigned %1 times; the game takes the last</source>
        <translation>sein Pfad wird %1-mal zugewiesen; das Spiel nimmt den letzten</translation>
    </message>
    <message>
        <source>its name is assigned %1 times; the game takes the last</source>
        <translation>sein Name wird %1-mal zugewiesen; das Spiel nimmt den letzten</translation>
    </message>
    <message>
        <source>the game quits on this playlist (%1)</source>
        <translation>das Spiel bricht bei dieser Playlist ab (%1)</translation>
    </message>
    <message>
        <source>the game plays %1 of them as shown</source>
        <translation>das Spiel spielt %1 davon wie gezeigt</translation>
    </message>
</context>
<context>
    <name>tvx::GameScript</name>
    <message>
        <source>a value of %1 characters as written, more than the game's %2</source>
        <translation>ein Wert von %1 Zeichen, wie geschrieben, mehr als die %2 des Spiels</translation>
    </message>
    <message>
        <source>a NUL byte, where the game's script ends</source>
        <translation>ein NUL-Byte, an dem das Skript des Spiels endet</translation>
    </message>
    <message>
        <source>a byte 0xFF, which the game takes for the end of the file</source>
        <translation>ein Byte 0xFF, das das Spiel für das Dateiende hält</translation>
    </message>
    <message>
        <source>a comment of %1 characters</source>
        <translation>ein Kommentar von %1 Zeichen</translation>
    </message>
    <message>
        <source>a string that does not close, of %1 characters</source>
        <translation>eine nicht geschlossene Zeichenkette von %1 Zeichen</translation>
    </message>
    <message>
        <source>a byte %1 inside a string</source>
        <translation>ein Byte %1 in einer Zeichenkette</translation>
    </message>
    <message>
        <source>a string that does not close</source>
        <translation>eine nicht geschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>a string of %1 characters as written, more than the game's %2</source>
        <translation>eine Zeichenkette von %1 Zeichen, wie geschrieben, mehr als die %2 des Spiels</translation>
    </message>
    <message>
        <source>a run of %1 blanks</source>
        <translation>eine Folge von %1 Leerzeichen</translation>
    </message>
    <message>
        <source>a "%1" without a name</source>
        <translation>ein „%1“ ohne Namen</translation>
    </message>
    <message>
        <source>a name of %1 characters</source>
        <translation>ein Name von %1 Zeichen</translation>
    </message>
    <message>
        <source>a number of %1 characters</source>
        <translation>eine Zahl von %1 Zeichen</translation>
    </message>
    <message>
        <source>a stray "%1"</source>
        <translation>ein verirrtes „%1“</translation>
    </message>
    <message>
        <source>a stray byte %1</source>
        <translation>ein verirrtes Byte %1</translation>
    </message>
    <message>
        <source>the file ends inside a statement</source>
        <translation>die Datei endet mitten in einer Anweisung</translation>
    </message>
    <message>
        <source>an index that is neither a string, a number nor a word</source>
        <translation>ein Index, der weder Zeichenkette noch Zahl noch Wort ist</translation>
    </message>
    <message>
        <source>a "]" is missing</source>
        <translation>ein „]“ fehlt</translation>
    </message>
    <message>
        <source>an argument that is no value</source>
        <translation>ein Argument, das kein Wert ist</translation>
    </message>
    <message>
        <source>a ")" is missing</source>
        <translation>ein „)“ fehlt</translation>
    </message>
    <message>
        <source>a word that is neither an assignment nor a call</source>
        <translation>ein Wort, das weder Zuweisung noch Aufruf ist</translation>
    </message>
    <message>
        <source>a ";" is missing</source>
        <translation>ein „;“ fehlt</translation>
    </message>
    <message>
        <source>a statement that is not an assignment</source>
        <translation>eine Anweisung, die keine Zuweisung ist</translation>
    </message>
    <message>
        <source>a "=" is missing</source>
        <translation>ein „=“ fehlt</translation>
    </message>
    <message>
        <source>a value that is neither a string, a number nor a word</source>
        <translation>ein Wert, der weder Zeichenkette noch Zahl noch Wort ist</translation>
    </message>
</context>
<context>
    <name>tvx::GameValues</name>
    <message>
        <source>the path is too long for the game (%1 characters written, at most %2)</source>
        <translation>der Pfad ist zu lang für das Spiel (%1 Zeichen geschrieben, höchstens %2)</translation>
    </message>
    <message>
        <source>the name is too long for the game (%1 characters written, at most %2)</source>
        <translation>der Name ist zu lang für das Spiel (%1 Zeichen geschrieben, höchstens %2)</translation>
    </message>
    <message>
        <source>The game cannot hold a NUL character; the track is saved without it.</source>
        <translation>Das Spiel kann kein NUL-Zeichen halten; der Titel wird ohne es gespeichert.</translation>
    </message>
    <message>
        <source>track %1 (%2): %3</source>
        <translation>Titel %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>tvx::Import</name>
    <message>
        <source>this is not an XSPF playlist</source>
        <translation>das ist keine XSPF-Playlist</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entry was not a track</source>
        <translation><numerusform>%n Eintrag war kein Titel</numerusform><numerusform>%n Einträge waren keine Titel</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries were not tracks</source>
        <translation><numerusform>%n Eintrag war kein Titel</numerusform><numerusform>%n Einträge waren keine Titel</numerusform></translation>
    </message>
</context>
<context>
    <name>tvx::MainWindow</name>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>MP3, M3U, PLS Files:</source>
        <translation>MP3-, M3U-, PLS-Dateien:</translation>
    </message>
    <message>
        <source>Add &amp;Dir</source>
        <translation>Ord&amp;ner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add File</source>
        <translation>Dat&amp;ei hinzufügen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Import &amp;M3U</source>
        <translation>&amp;M3U importieren</translation>
    </message>
    <message>
        <source>Import &amp;PLS</source>
        <translation>&amp;PLS importieren</translation>
    </message>
    <message>
        <source>Playlist Tracks:</source>
        <translation>Titel der Playlist:</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>Datei en&amp;tfernen</translation>
    </message>
    <message>
        <source>&amp;Load PlayList...</source>
        <translation>Playlist l&amp;aden...</translation>
    </message>
    <message>
        <source>&amp;Save Playlist...</source>
        <translation>Playlist &amp;speichern...</translation>
    </message>
    <message>
        <source>Game folder: the folder that holds the game's base folder</source>
        <translation>Spielordner: der Ordner, der den Basisordner des Spiels enthält</translation>
    </message>
    <message>
        <source>holds no base folder of the game; pick the folder that holds base and the game's program</source>
        <translation>enthält keinen Basisordner des Spiels; wähle den Ordner, der base und das Programm des Spiels enthält</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The folder shown below. Type a folder (C:\Dynamix works too) and press Enter.</source>
        <translation>Der unten gezeigte Ordner. Tippe einen Ordner ein (C:\Dynamix geht auch) und drücke die Eingabetaste.</translation>
    </message>
    <message>
        <source>No folder %1</source>
        <translation>Kein Ordner %1</translation>
    </message>
    <message>
        <source>Reading the tracks' lengths...</source>
        <translation>Die Längen der Titel werden gelesen...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the track count, the playing time</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n the game cannot play</source>
        <comment>the track count and time, then the tracks' count</comment>
        <translation><numerusform>%1, %n kann das Spiel nicht abspielen</numerusform><numerusform>%1, %n kann das Spiel nicht abspielen</numerusform></translation>
    </message>
    <message>
        <source>Preview stopped</source>
        <translation>Vorhören angehalten</translation>
    </message>
    <message>
        <source>No file to play for %1</source>
        <translation>Keine Datei zum Abspielen für %1</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Spielt %1</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>No MP3 files to add in %1</source>
        <translation>Keine MP3-Dateien zum Hinzufügen in %1</translation>
    </message>
    <message>
        <source>Add Dir</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>No tracks in %1</source>
        <translation>Keine Titel in %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 wird importiert...</translation>
    </message>
    <message>
        <source>Import cancelled: the list is as it was</source>
        <translation>Import abgebrochen: die Liste ist wie zuvor</translation>
    </message>
    <message>
        <source>Export Playlist</source>
        <translation>Playlist exportieren</translation>
    </message>
    <message>
        <source>Load PlayList</source>
        <translation>Playlist laden</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Playlist speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchtest du sie ersetzen?</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The track list has changes that are not saved. Save them first?</source>
        <translation>Die Titelliste hat Änderungen, die nicht gespeichert sind. Zuerst speichern?</translation>
    </message>
    <message>
        <source>The track list has changes that are not saved to %1. Save them first?</source>
        <translation>Die Titelliste hat Änderungen, die nicht in %1 gespeichert sind. Zuerst speichern?</translation>
    </message>
    <message>
        <source>Drop Files</source>
        <translation>Dateien ablegen</translation>
    </message>
    <message>
        <source>Naming tracks from their tags...</source>
        <translation>Titel werden nach ihren Tags benannt...</translation>
    </message>
    <message>
        <source>Name from Tags</source>
        <translation>Name aus Tags</translation>
    </message>
    <message numerus="yes">
        <source>Named %1 of %n track(s) from their tags before the naming was cancelled. The other tracks kept their names.</source>
        <translation><numerusform>%1 von %n Titel nach seinen Tags benannt, bevor das Benennen abgebrochen wurde. Die anderen Titel behielten ihre Namen.</numerusform><numerusform>%1 von %n Titeln nach ihren Tags benannt, bevor das Benennen abgebrochen wurde. Die anderen Titel behielten ihre Namen.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Named %1 of %n track(s) from their tags.</source>
        <translation><numerusform>%1 von %n Titel nach seinen Tags benannt.</numerusform><numerusform>%1 von %n Titeln nach ihren Tags benannt.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n kept their names: their files could not be found or have no title.</source>
        <translation><numerusform>%n behielt seinen Namen: seine Datei wurde nicht gefunden oder hat keinen Titel.</numerusform><numerusform>%n behielten ihre Namen: ihre Dateien wurden nicht gefunden oder haben keinen Titel.</numerusform></translation>
    </message>
    <message>
        <source>The game's folder is unknown, so there is no music folder to put the tracks into. Point the editor at the game with Game Folder... first.</source>
        <translation>Der Ordner des Spiels ist unbekannt, also gibt es keinen Musikordner für die Titel. Zeige dem Editor zuerst das Spiel mit „Spielordner...“.</translation>
    </message>
    <message>
        <source>No file to put into the music folder: the game finds the files of these tracks already, or they are on no folder of this machine.</source>
        <translation>Keine Datei für den Musikordner: Das Spiel findet die Dateien dieser Titel schon, oder sie liegen in keinem Ordner dieses Rechners.</translation>
    </message>
    <message numerus="yes">
        <source>Put %n file(s) into the game's music folder %1 as symbolic links (the files stay where they are) or as copies?</source>
        <translation><numerusform>%n Datei als symbolische Verknüpfung (die Datei bleibt, wo sie ist) oder als Kopie in den Musikordner des Spiels %1 legen?</numerusform><numerusform>%n Dateien als symbolische Verknüpfungen (die Dateien bleiben, wo sie sind) oder als Kopien in den Musikordner des Spiels %1 legen?</numerusform></translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Verknüpfen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Putting files into the game's music folder...</source>
        <translation>Dateien werden in den Musikordner des Spiels gelegt...</translation>
    </message>
    <message>
        <source>Put into Music Folder</source>
        <translation>In den Musikordner legen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) put into the game's music folder %2; their tracks name them there now. Undo takes the tracks back, but the files stay in the music folder.</source>
        <translation><numerusform>%1 von %n Datei in den Musikordner des Spiels %2 gelegt; ihre Titel verweisen jetzt dorthin. Rückgängig nimmt die Titel zurück, die Dateien bleiben aber im Musikordner.</numerusform><numerusform>%1 von %n Dateien in den Musikordner des Spiels %2 gelegt; ihre Titel verweisen jetzt dorthin. Rückgängig nimmt die Titel zurück, die Dateien bleiben aber im Musikordner.</numerusform></translation>
    </message>
    <message>
        <source>Cancelled: the other tracks are as they were.</source>
        <translation>Abgebrochen: die anderen Titel sind wie zuvor.</translation>
    </message>
    <message>
        <source>These could not be put there:</source>
        <translation>Diese konnten nicht dorthin gelegt werden:</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Name from &amp;Tags</source>
        <translation>Name aus &amp;Tags</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Remove &amp;Duplicates</source>
        <translation>&amp;Doppelte entfernen</translation>
    </message>
    <message>
        <source>Remove Tracks the Game &amp;Cannot Play</source>
        <translation>Titel, die das Spiel nicht &amp;abspielen kann, entfernen</translation>
    </message>
    <message>
        <source>Put Selected Tracks into the Game's &amp;Music Folder...</source>
        <translation>Ausgewählte Titel in den &amp;Musikordner des Spiels legen...</translation>
    </message>
    <message>
        <source>Put Every Track the Game Cannot &amp;Find into Its Music Folder...</source>
        <translation>Alle Titel, die das Spiel nicht &amp;findet, in seinen Musikordner legen...</translation>
    </message>
    <message>
        <source>Sort by T&amp;rack</source>
        <translation>Nach &amp;Titel sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Nach &amp;Namen sortieren</translation>
    </message>
    <message>
        <source>S&amp;huffle</source>
        <translation>Mi&amp;schen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save Playlist &amp;As...</source>
        <translation>Playlist speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Game Folder...</source>
        <translation>Spiel&amp;ordner...</translation>
    </message>
    <message>
        <source>&amp;Forget Game Folder</source>
        <translation>Spielordner &amp;vergessen</translation>
    </message>
    <message>
        <source>&amp;Export Playlist...</source>
        <translation>Playlist &amp;exportieren...</translation>
    </message>
    <message>
        <source>Import M3U</source>
        <translation>M3U importieren</translation>
    </message>
    <message>
        <source>Import M3U8</source>
        <translation>M3U8 importieren</translation>
    </message>
    <message>
        <source>Import PLS</source>
        <translation>PLS importieren</translation>
    </message>
    <message>
        <source>Import XSPF</source>
        <translation>XSPF importieren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Play Preview</source>
        <translation>&amp;Vorhören</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Nach oben</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Persönlicher Ordner</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Game &amp;Base Folder</source>
        <translation>&amp;Basisordner des Spiels</translation>
    </message>
    <message>
        <source>Game Mu&amp;sic Folder</source>
        <translation>Musi&amp;kordner des Spiels</translation>
    </message>
    <message>
        <source>&amp;Location...</source>
        <translation>&amp;Adresse...</translation>
    </message>
    <message>
        <source>Add or Import</source>
        <translation>Hinzufügen oder importieren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>The folder above (Alt+Up)</source>
        <translation>Der übergeordnete Ordner (Alt+Hoch)</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>Dein persönlicher Ordner (Alt+Pos1)</translation>
    </message>
    <message>
        <source>Your music folder</source>
        <translation>Dein Musikordner</translation>
    </message>
    <message>
        <source>The game's base folder</source>
        <translation>Der Basisordner des Spiels</translation>
    </message>
    <message>
        <source>The game's music folder</source>
        <translation>Der Musikordner des Spiels</translation>
    </message>
    <message>
        <source>Play the track from its start, or stop it (Space)</source>
        <translation>Den Titel von Anfang an abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>Stop &amp;Preview</source>
        <translation>Vorhören &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>no longer there; it is taken off the recent playlists</source>
        <translation>nicht mehr vorhanden; sie wird von den zuletzt geöffneten Playlists genommen</translation>
    </message>
    <message>
        <source>Tarvex's MP3 PlayList Editor</source>
        <translation>Tarvex' MP3-Playlist-Editor</translation>
    </message>
    <message>
        <source>%1 Playlist (%2)</source>
        <translation>%1-Playlist (%2)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>L&amp;iste leeren</translation>
    </message>
    <message>
        <source>Delete Pla&amp;yList...</source>
        <translation>Playlist &amp;löschen...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>MP3, M3U, PLS Files</source>
        <translation>MP3-, M3U-, PLS-Dateien</translation>
    </message>
    <message>
        <source>Playlist Tracks</source>
        <translation>Titel der Playlist</translation>
    </message>
    <message numerus="yes">
        <source>%n on a drive the game cannot reach.</source>
        <translation><numerusform>%n auf einem Laufwerk, das das Spiel nicht erreicht.</numerusform><numerusform>%n auf einem Laufwerk, das das Spiel nicht erreicht.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n with a path the game's code page cannot hold, now under the closest letters it can.</source>
        <translation><numerusform>%n mit einem Pfad, den die Codepage des Spiels nicht halten kann, jetzt unter den nächstliegenden Buchstaben, die sie kann.</numerusform><numerusform>%n mit einem Pfad, den die Codepage des Spiels nicht halten kann, jetzt unter den nächstliegenden Buchstaben, die sie kann.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n with a name Windows cannot open, now with "_" for what Windows refuses.</source>
        <translation><numerusform>%n mit einem Namen, den Windows nicht öffnen kann, jetzt mit „_“ für das, was Windows ablehnt.</numerusform><numerusform>%n mit einem Namen, den Windows nicht öffnen kann, jetzt mit „_“ für das, was Windows ablehnt.</numerusform></translation>
    </message>
    <message>
        <source>Name &amp;All Unnamed from Tags</source>
        <translation>&amp;Alle unbenannten aus Tags benennen</translation>
    </message>
    <message>
        <source>Re&amp;move File</source>
        <translation>Datei ent&amp;fernen</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move the selected tracks up (Ctrl+Up)</source>
        <translation>Die ausgewählten Titel nach oben schieben (Strg+Hoch)</translation>
    </message>
    <message>
        <source>Move the selected tracks down (Ctrl+Down)</source>
        <translation>Die ausgewählten Titel nach unten schieben (Strg+Runter)</translation>
    </message>
    <message>
        <source>Every MP3 file of the folder; with Shift, of its subfolders too</source>
        <translation>Jede MP3-Datei des Ordners; mit Umschalt auch die seiner Unterordner</translation>
    </message>
    <message>
        <source>Filter tracks (Ctrl+F)</source>
        <translation>Titel filtern (Strg+F)</translation>
    </message>
    <message>
        <source>Filter tracks</source>
        <translation>Titel filtern</translation>
    </message>
    <message>
        <source>Shows only the tracks whose path or name holds the text; Escape shows all again</source>
        <translation>Zeigt nur die Titel, deren Pfad oder Name den Text enthält; Escape zeigt wieder alle</translation>
    </message>
    <message numerus="yes">
        <source>%n shown of %1</source>
        <comment>the tracks the filter shows, of all tracks</comment>
        <translation><numerusform>%n gezeigt von %1</numerusform><numerusform>%n gezeigt von %1</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 holds no MP3 files of its own, but its subfolders hold %n. Add them?</source>
        <translation><numerusform>%1 enthält selbst keine MP3-Dateien, aber seine Unterordner enthalten %n. Hinzufügen?</numerusform><numerusform>%1 enthält selbst keine MP3-Dateien, aber seine Unterordner enthalten %n. Hinzufügen?</numerusform></translation>
    </message>
    <message>
        <source>Looking for MP3 files in %1...</source>
        <translation>MP3-Dateien in %1 werden gesucht...</translation>
    </message>
    <message>
        <source>Adding cancelled: the list is as it was</source>
        <translation>Hinzufügen abgebrochen: die Liste ist wie zuvor</translation>
    </message>
    <message>
        <source>&amp;Delete PlayList...</source>
        <translation>Playlist &amp;löschen...</translation>
    </message>
    <message>
        <source>Add Dir with S&amp;ubfolders</source>
        <translation>Ordner mit Unterordnern &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Filter Tracks...</source>
        <translation>Tite&amp;l filtern...</translation>
    </message>
    <message>
        <source>artist</source>
        <comment>sorted by</comment>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>title</source>
        <comment>sorted by</comment>
        <translation>Songtitel</translation>
    </message>
    <message>
        <source>album</source>
        <comment>sorted by</comment>
        <translation>Album</translation>
    </message>
    <message>
        <source>length</source>
        <comment>sorted by</comment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Tarvex's PlayList (*.tvl)</source>
        <translation>Tarvex-Playlist (*.tvl)</translation>
    </message>
    <message>
        <source>TMMS PlayList (*.t3u)</source>
        <translation>TMMS-Playlist (*.t3u)</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>%1 wird exportiert...</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written</source>
        <translation>Export abgebrochen: nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Load cancelled: the list is as it was</source>
        <translation>Laden abgebrochen: die Liste ist wie zuvor</translation>
    </message>
</context>
<context>
    <name>tvx::OutputTargets</name>
    <message>
        <source>not a playlist of this kind; it is left as it is</source>
        <translation>keine Playlist dieser Art; sie bleibt, wie sie ist</translation>
    </message>
</context>
<context>
    <name>tvx::PlaylistDocument</name>
    <message>
        <source>A new playlist</source>
        <translation>Eine neue Playlist</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Neue Playlist</translation>
    </message>
    <message>
        <source>not a playlist</source>
        <translation>keine Playlist</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Playlist öffnen</translation>
    </message>
    <message>
        <source>Loaded %1 from %2</source>
        <translation>%1 aus %2 geladen</translation>
    </message>
    <message>
        <source>holds no tracks</source>
        <translation>enthält keine Titel</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Imported %1 from %2 into a new playlist</source>
        <translation>%1 aus %2 in eine neue Playlist importiert</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message>
        <source>the name is one of another player's playlist; use Export Playlist for it</source>
        <translation>der Name ist der einer Playlist eines anderen Players; nimm dafür „Playlist exportieren“</translation>
    </message>
    <message>
        <source>The playlist has no file yet: save it with a name.</source>
        <translation>Die Playlist hat noch keine Datei: speichere sie unter einem Namen.</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Move Track</source>
        <translation>Titel verschieben</translation>
    </message>
    <message>
        <source>Rename Track</source>
        <translation>Titel umbenennen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>List cleared</source>
        <translation>Liste geleert</translation>
    </message>
    <message>
        <source>No track stands in the list twice</source>
        <translation>Kein Titel steht doppelt in der Liste</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Doppelte entfernen</translation>
    </message>
    <message>
        <source>The game can play every track</source>
        <translation>Das Spiel kann jeden Titel abspielen</translation>
    </message>
    <message>
        <source>Remove Unplayable Tracks</source>
        <translation>Nicht abspielbare Titel entfernen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s)</source>
        <translation><numerusform>%n Titel</numerusform><numerusform>%n Titel</numerusform></translation>
    </message>
    <message>
        <source>No tracks in %1</source>
        <translation>Keine Titel in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added</source>
        <translation><numerusform>%n Titel hinzugefügt</numerusform><numerusform>%n Titel hinzugefügt</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added from %1</source>
        <translation><numerusform>%n Titel aus %1 hinzugefügt</numerusform><numerusform>%n Titel aus %1 hinzugefügt</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) removed</source>
        <translation><numerusform>%n Titel entfernt</numerusform><numerusform>%n Titel entfernt</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) removed</source>
        <translation><numerusform>%n doppelter Titel entfernt</numerusform><numerusform>%n doppelte Titel entfernt</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) the game cannot play removed</source>
        <translation><numerusform>%n Titel entfernt, den das Spiel nicht abspielen kann</numerusform><numerusform>%n Titel entfernt, die das Spiel nicht abspielen kann</numerusform></translation>
    </message>
    <message>
        <source>Already sorted by track</source>
        <translation>Schon nach Titel sortiert</translation>
    </message>
    <message>
        <source>Already sorted by name</source>
        <translation>Schon nach Namen sortiert</translation>
    </message>
    <message>
        <source>Sort by Track</source>
        <translation>Nach Titel sortieren</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Namen sortieren</translation>
    </message>
    <message>
        <source>Sorted by track</source>
        <translation>Nach Titel sortiert</translation>
    </message>
    <message>
        <source>Sorted by name</source>
        <translation>Nach Namen sortiert</translation>
    </message>
    <message>
        <source>Sorted by track, last first</source>
        <translation>Nach Titel sortiert, letzter zuerst</translation>
    </message>
    <message>
        <source>Sorted by name, last first</source>
        <translation>Nach Namen sortiert, letzter zuerst</translation>
    </message>
    <message numerus="yes">
        <source>Shuffled %n track(s)</source>
        <translation><numerusform>%n Titel gemischt</numerusform><numerusform>%n Titel gemischt</numerusform></translation>
    </message>
    <message>
        <source>Use the Closest Letters</source>
        <translation>Nächstliegende Buchstaben nehmen</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) named in the closest letters the game can show</source>
        <translation><numerusform>%n Titel in den nächstliegenden Buchstaben benannt, die das Spiel zeigen kann</numerusform><numerusform>%n Titel in den nächstliegenden Buchstaben benannt, die das Spiel zeigen kann</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>; %n link(s) to a folder already added skipped</source>
        <translation><numerusform>; %n Verknüpfung auf einen schon hinzugefügten Ordner übersprungen</numerusform><numerusform>; %n Verknüpfungen auf schon hinzugefügte Ordner übersprungen</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>; %n unreadable folder(s) skipped (%1)</source>
        <translation><numerusform>; %n unlesbarer Ordner übersprungen (%1)</numerusform><numerusform>; %n unlesbare Ordner übersprungen (%1)</numerusform></translation>
    </message>
    <message>
        <source>No MP3 files to add in %1 or its subfolders</source>
        <translation>Keine MP3-Dateien zum Hinzufügen in %1 oder seinen Unterordnern</translation>
    </message>
    <message>
        <source>Add Dir with Subfolders</source>
        <translation>Ordner mit Unterordnern hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n folder(s)</source>
        <comment>the tracks added, then the folders' count</comment>
        <translation><numerusform>%1 aus %n Ordner</numerusform><numerusform>%1 aus %n Ordnern</numerusform></translation>
    </message>
    <message>
        <source>Already sorted by %1</source>
        <translation>Schon nach %1 sortiert</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Nach %1 sortieren</translation>
    </message>
    <message>
        <source>Sorted by %1</source>
        <translation>Nach %1 sortiert</translation>
    </message>
    <message>
        <source>Sorted by %1, last first</source>
        <translation>Nach %1 sortiert, letzter zuerst</translation>
    </message>
</context>
<context>
    <name>tvx::PlaylistFiles</name>
    <message>
        <source>You must create a playlist before you can save it.</source>
        <translation>Du musst eine Playlist erstellen, bevor du sie speichern kannst.</translation>
    </message>
    <message>
        <source>not a playlist</source>
        <translation>keine Playlist</translation>
    </message>
</context>
<context>
    <name>tvx::QtDialogBackend</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <comment>the work, the items done, all items</comment>
        <translation>%1
%2 von %3</translation>
    </message>
</context>
<context>
    <name>tvx::Settings</name>
    <message>
        <source>%1; the settings were not read</source>
        <translation>%1; die Einstellungen wurden nicht gelesen</translation>
    </message>
    <message>
        <source>not a regular file; the settings were not read</source>
        <translation>keine gewöhnliche Datei; die Einstellungen wurden nicht gelesen</translation>
    </message>
    <message>
        <source>too large for a settings file; the settings were not read</source>
        <translation>zu groß für eine Einstellungsdatei; die Einstellungen wurden nicht gelesen</translation>
    </message>
</context>
<context>
    <name>tvx::Startup</name>
    <message>
        <source>the game's base folder does not exist</source>
        <translation>der Basisordner des Spiels existiert nicht</translation>
    </message>
    <message>
        <source>the chosen game folder no longer holds the game's base folder; the game is looked for as without it</source>
        <translation>der gewählte Spielordner enthält den Basisordner des Spiels nicht mehr; das Spiel wird gesucht, als gäbe es ihn nicht</translation>
    </message>
    <message>
        <source>not a regular file; the registry was not read</source>
        <translation>keine gewöhnliche Datei; die Registry wurde nicht gelesen</translation>
    </message>
    <message>
        <source>the Windows registry</source>
        <translation>der Windows-Registry</translation>
    </message>
    <message>
        <source>no Wine prefix: none at $WINEPREFIX, ~/.wine, or where Lutris, Bottles, PlayOnLinux or Steam keep theirs</source>
        <translation>keinem Wine-Präfix: keins unter $WINEPREFIX, ~/.wine oder dort, wo Lutris, Bottles, PlayOnLinux oder Steam ihre ablegen</translation>
    </message>
    <message>
        <source>the registry of the Wine prefix %1</source>
        <translation>der Registry des Wine-Präfixes %1</translation>
    </message>
    <message>
        <source>the registry of the Wine prefixes %1</source>
        <translation>den Registrys der Wine-Präfixe %1</translation>
    </message>
</context>
<context>
    <name>tvx::TagNames</name>
    <message>
        <source>Tags cannot be read: %1: %2</source>
        <translation>Tags können nicht gelesen werden: %1: %2</translation>
    </message>
</context>
<context>
    <name>tvx::TextStreams</name>
    <message>
        <source>read past the end of the file</source>
        <translation>über das Dateiende hinaus gelesen</translation>
    </message>
    <message>
        <source>a line is longer than 64 KiB: this is no playlist</source>
        <translation>eine Zeile ist länger als 64 KiB: das ist keine Playlist</translation>
    </message>
    <message>
        <source>the file is larger than the largest playlist can be</source>
        <translation>die Datei ist größer, als die größte Playlist sein kann</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>tvx::Track</name>
    <message>
        <source>A playlist holds at most 32767 tracks.</source>
        <translation>Eine Playlist hält höchstens 32767 Titel.</translation>
    </message>
</context>
<context>
    <name>tvx::TrackFiles</name>
    <message>
        <source>The game plays files of this machine only, not the web link %1.</source>
        <translation>Das Spiel spielt nur Dateien dieses Rechners ab, nicht den Weblink %1.</translation>
    </message>
    <message>
        <source>The file cannot be found on this machine: the game's folder is unknown.</source>
        <translation>Die Datei lässt sich auf diesem Rechner nicht finden: der Ordner des Spiels ist unbekannt.</translation>
    </message>
    <message>
        <source>No drive of the game's Wine prefix reaches %1, so the game cannot play it; copy it into the game's music folder.</source>
        <translation>Kein Laufwerk des Wine-Präfixes des Spiels erreicht %1, also kann das Spiel ihn nicht abspielen; kopiere ihn in den Musikordner des Spiels.</translation>
    </message>
    <message>
        <source>The file cannot be found where the game will look: %1</source>
        <translation>Die Datei ist nicht dort, wo das Spiel suchen wird: %1</translation>
    </message>
    <message>
        <source>%1 is not an MP3 file: the player script adds ".mp3" to the path and plays %2 instead</source>
        <translation>%1 ist keine MP3-Datei: das Player-Skript hängt „.mp3“ an den Pfad und spielt stattdessen %2</translation>
    </message>
</context>
<context>
    <name>tvx::TrackList</name>
    <message>
        <source>Track</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Name im Spiel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Songtitel</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
</context>
<context>
    <name>tvx::TrackListPresentation</name>
    <message>
        <source>The name is derived from the file name when the playlist is saved.</source>
        <translation>Der Name wird beim Speichern der Playlist aus dem Dateinamen abgeleitet.</translation>
    </message>
    <message>
        <source>The name is stored in the playlist.</source>
        <translation>Der Name ist in der Playlist gespeichert.</translation>
    </message>
    <message>
        <source>Warning: the game cannot play this track. %1 %2</source>
        <translation>Warnung: Das Spiel kann diesen Titel nicht abspielen. %1 %2</translation>
    </message>
    <message>
        <source>In the file as saved, %1.</source>
        <translation>In der gespeicherten Datei: %1.</translation>
    </message>
</context>
<context>
    <name>tvx::TrackLosses</name>
    <message>
        <source>The game's code page cannot hold a character of the name; the game shows "%1".</source>
        <translation>Die Codepage des Spiels kann ein Zeichen des Namens nicht halten; das Spiel zeigt „%1“.</translation>
    </message>
    <message>
        <source>The game's code page cannot hold a character of the path, so the game cannot open the file where it is; put it into the game's music folder.</source>
        <translation>Die Codepage des Spiels kann ein Zeichen des Pfads nicht halten, also kann das Spiel die Datei dort nicht öffnen; lege sie in den Musikordner des Spiels.</translation>
    </message>
    <message>
        <source>; put it into the game's music folder.</source>
        <translation>; lege sie in den Musikordner des Spiels.</translation>
    </message>
    <message>
        <source>Not an MP3 file: a player-script playlist (.tvl) drops the extension and the player plays "%1" in its place.</source>
        <translation>Keine MP3-Datei: eine Player-Skript-Playlist (.tvl) lässt die Endung weg, und der Player spielt an ihrer Stelle „%1“.</translation>
    </message>
    <message>
        <source>With the closest letters: "%1"</source>
        <translation>Mit den nächstliegenden Buchstaben: „%1“</translation>
    </message>
    <message>
        <source>The closest letters rename these tracks in the list as well (Undo takes them back); a path keeps its letters, since it names the file.</source>
        <translation>Die nächstliegenden Buchstaben benennen diese Titel auch in der Liste um (Rückgängig nimmt das zurück); ein Pfad behält seine Buchstaben, da er die Datei benennt.</translation>
    </message>
    <message>
        <source>Use the closest letters the game can show</source>
        <translation>Die nächstliegenden Buchstaben nehmen, die das Spiel zeigen kann</translation>
    </message>
    <message>
        <source>Save with "?"</source>
        <translation>Mit „?“ speichern</translation>
    </message>
</context>
<context>
    <name>tvx::TrackPreview</name>
    <message>
        <source>Preview needs an audio output, and this system has none.</source>
        <translation>Vorhören braucht eine Audioausgabe, und dieses System hat keine.</translation>
    </message>
    <message>
        <source>Preview needs Qt Multimedia, which this build of the editor does without.</source>
        <translation>Vorhören braucht Qt Multimedia, ohne das dieser Build des Editors auskommt.</translation>
    </message>
</context>
<context>
    <name>tvx::WindowsNames</name>
    <message>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>"?" (which also stands for a character the code page could not hold)</source>
        <translation>„?“ (das auch für ein Zeichen steht, das die Codepage nicht halten konnte)</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>das Steuerzeichen %1</translation>
    </message>
    <message>
        <source>Windows cannot open a file whose name holds %1: "%2"</source>
        <translation>Windows kann keine Datei öffnen, deren Name %1 enthält: „%2“</translation>
    </message>
    <message>
        <source>Windows drops the dot or blank at the end of "%1" and opens another file</source>
        <translation>Windows lässt den Punkt oder das Leerzeichen am Ende von „%1“ weg und öffnet eine andere Datei</translation>
    </message>
    <message>
        <source>Windows opens the device %1 for the name "%2", not a file</source>
        <translation>Windows öffnet für den Namen „%2“ das Gerät %1, keine Datei</translation>
    </message>
</context>
</TS>