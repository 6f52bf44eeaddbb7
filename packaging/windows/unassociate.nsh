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
; The installer keeps its folder in a key under the vendor's
; (CPACK_PACKAGE_INSTALL_REGISTRY_KEY in Windows.cmake), which the uninstaller
; takes away by itself, but the vendor's key would stay behind, empty. (The
; uninstaller reads neither after this point.)
DeleteRegKey SHCTX "Software\TvxPlayListEditor\TvxPlayListEditor"
DeleteRegKey /ifempty SHCTX "Software\TvxPlayListEditor"
