; The Windows installer of LEXIM: LEXIM-<version>-setup.exe, made by tools/windows-paket.sh with Debian's makensis.
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.1 -DVERSION4=2.1.0.0 -DSYMBOL=<lexim.ico>
;            -DLISTEN=<folder of the file lists> -DGROESSE_KB=<size> -DAUSGABE=<setup file> lexim.nsi
;
; Installs the program folder into "Program Files\LEXIM" for all users (an administrator's install), with a
; Start-menu entry, an optional desktop icon and an entry under "Apps & features". "/S" installs silently, for a
; classroom roll-out; "/KEINDESKTOP" leaves the desktop icon out; "/D=FOLDER" (last) names another folder.
; The uninstaller removes exactly the files the installer wrote (the lists in LISTEN, made from the program
; folder) and keeps every trainee's data in %APPDATA%\LEXIM.

Unicode true
Target amd64-unicode          ; Debian's 32-bit stub does not start under a 64-bit-only Wine; Windows runs both
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define NAME "LEXIM"
!define HERAUSGEBER "LEXIM-Entwicklung"
!define DEINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\LEXIM"

Name "${NAME} ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\LEXIM"
InstallDirRegKey HKLM "${DEINSTALLATION}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "CompanyName" "${HERAUSGEBER}"
VIAddVersionKey /LANG=1031 "FileDescription" "Einrichtung von ${NAME}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "GNU General Public License, Version 3 oder später"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

Section "LEXIM (Programm, Hilfe und Demo-Daten)" Programm
  SectionIn RO
  SetShellVarContext all
  ; An older version in the same folder goes first, so that none of its files stays behind.
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  ${EndIf}
  !include "${LISTEN}\installieren.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\LEXIM.lnk" "$INSTDIR\lexim.exe" "" "$INSTDIR\lexim.exe" 0 SW_SHOWNORMAL "" \
    "Lern-, Übungs- und Prüfungsprogramm"

  WriteRegStr HKLM "${DEINSTALLATION}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${DEINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${DEINSTALLATION}" "Publisher" "${HERAUSGEBER}"
  WriteRegStr HKLM "${DEINSTALLATION}" "DisplayIcon" "$INSTDIR\lexim.exe,0"
  WriteRegStr HKLM "${DEINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${DEINSTALLATION}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${DEINSTALLATION}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${DEINSTALLATION}" "EstimatedSize" ${GROESSE_KB}
  WriteRegDWORD HKLM "${DEINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKLM "${DEINSTALLATION}" "NoRepair" 1
SectionEnd

Section "Verknüpfung auf dem Desktop" Desktop
  SetShellVarContext all
  CreateShortcut "$DESKTOP\LEXIM.lnk" "$INSTDIR\lexim.exe" "" "$INSTDIR\lexim.exe" 0 SW_SHOWNORMAL "" \
    "Lern-, Übungs- und Prüfungsprogramm"
SectionEnd

Function .onInit
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/KEINDESKTOP" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${Desktop} 0
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\LEXIM.lnk"
  Delete "$DESKTOP\LEXIM.lnk"
  !include "${LISTEN}\entfernen.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${DEINSTALLATION}"
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd
