; SPDX-License-Identifier: GPL-3.0-or-later
; What the installer adds to CPack's: the licence page only shows the GPL (which
; asks for no agreement to run the program), and a Windows older than 10, which
; Qt 6 does not run on, is refused before anything is installed.
!include WinVer.nsh

; No file times in the installer (CPack writes some of its files anew each run):
; two builds of one commit give the same bytes.
SetDateSave off

!define MUI_LICENSEPAGE_TEXT_TOP "TvxPlayListEditor is free software, released under the GNU General Public License, version 3 or later."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept this licence to use the program: it sets the terms for sharing and changing it. The libraries it ships are under their own licences, listed in THIRD-PARTY-NOTICES.txt."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"

!define MUI_CUSTOMFUNCTION_GUIINIT TvxRequireWindows10

; Build 10240 is the first release of Windows 10.
Function TvxRequireWindows10
  ${IfNot} ${AtLeastBuild} 10240
    MessageBox MB_OK|MB_ICONSTOP "TvxPlayListEditor needs Windows 10 or later." /SD IDOK
    ; (A silent install gets here once the installation folder is made, and
    ; is in it.)
    SetOutPath $TEMP
    RMDir $INSTDIR
    SetErrorLevel 1
    Quit
  ${EndIf}
FunctionEnd
