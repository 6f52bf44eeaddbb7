<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>tvx::AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Written by Tarvex - %1</source>
        <translation>Écrit par Tarvex – %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web : %1</translation>
    </message>
    <message>
        <source>Tribes 2 Warrior Name: Tarvex</source>
        <translation>Nom de guerrier dans Tribes 2 : Tarvex</translation>
    </message>
    <message>
        <source>Registry Code by %1</source>
        <translation>Code du registre par %1</translation>
    </message>
    <message>
        <source>Source Code available at %1</source>
        <translation>Code source disponible sur %1</translation>
    </message>
    <message>
        <source>Window Resize Source Code Provided By: %1</source>
        <translation>Code du redimensionnement de fenêtre : %1</translation>
    </message>
    <message>
        <source>Playlists for the MP3 players of Tribes 2. Free software: GNU GPL, version 3 or later.</source>
        <translation>Des listes de lecture pour les lecteurs MP3 de Tribes 2. Logiciel libre : GNU GPL, version 3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>tvx::Cli</name>
    <message>
        <source>tvx-playlist: standard output is not open</source>
        <translation>tvx-playlist : la sortie standard n'est pas ouverte</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>sortie standard : %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>The game's registry entry was not found in %1. Pick the game's folder with the editor's Game folder... command.</source>
        <translation>L'entrée de registre du jeu est introuvable ; cherché dans %1. Choisissez le dossier du jeu avec la commande « Dossier du jeu... » de l'éditeur.</translation>
    </message>
    <message>
        <source>--format takes tvl or t3u.</source>
        <translation>--format prend tvl ou t3u.</translation>
    </message>
    <message>
        <source>%1: OUTPUT must be - or a name ending in .tvl, .t3u, .m3u, .m3u8, .pls or .xspf.</source>
        <translation>%1 : SORTIE doit être - ou un nom finissant par .tvl, .t3u, .m3u, .m3u8, .pls ou .xspf.</translation>
    </message>
    <message>
        <source>%1: named twice; an input may be given once and never as OUTPUT.</source>
        <translation>%1 : nommé deux fois ; une entrée ne peut être donnée qu'une fois, et jamais comme SORTIE.</translation>
    </message>
    <message>
        <source>not a device</source>
        <translation>pas un périphérique</translation>
    </message>
    <message>
        <source>%1: the name's ending does not match --format.</source>
        <translation>%1 : la fin du nom ne correspond pas à --format.</translation>
    </message>
    <message>
        <source>the name cannot be read or written as given</source>
        <translation>le nom ne peut être lu ou écrit tel qu'il est donné</translation>
    </message>
    <message>
        <source>Usage: tvx-playlist COMMAND [ARGUMENTS]

Commands:
</source>
        <translation>Usage : tvx-playlist COMMANDE [ARGUMENTS]

Commandes :
</translation>
    </message>
    <message>
        <source>  where                  print the game's base folder (game form, then host
                         path), then the Wine prefix it was found in
</source>
        <translation>  where                  afficher le dossier base du jeu (sous la forme du jeu,
                         puis comme chemin de cette machine), puis le préfixe
                         Wine où il a été trouvé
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
        <translation>  convert [--format tvl|t3u] [--transliterate] ENTRÉE... SORTIE
                         construire une liste de lecture à partir de dossiers,
                         de fichiers MP3, de listes M3U, M3U8, PLS et XSPF et
                         de listes .tvl/.t3u ; SORTIE doit finir par .tvl
                         (script du lecteur), .t3u (TMMS), ou .m3u, .m3u8,
                         .pls ou .xspf (exportée pour d'autres lecteurs), en
                         majuscules ou minuscules ; une SORTIE existante n'est
                         remplacée que si c'est une liste de ce type ; SORTIE
                         "-" écrit sur la sortie standard au --format donné
                         (t3u sans --format) ; aucun fichier ne peut être
                         nommé deux fois ; --transliterate écrit les noms que
                         la page de code du jeu ne peut contenir avec les
                         lettres les plus proches, et non avec "?"
</translation>
    </message>
    <message>
        <source>  show FILE              print each track of FILE: its path, a TAB, its name
                         (TAB, CR, LF and backslash within them as \t \r \n \\)
</source>
        <translation>  show FICHIER           afficher chaque piste de FICHIER : son chemin, une
                         TAB, son nom (TAB, CR, LF et barre oblique inverse
                         y sont écrits \t \r \n \\)
</translation>
    </message>
    <message>
        <source>  check FILE...          read each playlist as the game does and print every
                         entry it loses, plays otherwise than the file spells
                         or will not find; exit 1 when there is one
</source>
        <translation>  check FICHIER...       lire chaque liste comme le jeu la lit et afficher
                         chaque entrée qu'il perd, lit autrement que le fichier
                         ne l'écrit, ou ne trouvera pas ; code 1 s'il y en a
                         une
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
Options :
  --help       afficher cette aide
  --version    afficher la version
  --lang CODE  parler cette langue (de, fr, en), et non celle du système
</translation>
    </message>
</context>
<context>
    <name>tvx::DeletePlaylistDialog</name>
    <message>
        <source>Delete PlayList</source>
        <translation>Supprimer une liste de lecture</translation>
    </message>
    <message>
        <source>Select PlayList To Delete:</source>
        <translation>Liste de lecture à supprimer :</translation>
    </message>
    <message>
        <source>Tarvex's MP3 PlayLists</source>
        <translation>Listes de lecture de Tarvex's MP3Player</translation>
    </message>
    <message>
        <source>TMMS PlayLists</source>
        <translation>Listes de lecture TMMS</translation>
    </message>
    <message>
        <source>&amp;Delete PlayList</source>
        <translation>&amp;Supprimer la liste</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Tribes 2 was not found: there are no playlists to delete.</source>
        <translation>Tribes 2 est introuvable : il n'y a aucune liste de lecture à supprimer.</translation>
    </message>
    <message>
        <source>%1  (name not valid text)</source>
        <translation>%1  (nom qui n'est pas un texte valide)</translation>
    </message>
    <message>
        <source>The name is not valid text on this system; rename the file to delete it here.</source>
        <translation>Le nom n'est pas un texte valide sur ce système ; renommez le fichier pour le supprimer ici.</translation>
    </message>
    <message>
        <source>But its Tribes 2 music, you can't delete that it would be wrong.</source>
        <translation>Mais c'est la musique de Tribes 2, vous ne pouvez pas la supprimer, ce serait mal.</translation>
    </message>
    <message>
        <source>not a file of this folder</source>
        <translation>pas un fichier de ce dossier</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it for good?</source>
        <translation>%1 ne peut pas être mis à la corbeille. Le supprimer définitivement ?</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Dans %1</translation>
    </message>
    <message>
        <source>%1 and its compiled script moved to the trash</source>
        <translation>%1 et son script compilé mis à la corbeille</translation>
    </message>
    <message>
        <source>%1 moved to the trash</source>
        <translation>%1 mis à la corbeille</translation>
    </message>
    <message>
        <source>%1 and its compiled script deleted</source>
        <translation>%1 et son script compilé supprimés</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 supprimé</translation>
    </message>
</context>
<context>
    <name>tvx::EditorCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Show the editor in this language (de, fr, en), not the system's.</source>
        <translation>Afficher l'éditeur dans cette langue (de, fr, en), et non celle du système.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Playlist editor for the MP3 player scripts of Tribes 2.</source>
        <translation>Éditeur de listes de lecture pour les scripts de lecteur MP3 de Tribes 2.</translation>
    </message>
    <message>
        <source>Playlists (.tvl, .t3u) to load, M3U or PLS playlists to import, MP3 files or folders to add.</source>
        <translation>Listes de lecture (.tvl, .t3u) à charger, listes M3U ou PLS à importer, fichiers MP3 ou dossiers à ajouter.</translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation>[fichiers...]</translation>
    </message>
    <message>
        <source>Show Qt's notes about the desktop (sound server, runtime folder).</source>
        <translation>Afficher les remarques de Qt sur le bureau (serveur de son, dossier d'exécution).</translation>
    </message>
    <message>
        <source>Quit once the window has first painted, before files given are read (install checks, timings).</source>
        <translation>Quitter dès que la fenêtre s'est affichée une première fois, avant la lecture des fichiers donnés (vérifications d'installation, mesures).</translation>
    </message>
</context>
<context>
    <name>tvx::FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the name cannot be written as given</source>
        <translation>le nom ne peut être écrit tel qu'il est donné</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>tvx::GameFolderLine</name>
    <message>
        <source>Pick the folder that holds the game's base folder</source>
        <translation>Choisir le dossier qui contient le dossier base du jeu</translation>
    </message>
    <message>
        <source>Forget the chosen folder and find the game through its registry entry</source>
        <translation>Oublier le dossier choisi et trouver le jeu par son entrée de registre</translation>
    </message>
    <message>
        <source>Tribes 2 was not found: looked in %1. Point the editor at it with Game folder...</source>
        <translation>Tribes 2 introuvable : cherché dans %1. Indiquez-le avec « Dossier du jeu... »</translation>
    </message>
    <message>
        <source>Tribes 2: %1</source>
        <translation>Tribes 2 : %1</translation>
    </message>
    <message>
        <source> (the folder you chose)</source>
        <translation> (le dossier que vous avez choisi)</translation>
    </message>
    <message>
        <source>, in the Wine prefix %1</source>
        <translation>, dans le préfixe Wine %1</translation>
    </message>
    <message>
        <source>Game f&amp;older...</source>
        <translation>Dossier du &amp;jeu...</translation>
    </message>
    <message>
        <source>Forget Folder</source>
        <translation>Ou&amp;blier le dossier</translation>
    </message>
</context>
<context>
    <name>tvx::GameFolders</name>
    <message>
        <source>The Tribes 2 registry entry is incomplete. This shouldn't be happening.</source>
        <translation>L'entrée de registre de Tribes 2 est incomplète. Cela ne devrait pas arriver.</translation>
    </message>
</context>
<context>
    <name>tvx::GamePlaylist</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>the game quits with a fatal error on this playlist (%1)</source>
        <translation>le jeu quitte sur une erreur fatale avec cette liste de lecture (%1)</translation>
    </message>
    <message>
        <source>the game has no path for this entry</source>
        <translation>le jeu n'a pas de chemin pour cette entrée</translation>
    </message>
    <message>
        <source>the game stops reading the playlist before this entry (%1)</source>
        <translation>le jeu cesse de lire la liste de lecture avant cette entrée (%1)</translation>
    </message>
    <message>
        <source>the playlist sets no track count (%1), so the game plays none of it</source>
        <translation>la liste de lecture ne fixe pas de nombre de pistes (%1), le jeu n'en lit donc rien</translation>
    </message>
    <message>
        <source>the game stops reading the playlist before its track count (%1)</source>
        <translation>le jeu cesse de lire la liste de lecture avant son nombre de pistes (%1)</translation>
    </message>
    <message>
        <source>the playlist's track count (%1) leaves it out</source>
        <translation>le nombre de pistes de la liste de lecture (%1) l'omet</translation>
    </message>
    <message>
        <source>the game stops reading the playlist before the last value of its path (%1)</source>
        <translation>le jeu cesse de lire la liste de lecture avant la dernière valeur de son chemin (%1)</translation>
    </message>
    <message>
        <source>the game stops reading the playlist before its name (%1)</source>
        <translation>le jeu cesse de lire la liste de lecture avant son nom (%1)</translation>
    </message>
    <message>
        <source>the game reads the path as "%1"</source>
        <translation>le jeu lit le chemin comme « %1 »</translation>
    </message>
    <message>
        <source>the game reads the name as "%1", not "%2"</source>
        <translation>le jeu lit le nom comme « %1 », et non « %2 »</translation>
    </message>
    <message>
        <source>its path is assigned %1 times; the game takes the last</source>
        <translation>son chemin est attribué %1 fois ; le jeu prend le dernier</translation>
    </message>
    <message>
        <source>its name is assigned %1 times; the game takes the last</source>
        <translation>son nom est attribué %1 fois ; le jeu prend le dernier</translation>
    </message>
    <message>
        <source>the game quits on this playlist (%1)</source>
        <translation>le jeu quitte sur cette liste de lecture (%1)</translation>
    </message>
    <message>
        <source>the game plays %1 of them as shown</source>
        <translation>le jeu n'en lit que %1 comme affiché</translation>
    </message>
</context>
<context>
    <name>tvx::GameScript</name>
    <message>
        <source>a value of %1 characters as written, more than the game's %2</source>
        <translation>une valeur de %1 caractères telle qu'écrite, plus que les %2 du jeu</translation>
    </message>
    <message>
        <source>a NUL byte, where the game's script ends</source>
        <translation>un octet NUL, où le script du jeu s'arrête</translation>
    </message>
    <message>
        <source>a byte 0xFF, which the game takes for the end of the file</source>
        <translation>un octet 0xFF, que le jeu prend pour la fin du fichier</translation>
    </message>
    <message>
        <source>a comment of %1 characters</source>
        <translation>un commentaire de %1 caractères</translation>
    </message>
    <message>
        <source>a string that does not close, of %1 characters</source>
        <translation>une chaîne non fermée de %1 caractères</translation>
    </message>
    <message>
        <source>a byte %1 inside a string</source>
        <translation>un octet %1 dans une chaîne</translation>
    </message>
    <message>
        <source>a string that does not close</source>
        <translation>une chaîne non fermée</translation>
    </message>
    <message>
        <source>a string of %1 characters as written, more than the game's %2</source>
        <translation>une chaîne de %1 caractères telle qu'écrite, plus que les %2 du jeu</translation>
    </message>
    <message>
        <source>a run of %1 blanks</source>
        <translation>une suite de %1 espaces</translation>
    </message>
    <message>
        <source>a "%1" without a name</source>
        <translation>un « %1 » sans nom</translation>
    </message>
    <message>
        <source>a name of %1 characters</source>
        <translation>un nom de %1 caractères</translation>
    </message>
    <message>
        <source>a number of %1 characters</source>
        <translation>un nombre de %1 caractères</translation>
    </message>
    <message>
        <source>a stray "%1"</source>
        <translation>un « %1 » égaré</translation>
    </message>
    <message>
        <source>a stray byte %1</source>
        <translation>un octet égaré %1</translation>
    </message>
    <message>
        <source>the file ends inside a statement</source>
        <translation>le fichier se termine au milieu d'une instruction</translation>
    </message>
    <message>
        <source>an index that is neither a string, a number nor a word</source>
        <translation>un indice qui n'est ni une chaîne, ni un nombre, ni un mot</translation>
    </message>
    <message>
        <source>a "]" is missing</source>
        <translation>il manque un « ] »</translation>
    </message>
    <message>
        <source>an argument that is no value</source>
        <translation>un argument qui n'est pas une valeur</translation>
    </message>
    <message>
        <source>a ")" is missing</source>
        <translation>il manque une « ) »</translation>
    </message>
    <message>
        <source>a word that is neither an assignment nor a call</source>
        <translation>un mot qui n'est ni une affectation ni un appel</translation>
    </message>
    <message>
        <source>a ";" is missing</source>
        <translation>il manque un « ; »</translation>
    </message>
    <message>
        <source>a statement that is not an assignment</source>
        <translation>une instruction qui n'est pas une affectation</translation>
    </message>
    <message>
        <source>a "=" is missing</source>
        <translation>il manque un « = »</translation>
    </message>
    <message>
        <source>a value that is neither a string, a number nor a word</source>
        <translation>une valeur qui n'est ni une chaîne, ni un nombre, ni un mot</translation>
    </message>
</context>
<context>
    <name>tvx::GameValues</name>
    <message>
        <source>the path is too long for the game (%1 characters written, at most %2)</source>
        <translation>le chemin est trop long pour le jeu (%1 caractères écrits, au plus %2)</translation>
    </message>
    <message>
        <source>the name is too long for the game (%1 characters written, at most %2)</source>
        <translation>le nom est trop long pour le jeu (%1 caractères écrits, au plus %2)</translation>
    </message>
    <message>
        <source>The game cannot hold a NUL character; the track is saved without it.</source>
        <translation>Le jeu ne peut pas contenir de caractère NUL ; la piste est enregistrée sans lui.</translation>
    </message>
    <message>
        <source>track %1 (%2): %3</source>
        <translation>piste %1 (%2) : %3</translation>
    </message>
</context>
<context>
    <name>tvx::Import</name>
    <message>
        <source>this is not an XSPF playlist</source>
        <translation>ce n'est pas une liste de lecture XSPF</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entry was not a track</source>
        <translation><numerusform>%n entrée n'était pas une piste</numerusform><numerusform>%n entrées n'étaient pas des pistes</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n entries were not tracks</source>
        <translation><numerusform>%n entrée n'était pas une piste</numerusform><numerusform>%n entrées n'étaient pas des pistes</numerusform></translation>
    </message>
</context>
<context>
    <name>tvx::MainWindow</name>
    <message>
        <source>Directory:</source>
        <translation>Répertoire :</translation>
    </message>
    <message>
        <source>MP3, M3U, PLS Files:</source>
        <translation>Fichiers MP3, M3U, PLS :</translation>
    </message>
    <message>
        <source>Add &amp;Dir</source>
        <translation>Ajouter le do&amp;ssier</translation>
    </message>
    <message>
        <source>&amp;Add File</source>
        <translation>Ajouter le fic&amp;hier</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Import &amp;M3U</source>
        <translation>Importer &amp;M3U</translation>
    </message>
    <message>
        <source>Import &amp;PLS</source>
        <translation>Importer &amp;PLS</translation>
    </message>
    <message>
        <source>Playlist Tracks:</source>
        <translation>Pistes de la liste de lecture :</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>&amp;Retirer le fichier</translation>
    </message>
    <message>
        <source>&amp;Load PlayList...</source>
        <translation>&amp;Charger une liste...</translation>
    </message>
    <message>
        <source>&amp;Save Playlist...</source>
        <translation>&amp;Enregistrer la liste...</translation>
    </message>
    <message>
        <source>Game folder: the folder that holds the game's base folder</source>
        <translation>Dossier du jeu : le dossier qui contient le dossier base du jeu</translation>
    </message>
    <message>
        <source>holds no base folder of the game; pick the folder that holds base and the game's program</source>
        <translation>ne contient pas de dossier base du jeu ; choisissez le dossier qui contient base et le programme du jeu</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>The folder shown below. Type a folder (C:\Dynamix works too) and press Enter.</source>
        <translation>Le dossier affiché ci-dessous. Tapez un dossier (C:\Dynamix fonctionne aussi) et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>No folder %1</source>
        <translation>Pas de dossier %1</translation>
    </message>
    <message>
        <source>Reading the tracks' lengths...</source>
        <translation>Lecture de la durée des pistes...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the track count, the playing time</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n the game cannot play</source>
        <comment>the track count and time, then the tracks' count</comment>
        <translation><numerusform>%1, %n que le jeu ne peut pas lire</numerusform><numerusform>%1, %n que le jeu ne peut pas lire</numerusform></translation>
    </message>
    <message>
        <source>Preview stopped</source>
        <translation>Extrait arrêté</translation>
    </message>
    <message>
        <source>No file to play for %1</source>
        <translation>Aucun fichier à lire pour %1</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter le fichier</translation>
    </message>
    <message>
        <source>No MP3 files to add in %1</source>
        <translation>Aucun fichier MP3 à ajouter dans %1</translation>
    </message>
    <message>
        <source>Add Dir</source>
        <translation>Ajouter le dossier</translation>
    </message>
    <message>
        <source>No tracks in %1</source>
        <translation>Aucune piste dans %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importation de %1...</translation>
    </message>
    <message>
        <source>Import cancelled: the list is as it was</source>
        <translation>Importation annulée : la liste est restée telle quelle</translation>
    </message>
    <message>
        <source>Export Playlist</source>
        <translation>Exporter la liste de lecture</translation>
    </message>
    <message>
        <source>Load PlayList</source>
        <translation>Charger une liste de lecture</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Enregistrer la liste de lecture</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The track list has changes that are not saved. Save them first?</source>
        <translation>La liste des pistes a des modifications non enregistrées. Les enregistrer d'abord ?</translation>
    </message>
    <message>
        <source>The track list has changes that are not saved to %1. Save them first?</source>
        <translation>La liste des pistes a des modifications non enregistrées dans %1. Les enregistrer d'abord ?</translation>
    </message>
    <message>
        <source>Drop Files</source>
        <translation>Déposer des fichiers</translation>
    </message>
    <message>
        <source>Naming tracks from their tags...</source>
        <translation>Nommage des pistes d'après leurs tags...</translation>
    </message>
    <message>
        <source>Name from Tags</source>
        <translation>Nom d'après les tags</translation>
    </message>
    <message numerus="yes">
        <source>Named %1 of %n track(s) from their tags before the naming was cancelled. The other tracks kept their names.</source>
        <translation><numerusform>%1 piste sur %n nommée d'après ses tags avant l'annulation. Les autres pistes ont gardé leur nom.</numerusform><numerusform>%1 pistes sur %n nommées d'après leurs tags avant l'annulation. Les autres pistes ont gardé leur nom.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Named %1 of %n track(s) from their tags.</source>
        <translation><numerusform>%1 piste sur %n nommée d'après ses tags.</numerusform><numerusform>%1 pistes sur %n nommées d'après leurs tags.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n kept their names: their files could not be found or have no title.</source>
        <translation><numerusform>%n a gardé son nom : son fichier est introuvable ou n'a pas de titre.</numerusform><numerusform>%n ont gardé leur nom : leurs fichiers sont introuvables ou n'ont pas de titre.</numerusform></translation>
    </message>
    <message>
        <source>The game's folder is unknown, so there is no music folder to put the tracks into. Point the editor at the game with Game Folder... first.</source>
        <translation>Le dossier du jeu est inconnu, il n'y a donc pas de dossier musique où mettre les pistes. Indiquez d'abord le jeu à l'éditeur avec « Dossier du jeu... ».</translation>
    </message>
    <message>
        <source>No file to put into the music folder: the game finds the files of these tracks already, or they are on no folder of this machine.</source>
        <translation>Aucun fichier à mettre dans le dossier musique : le jeu trouve déjà les fichiers de ces pistes, ou ils ne sont dans aucun dossier de cette machine.</translation>
    </message>
    <message numerus="yes">
        <source>Put %n file(s) into the game's music folder %1 as symbolic links (the files stay where they are) or as copies?</source>
        <translation><numerusform>Mettre %n fichier dans le dossier musique du jeu %1 comme lien symbolique (le fichier reste où il est) ou comme copie ?</numerusform><numerusform>Mettre %n fichiers dans le dossier musique du jeu %1 comme liens symboliques (les fichiers restent où ils sont) ou comme copies ?</numerusform></translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Lien</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copie</translation>
    </message>
    <message>
        <source>Putting files into the game's music folder...</source>
        <translation>Mise des fichiers dans le dossier musique du jeu...</translation>
    </message>
    <message>
        <source>Put into Music Folder</source>
        <translation>Mettre dans le dossier musique</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) put into the game's music folder %2; their tracks name them there now. Undo takes the tracks back, but the files stay in the music folder.</source>
        <translation><numerusform>%1 fichier sur %n mis dans le dossier musique du jeu %2 ; ses pistes le désignent là désormais. Annuler rétablit les pistes, mais les fichiers restent dans le dossier musique.</numerusform><numerusform>%1 fichiers sur %n mis dans le dossier musique du jeu %2 ; leurs pistes les désignent là désormais. Annuler rétablit les pistes, mais les fichiers restent dans le dossier musique.</numerusform></translation>
    </message>
    <message>
        <source>Cancelled: the other tracks are as they were.</source>
        <translation>Annulé : les autres pistes sont restées telles quelles.</translation>
    </message>
    <message>
        <source>These could not be put there:</source>
        <translation>Ceux-ci n'ont pas pu y être mis :</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>Name from &amp;Tags</source>
        <translation>Nom d'après les &amp;tags</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Descen&amp;dre</translation>
    </message>
    <message>
        <source>Remove &amp;Duplicates</source>
        <translation>Supprimer les &amp;doublons</translation>
    </message>
    <message>
        <source>Remove Tracks the Game &amp;Cannot Play</source>
        <translation>Retirer les pistes que le jeu ne peut pas &amp;lire</translation>
    </message>
    <message>
        <source>Put Selected Tracks into the Game's &amp;Music Folder...</source>
        <translation>Mettre les pistes choisies dans le dossier &amp;musique du jeu...</translation>
    </message>
    <message>
        <source>Put Every Track the Game Cannot &amp;Find into Its Music Folder...</source>
        <translation>Mettre toutes les pistes que le jeu ne &amp;trouve pas dans son dossier musique...</translation>
    </message>
    <message>
        <source>Sort by T&amp;rack</source>
        <translation>Trier par &amp;piste</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Trier par &amp;nom</translation>
    </message>
    <message>
        <source>S&amp;huffle</source>
        <translation>Mél&amp;anger</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save Playlist &amp;As...</source>
        <translation>Enregistrer la liste &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Game Folder...</source>
        <translation>Dossier du &amp;jeu...</translation>
    </message>
    <message>
        <source>&amp;Forget Game Folder</source>
        <translation>&amp;Oublier le dossier du jeu</translation>
    </message>
    <message>
        <source>&amp;Export Playlist...</source>
        <translation>E&amp;xporter la liste de lecture...</translation>
    </message>
    <message>
        <source>Import M3U</source>
        <translation>Importer M3U</translation>
    </message>
    <message>
        <source>Import M3U8</source>
        <translation>Importer M3U8</translation>
    </message>
    <message>
        <source>Import PLS</source>
        <translation>Importer PLS</translation>
    </message>
    <message>
        <source>Import XSPF</source>
        <translation>Importer XSPF</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Play Preview</source>
        <translation>&amp;Écouter un extrait</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Remonter</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>Dossier &amp;personnel</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Game &amp;Base Folder</source>
        <translation>Dossier &amp;base du jeu</translation>
    </message>
    <message>
        <source>Game Mu&amp;sic Folder</source>
        <translation>Dossier m&amp;usique du jeu</translation>
    </message>
    <message>
        <source>&amp;Location...</source>
        <translation>&amp;Emplacement...</translation>
    </message>
    <message>
        <source>Add or Import</source>
        <translation>Ajouter ou importer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>The folder above (Alt+Up)</source>
        <translation>Le dossier parent (Alt+Haut)</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>Votre dossier personnel (Alt+Début)</translation>
    </message>
    <message>
        <source>Your music folder</source>
        <translation>Votre dossier de musique</translation>
    </message>
    <message>
        <source>The game's base folder</source>
        <translation>Le dossier base du jeu</translation>
    </message>
    <message>
        <source>The game's music folder</source>
        <translation>Le dossier musique du jeu</translation>
    </message>
    <message>
        <source>Play the track from its start, or stop it (Space)</source>
        <translation>Lire la piste depuis le début, ou l'arrêter (Espace)</translation>
    </message>
    <message>
        <source>Stop &amp;Preview</source>
        <translation>Arrêter l'e&amp;xtrait</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Aller</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>no longer there; it is taken off the recent playlists</source>
        <translation>n'existe plus ; elle est retirée des listes de lecture récentes</translation>
    </message>
    <message>
        <source>Tarvex's MP3 PlayList Editor</source>
        <translation>Éditeur de listes de lecture MP3 de Tarvex</translation>
    </message>
    <message>
        <source>%1 Playlist (%2)</source>
        <translation>Liste de lecture %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Delete Pla&amp;yList...</source>
        <translation>Supprimer une &amp;liste...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>MP3, M3U, PLS Files</source>
        <translation>Fichiers MP3, M3U, PLS</translation>
    </message>
    <message>
        <source>Playlist Tracks</source>
        <translation>Pistes de la liste de lecture</translation>
    </message>
    <message numerus="yes">
        <source>%n on a drive the game cannot reach.</source>
        <translation><numerusform>%n sur un lecteur que le jeu ne peut atteindre.</numerusform><numerusform>%n sur un lecteur que le jeu ne peut atteindre.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n with a path the game's code page cannot hold, now under the closest letters it can.</source>
        <translation><numerusform>%n avec un chemin que la page de code du jeu ne peut contenir, maintenant sous les lettres les plus proches qu'elle peut.</numerusform><numerusform>%n avec un chemin que la page de code du jeu ne peut contenir, maintenant sous les lettres les plus proches qu'elle peut.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n with a name Windows cannot open, now with "_" for what Windows refuses.</source>
        <translation><numerusform>%n avec un nom que Windows ne peut ouvrir, maintenant avec « _ » pour ce que Windows refuse.</numerusform><numerusform>%n avec un nom que Windows ne peut ouvrir, maintenant avec « _ » pour ce que Windows refuse.</numerusform></translation>
    </message>
    <message>
        <source>Name &amp;All Unnamed from Tags</source>
        <translation>Nommer toutes les pistes sans nom d'après les ta&amp;gs</translation>
    </message>
    <message>
        <source>Re&amp;move File</source>
        <translation>Retirer le fic&amp;hier</translation>
    </message>
    <message>
        <source>Mo&amp;ve Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move the selected tracks up (Ctrl+Up)</source>
        <translation>Monter les pistes choisies (Ctrl+Haut)</translation>
    </message>
    <message>
        <source>Move the selected tracks down (Ctrl+Down)</source>
        <translation>Descendre les pistes choisies (Ctrl+Bas)</translation>
    </message>
    <message>
        <source>Every MP3 file of the folder; with Shift, of its subfolders too</source>
        <translation>Chaque fichier MP3 du dossier ; avec Maj, aussi ceux de ses sous-dossiers</translation>
    </message>
    <message>
        <source>Filter tracks (Ctrl+F)</source>
        <translation>Filtrer les pistes (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter tracks</source>
        <translation>Filtrer les pistes</translation>
    </message>
    <message>
        <source>Shows only the tracks whose path or name holds the text; Escape shows all again</source>
        <translation>N'affiche que les pistes dont le chemin ou le nom contient le texte ; Échap les affiche toutes à nouveau</translation>
    </message>
    <message numerus="yes">
        <source>%n shown of %1</source>
        <comment>the tracks the filter shows, of all tracks</comment>
        <translation><numerusform>%n affichée sur %1</numerusform><numerusform>%n affichées sur %1</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 holds no MP3 files of its own, but its subfolders hold %n. Add them?</source>
        <translation><numerusform>%1 ne contient pas de fichier MP3, mais ses sous-dossiers en contiennent %n. L'ajouter ?</numerusform><numerusform>%1 ne contient pas de fichier MP3, mais ses sous-dossiers en contiennent %n. Les ajouter ?</numerusform></translation>
    </message>
    <message>
        <source>Looking for MP3 files in %1...</source>
        <translation>Recherche des fichiers MP3 dans %1...</translation>
    </message>
    <message>
        <source>Adding cancelled: the list is as it was</source>
        <translation>Ajout annulé : la liste est restée telle quelle</translation>
    </message>
    <message>
        <source>&amp;Delete PlayList...</source>
        <translation>Su&amp;pprimer une liste de lecture...</translation>
    </message>
    <message>
        <source>Add Dir with S&amp;ubfolders</source>
        <translation>Ajouter le dossier et ses so&amp;us-dossiers</translation>
    </message>
    <message>
        <source>&amp;Filter Tracks...</source>
        <translation>&amp;Filtrer les pistes...</translation>
    </message>
    <message>
        <source>artist</source>
        <comment>sorted by</comment>
        <translation>artiste</translation>
    </message>
    <message>
        <source>title</source>
        <comment>sorted by</comment>
        <translation>titre</translation>
    </message>
    <message>
        <source>album</source>
        <comment>sorted by</comment>
        <translation>album</translation>
    </message>
    <message>
        <source>length</source>
        <comment>sorted by</comment>
        <translation>durée</translation>
    </message>
    <message>
        <source>Tarvex's PlayList (*.tvl)</source>
        <translation>Liste de lecture Tarvex (*.tvl)</translation>
    </message>
    <message>
        <source>TMMS PlayList (*.t3u)</source>
        <translation>Liste de lecture TMMS (*.t3u)</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportation de %1...</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written</source>
        <translation>Exportation annulée : rien n'a été écrit</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Load cancelled: the list is as it was</source>
        <translation>Chargement annulé : la liste est restée telle quelle</translation>
    </message>
</context>
<context>
    <name>tvx::OutputTargets</name>
    <message>
        <source>not a playlist of this kind; it is left as it is</source>
        <translation>pas une liste de lecture de ce type ; elle est laissée telle quelle</translation>
    </message>
</context>
<context>
    <name>tvx::PlaylistDocument</name>
    <message>
        <source>A new playlist</source>
        <translation>Une nouvelle liste de lecture</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Nouvelle liste de lecture</translation>
    </message>
    <message>
        <source>not a playlist</source>
        <translation>pas une liste de lecture</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Ouvrir une liste de lecture</translation>
    </message>
    <message>
        <source>Loaded %1 from %2</source>
        <translation>%2 chargé : %1</translation>
    </message>
    <message>
        <source>holds no tracks</source>
        <translation>ne contient aucune piste</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Imported %1 from %2 into a new playlist</source>
        <translation>Importé de %2 dans une nouvelle liste de lecture : %1</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>the name is one of another player's playlist; use Export Playlist for it</source>
        <translation>le nom est celui d'une liste de lecture d'un autre lecteur ; utilisez « Exporter la liste de lecture » pour cela</translation>
    </message>
    <message>
        <source>The playlist has no file yet: save it with a name.</source>
        <translation>La liste de lecture n'a pas encore de fichier : enregistrez-la sous un nom.</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%2 enregistré : %1</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Retirer le fichier</translation>
    </message>
    <message>
        <source>Move Track</source>
        <translation>Déplacer la piste</translation>
    </message>
    <message>
        <source>Rename Track</source>
        <translation>Renommer la piste</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>List cleared</source>
        <translation>Liste vidée</translation>
    </message>
    <message>
        <source>No track stands in the list twice</source>
        <translation>Aucune piste ne figure deux fois dans la liste</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>The game can play every track</source>
        <translation>Le jeu peut lire toutes les pistes</translation>
    </message>
    <message>
        <source>Remove Unplayable Tracks</source>
        <translation>Retirer les pistes illisibles</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s)</source>
        <translation><numerusform>%n piste</numerusform><numerusform>%n pistes</numerusform></translation>
    </message>
    <message>
        <source>No tracks in %1</source>
        <translation>Aucune piste dans %1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added</source>
        <translation><numerusform>%n piste ajoutée</numerusform><numerusform>%n pistes ajoutées</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added from %1</source>
        <translation><numerusform>%n piste ajoutée depuis %1</numerusform><numerusform>%n pistes ajoutées depuis %1</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) removed</source>
        <translation><numerusform>%n piste retirée</numerusform><numerusform>%n pistes retirées</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) removed</source>
        <translation><numerusform>%n doublon supprimé</numerusform><numerusform>%n doublons supprimés</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) the game cannot play removed</source>
        <translation><numerusform>%n piste que le jeu ne peut pas lire retirée</numerusform><numerusform>%n pistes que le jeu ne peut pas lire retirées</numerusform></translation>
    </message>
    <message>
        <source>Already sorted by track</source>
        <translation>Déjà triée par piste</translation>
    </message>
    <message>
        <source>Already sorted by name</source>
        <translation>Déjà triée par nom</translation>
    </message>
    <message>
        <source>Sort by Track</source>
        <translation>Trier par piste</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sorted by track</source>
        <translation>Triée par piste</translation>
    </message>
    <message>
        <source>Sorted by name</source>
        <translation>Triée par nom</translation>
    </message>
    <message>
        <source>Sorted by track, last first</source>
        <translation>Triée par piste, la dernière en premier</translation>
    </message>
    <message>
        <source>Sorted by name, last first</source>
        <translation>Triée par nom, la dernière en premier</translation>
    </message>
    <message numerus="yes">
        <source>Shuffled %n track(s)</source>
        <translation><numerusform>%n piste mélangée</numerusform><numerusform>%n pistes mélangées</numerusform></translation>
    </message>
    <message>
        <source>Use the Closest Letters</source>
        <translation>Utiliser les lettres les plus proches</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) named in the closest letters the game can show</source>
        <translation><numerusform>%n piste nommée avec les lettres les plus proches que le jeu peut afficher</numerusform><numerusform>%n pistes nommées avec les lettres les plus proches que le jeu peut afficher</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>; %n link(s) to a folder already added skipped</source>
        <translation><numerusform> ; %n lien vers un dossier déjà ajouté ignoré</numerusform><numerusform> ; %n liens vers des dossiers déjà ajoutés ignorés</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>; %n unreadable folder(s) skipped (%1)</source>
        <translation><numerusform> ; %n dossier illisible ignoré (%1)</numerusform><numerusform> ; %n dossiers illisibles ignorés (%1)</numerusform></translation>
    </message>
    <message>
        <source>No MP3 files to add in %1 or its subfolders</source>
        <translation>Aucun fichier MP3 à ajouter dans %1 ni ses sous-dossiers</translation>
    </message>
    <message>
        <source>Add Dir with Subfolders</source>
        <translation>Ajouter le dossier et ses sous-dossiers</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n folder(s)</source>
        <comment>the tracks added, then the folders' count</comment>
        <translation><numerusform>%1 depuis %n dossier</numerusform><numerusform>%1 depuis %n dossiers</numerusform></translation>
    </message>
    <message>
        <source>Already sorted by %1</source>
        <translation>Déjà triée par %1</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Trier par %1</translation>
    </message>
    <message>
        <source>Sorted by %1</source>
        <translation>Triée par %1</translation>
    </message>
    <message>
        <source>Sorted by %1, last first</source>
        <translation>Triée par %1, la dernière en premier</translation>
    </message>
</context>
<context>
    <name>tvx::PlaylistFiles</name>
    <message>
        <source>You must create a playlist before you can save it.</source>
        <translation>Vous devez créer une liste de lecture avant de pouvoir l'enregistrer.</translation>
    </message>
    <message>
        <source>not a playlist</source>
        <translation>pas une liste de lecture</translation>
    </message>
</context>
<context>
    <name>tvx::QtDialogBackend</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <comment>the work, the items done, all items</comment>
        <translation>%1
%2 sur %3</translation>
    </message>
</context>
<context>
    <name>tvx::Settings</name>
    <message>
        <source>%1; the settings were not read</source>
        <translation>%1 ; les réglages n'ont pas été lus</translation>
    </message>
    <message>
        <source>not a regular file; the settings were not read</source>
        <translation>pas un fichier ordinaire ; les réglages n'ont pas été lus</translation>
    </message>
    <message>
        <source>too large for a settings file; the settings were not read</source>
        <translation>trop grand pour un fichier de réglages ; les réglages n'ont pas été lus</translation>
    </message>
</context>
<context>
    <name>tvx::Startup</name>
    <message>
        <source>the game's base folder does not exist</source>
        <translation>le dossier base du jeu n'existe pas</translation>
    </message>
    <message>
        <source>the chosen game folder no longer holds the game's base folder; the game is looked for as without it</source>
        <translation>le dossier de jeu choisi ne contient plus le dossier base du jeu ; le jeu est cherché comme sans lui</translation>
    </message>
    <message>
        <source>not a regular file; the registry was not read</source>
        <translation>pas un fichier ordinaire ; le registre n'a pas été lu</translation>
    </message>
    <message>
        <source>the Windows registry</source>
        <translation>le registre de Windows</translation>
    </message>
    <message>
        <source>no Wine prefix: none at $WINEPREFIX, ~/.wine, or where Lutris, Bottles, PlayOnLinux or Steam keep theirs</source>
        <translation>aucun préfixe Wine : aucun dans $WINEPREFIX, ~/.wine, ni là où Lutris, Bottles, PlayOnLinux ou Steam gardent les leurs</translation>
    </message>
    <message>
        <source>the registry of the Wine prefix %1</source>
        <translation>le registre du préfixe Wine %1</translation>
    </message>
    <message>
        <source>the registry of the Wine prefixes %1</source>
        <translation>les registres des préfixes Wine %1</translation>
    </message>
</context>
<context>
    <name>tvx::TagNames</name>
    <message>
        <source>Tags cannot be read: %1: %2</source>
        <translation>Impossible de lire les tags : %1 : %2</translation>
    </message>
</context>
<context>
    <name>tvx::TextStreams</name>
    <message>
        <source>read past the end of the file</source>
        <translation>lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>a line is longer than 64 KiB: this is no playlist</source>
        <translation>une ligne dépasse 64 Kio : ce n'est pas une liste de lecture</translation>
    </message>
    <message>
        <source>the file is larger than the largest playlist can be</source>
        <translation>le fichier est plus grand que la plus grande liste de lecture possible</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n'a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>tvx::Track</name>
    <message>
        <source>A playlist holds at most 32767 tracks.</source>
        <translation>Une liste de lecture contient au plus 32767 pistes.</translation>
    </message>
</context>
<context>
    <name>tvx::TrackFiles</name>
    <message>
        <source>The game plays files of this machine only, not the web link %1.</source>
        <translation>Le jeu ne lit que les fichiers de cette machine, pas le lien web %1.</translation>
    </message>
    <message>
        <source>The file cannot be found on this machine: the game's folder is unknown.</source>
        <translation>Le fichier est introuvable sur cette machine : le dossier du jeu est inconnu.</translation>
    </message>
    <message>
        <source>No drive of the game's Wine prefix reaches %1, so the game cannot play it; copy it into the game's music folder.</source>
        <translation>Aucun lecteur du préfixe Wine du jeu n'atteint %1, le jeu ne peut donc pas la lire ; copiez-la dans le dossier musique du jeu.</translation>
    </message>
    <message>
        <source>The file cannot be found where the game will look: %1</source>
        <translation>Le fichier est introuvable là où le jeu cherchera : %1</translation>
    </message>
    <message>
        <source>%1 is not an MP3 file: the player script adds ".mp3" to the path and plays %2 instead</source>
        <translation>%1 n'est pas un fichier MP3 : le script du lecteur ajoute « .mp3 » au chemin et lit %2 à la place</translation>
    </message>
</context>
<context>
    <name>tvx::TrackList</name>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Name in the game</source>
        <translation>Nom dans le jeu</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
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
        <translation>Le nom est tiré du nom du fichier à l'enregistrement de la liste de lecture.</translation>
    </message>
    <message>
        <source>The name is stored in the playlist.</source>
        <translation>Le nom est enregistré dans la liste de lecture.</translation>
    </message>
    <message>
        <source>Warning: the game cannot play this track. %1 %2</source>
        <translation>Attention : le jeu ne peut pas lire cette piste. %1 %2</translation>
    </message>
    <message>
        <source>In the file as saved, %1.</source>
        <translation>Dans le fichier tel qu'enregistré : %1.</translation>
    </message>
</context>
<context>
    <name>tvx::TrackLosses</name>
    <message>
        <source>The game's code page cannot hold a character of the name; the game shows "%1".</source>
        <translation>La page de code du jeu ne peut pas contenir un caractère du nom ; le jeu affiche « %1 ».</translation>
    </message>
    <message>
        <source>The game's code page cannot hold a character of the path, so the game cannot open the file where it is; put it into the game's music folder.</source>
        <translation>La page de code du jeu ne peut pas contenir un caractère du chemin, le jeu ne peut donc pas ouvrir le fichier là où il est ; mettez-le dans le dossier musique du jeu.</translation>
    </message>
    <message>
        <source>; put it into the game's music folder.</source>
        <translation> ; mettez-le dans le dossier musique du jeu.</translation>
    </message>
    <message>
        <source>Not an MP3 file: a player-script playlist (.tvl) drops the extension and the player plays "%1" in its place.</source>
        <translation>Pas un fichier MP3 : une liste de lecture du script de lecteur (.tvl) omet l'extension et le lecteur lit « %1 » à sa place.</translation>
    </message>
    <message>
        <source>With the closest letters: "%1"</source>
        <translation>Avec les lettres les plus proches : « %1 »</translation>
    </message>
    <message>
        <source>The closest letters rename these tracks in the list as well (Undo takes them back); a path keeps its letters, since it names the file.</source>
        <translation>Les lettres les plus proches renomment aussi ces pistes dans la liste (Annuler les rétablit) ; un chemin garde ses lettres, puisqu'il désigne le fichier.</translation>
    </message>
    <message>
        <source>Use the closest letters the game can show</source>
        <translation>Utiliser les lettres les plus proches que le jeu peut afficher</translation>
    </message>
    <message>
        <source>Save with "?"</source>
        <translation>Enregistrer avec « ? »</translation>
    </message>
</context>
<context>
    <name>tvx::TrackPreview</name>
    <message>
        <source>Preview needs an audio output, and this system has none.</source>
        <translation>L'extrait a besoin d'une sortie audio, et ce système n'en a pas.</translation>
    </message>
    <message>
        <source>Preview needs Qt Multimedia, which this build of the editor does without.</source>
        <translation>L'extrait a besoin de Qt Multimedia, dont cette version de l'éditeur se passe.</translation>
    </message>
</context>
<context>
    <name>tvx::WindowsNames</name>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>"?" (which also stands for a character the code page could not hold)</source>
        <translation>« ? » (qui représente aussi un caractère que la page de code n'a pas pu contenir)</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>le caractère de contrôle %1</translation>
    </message>
    <message>
        <source>Windows cannot open a file whose name holds %1: "%2"</source>
        <translation>Windows ne peut pas ouvrir un fichier dont le nom contient %1 : « %2 »</translation>
    </message>
    <message>
        <source>Windows drops the dot or blank at the end of "%1" and opens another file</source>
        <translation>Windows supprime le point ou l'espace à la fin de « %1 » et ouvre un autre fichier</translation>
    </message>
    <message>
        <source>Windows opens the device %1 for the name "%2", not a file</source>
        <translation>Windows ouvre le périphérique %1 pour le nom « %2 », et non un fichier</translation>
    </message>
</context>
</TS>