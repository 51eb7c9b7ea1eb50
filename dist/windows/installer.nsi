; The Tamvesio installer: for every user of the machine, under Program Files, with Start-menu shortcuts for the
; quiz and the question editor that start them in their own folder (where "question" is) and an entry in the
; installed programs.
; /S installs without asking; the uninstaller takes /S too.
; Defines from scripts/windows-package.sh: VERSION, STAGE (holds Tamvesio/ and uninstall-files.nsh), ICON,
; OUTFILE.
; A 64-bit installer for a 64-bit program: 32-bit Windows refuses to start it at all.
Target amd64-unicode
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tamvesio"
!define EDITOR_SHORTCUT "$SMPROGRAMS\Tamvesio 問題エディタ.lnk"

Name "Tamvesio"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tamvesio"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "Tamvesio"
VIAddVersionKey /LANG=1041 "FileDescription" "Tamvesio ${VERSION} のインストーラー"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "CompanyName" "Tamvesio developers"
VIAddVersionKey /LANG=1041 "LegalCopyright" "MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_WELCOME
!if /FileExists "${STAGE}/Tamvesio/LICENSE.txt"
    !insertmacro MUI_PAGE_LICENSE "${STAGE}/Tamvesio/LICENSE.txt"
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tamvesio.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "Tamvesio"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/Tamvesio/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The shortcut's working folder is the folder current when it is made.
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\Tamvesio.lnk" "$INSTDIR\tamvesio.exe" "" "$INSTDIR\tamvesio.exe" 0
    ; The editor shows the quiz's icon, as its desktop entry does on Linux.
    CreateShortCut "${EDITOR_SHORTCUT}" "$INSTDIR\tamvesio-editor.exe" "" "$INSTDIR\tamvesio.exe" 0 \
        SW_SHOWNORMAL "" "Tamvesio の問題集を作って確かめます"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tamvesio"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tamvesio developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tamvesio.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Tamvesio.lnk"
    Delete "${EDITOR_SHORTCUT}"
    !include /CHARSET=UTF8 "${STAGE}/uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: whatever the user put there stays.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
