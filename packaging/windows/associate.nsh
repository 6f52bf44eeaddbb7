; SPDX-License-Identifier: GPL-3.0-or-later
; Playlists of both formats open in the editor (and show its icon).
!macro TvxAssociate extension description
  WriteRegStr HKCR "${extension}" "" "TvxPlayListEditor${extension}"
  WriteRegStr HKCR "TvxPlayListEditor${extension}" "" "${description}"
  WriteRegStr HKCR "TvxPlayListEditor${extension}\DefaultIcon" "" "$INSTDIR\tvx-playlist-editor.exe,0"
  WriteRegStr HKCR "TvxPlayListEditor${extension}\shell\open\command" "" '"$INSTDIR\tvx-playlist-editor.exe" "%1"'
!macroend
!insertmacro TvxAssociate ".tvl" "Tribes 2 MP3 player playlist"
!insertmacro TvxAssociate ".t3u" "Tribes 2 MP3 player playlist"
; SHCNE_ASSOCCHANGED: Explorer shows the new icons at once.
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
