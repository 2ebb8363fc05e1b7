; The installer of Korvanta for Windows x64: for the current user, without administrator rights,
; into %LOCALAPPDATA%\Programs\Korvanta, in Simplified Chinese on a Chinese Windows and in English
; elsewhere. scripts/windows/make-installer.sh makes it from the release folder, defining VERSION,
; STAGE (the folder), FILES (its generated list of the folder's files), RECORD (the record of what
; it installs), ICON, OUTFILE, and SIGN (the command that signs a program) when it is signed;
; COMPRESSOR may name another compressor than LZMA.
;   korvanta-<version>-setup-x64.exe /S      installs silently, without a desktop shortcut
;   uninstall.exe /S                         uninstalls silently
Unicode true
Target amd64-unicode
!ifndef COMPRESSOR
  !define COMPRESSOR lzma
!endif
SetCompressor /SOLID ${COMPRESSOR}
RequestExecutionLevel user
ManifestSupportedOS Win10
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvanta"
!define RECORD_NAME "installed-files.txt"

!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"' = 0
!endif

Name "Korvanta ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Korvanta"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Korvanta ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\korvanta.exe"
; The finish page offers the desktop shortcut, unticked; a silent install shows no page.
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(DesktopShortcut)"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut

; NSIS's Chinese licence page asks for a click on 我同意 below a button that reads 我接受: the
; button reads as the page says.
!define MUI_LICENSEPAGE_BUTTON "$(AcceptLicence)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one of every Windows without a language of its own here.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString AcceptLicence ${LANG_ENGLISH} "I &Agree"
LangString AcceptLicence ${LANG_SIMPCHINESE} "我同意(&I)"
LangString DesktopShortcut ${LANG_ENGLISH} "Create a &desktop shortcut"
LangString DesktopShortcut ${LANG_SIMPCHINESE} "创建桌面快捷方式(&D)"
LangString CloseKorvanta ${LANG_ENGLISH} "Korvanta is running. Close every Korvanta window, then choose Retry."
LangString CloseKorvanta ${LANG_SIMPCHINESE} "Korvanta 正在运行。请关闭所有 Korvanta 窗口，然后点击“重试”。"

; Chinese in any of its forms (primary language 0x04) gets Simplified Chinese.
!macro ChooseLanguage
  System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
  IntOp $0 $0 & 0x3FF
  ${If} $0 = 0x04
    StrCpy $LANGUAGE ${LANG_SIMPCHINESE}
  ${EndIf}
!macroend

; A running program's file cannot be opened for writing; copies of the program may run at once,
; and each holds it. Asks until every copy is closed, or ends the installer (or uninstaller) before
; it has changed anything; a silent run ends at once.
!macro WaitUntilClosed prefix
  Function ${prefix}WaitUntilClosed
    ${Do}
      ${IfNot} ${FileExists} "$INSTDIR\korvanta.exe"
        Return
      ${EndIf}
      ClearErrors
      FileOpen $0 "$INSTDIR\korvanta.exe" a
      ${IfNot} ${Errors}
        FileClose $0
        Return
      ${EndIf}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CloseKorvanta)" /SD IDCANCEL IDRETRY retry
      SetErrorLevel 2
      Quit
      retry:
    ${Loop}
  FunctionEnd
!macroend
!insertmacro WaitUntilClosed ""
!insertmacro WaitUntilClosed "un."

; Removes what an install recorded in a folder, which is on the stack: the files, then the folders
; left empty, then the record. A file put there otherwise, such as one of the user's own, stays, and
; so do the folders that hold it. A line that names nothing inside the folder (a drive, an absolute
; path, "..") is passed over, so that a damaged record removes nothing elsewhere.
!macro RemoveRecordedFiles prefix
  Function ${prefix}RemoveRecordedFiles
    Exch $R0
    Push $R1
    Push $R2
    Push $R3
    Push $R4
    Push $R5
    Push $R6
    ClearErrors
    FileOpen $R1 "$R0\${RECORD_NAME}" r
    ${IfNot} ${Errors}
      StrLen $R4 "$R0\"
      ${Do}
        ClearErrors
        FileRead $R1 $R2
        ${If} ${Errors}
          ${Break}
        ${EndIf}
        ${Do}
          StrCpy $R3 $R2 1 -1
          ${If} $R3 == "$\n"
          ${OrIf} $R3 == "$\r"
            StrCpy $R2 $R2 -1
          ${Else}
            ${Break}
          ${EndIf}
        ${Loop}
        StrCpy $R3 $R2 1
        ${If} $R2 == ""
        ${OrIf} $R3 == ";"
          ${Continue}
        ${EndIf}
        ; A folder's line ends in a backslash. GetFullPathName resolves "..", gives nothing for a
        ; path that does not exist, and one name for a wildcard.
        StrCpy $R3 $R2 1 -1
        ${If} $R3 == "\"
          StrCpy $R2 $R2 -1
        ${EndIf}
        GetFullPathName $R2 "$R0\$R2"
        StrCpy $R5 $R2 $R4
        StrCpy $R6 $R2 "" $R4
        ${If} $R5 != "$R0\"
        ${OrIf} $R6 == ""
          ${Continue}
        ${EndIf}
        ${If} $R3 == "\"
          RMDir "$R2"
        ${Else}
          Delete "$R2"
        ${EndIf}
      ${Loop}
      FileClose $R1
      Delete "$R0\${RECORD_NAME}"
    ${EndIf}
    Pop $R6
    Pop $R5
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Pop $R0
  FunctionEnd
!macroend
!insertmacro RemoveRecordedFiles ""
!insertmacro RemoveRecordedFiles "un."

Function .onInit
  !insertmacro ChooseLanguage
FunctionEnd

Function un.onInit
  !insertmacro ChooseLanguage
FunctionEnd

Function CreateDesktopShortcut
  CreateShortcut "$DESKTOP\Korvanta.lnk" "$INSTDIR\korvanta.exe"
FunctionEnd

Section
  Call WaitUntilClosed
  ; What an earlier install recorded is removed first, so that none of its files that this release
  ; lacks stays behind: here, and in the folder that the Apps entry names, if this install was given
  ; another.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 != $INSTDIR
    Push $0
    Call RemoveRecordedFiles
    RMDir "$0"
  ${EndIf}
  Push $INSTDIR
  Call RemoveRecordedFiles
  ; The record comes first, so that an install cut short is still removed completely.
  SetOutPath "$INSTDIR"
  File "/oname=${RECORD_NAME}" "${RECORD}"
  !insertmacro InstallReleaseFiles
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Korvanta.lnk" "$INSTDIR\korvanta.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Korvanta"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the Korvanta authors"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvanta.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section Uninstall
  Call un.WaitUntilClosed
  Push $INSTDIR
  Call un.RemoveRecordedFiles
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Korvanta.lnk"
  Delete "$DESKTOP\Korvanta.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
