; SPDX-License-Identifier: GPL-3.0-or-later
; Takes back the file associations, leaving an extension alone that another
; program has taken over since.
!macro TvxUnassociate extension
  ReadRegStr $0 HKCR "${extension}" ""
  StrCmp $0 "TvxPlayListEditor${extension}" 0 +2
    DeleteRegKey HKCR "${extension}"
  DeleteRegKey HKCR "TvxPlayListEditor${extension}"
!macroend
!insertmacro TvxUnassociate ".tvl"
!insertmacro TvxUnassociate ".t3u"
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
