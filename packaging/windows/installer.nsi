; The installer: Russian, for all users of the machine, into Program Files. The
; simulator with a Start-menu shortcut that starts it in its own folder, where the
; scheme pictures are; the teacher's part (brinell-key with a command-line shortcut)
; only when chosen. The uninstaller removes exactly the files installed.
;
; make-windows.sh gives VERSION, ICON, OUTFILE and FILES (the generated lists of the
; portable folder's files, as the program_files, key_files and remove_files macros).
; `setup.exe /S` installs silently the default parts; `/S /TEACHER` the key too.

; A 64-bit installer, as the program is: Wine's 64-bit build runs it, and Windows
; installs it where 64-bit programs go without being redirected.
Target amd64-unicode
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!include "${FILES}"

!define PRODUCT "Твердость по Бринеллю"
!define FOLDER "Brinell"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brinell"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${FOLDER}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section "Тренажёр" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    !insertmacro program_files
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The shortcut's working folder is the one CreateShortCut finds set: the
    ; program's own, where the scheme pictures are.
    SetOutPath "$INSTDIR"
    CreateDirectory "${MENU_FOLDER}"
    CreateShortCut "${MENU_FOLDER}\${PRODUCT}.lnk" "$INSTDIR\brinell.exe" "" \
        "$INSTDIR\brinell.exe" 0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brinell.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; brinell-key is a command-line program: its shortcut opens a command prompt in the
; user's documents with the key's folder on the PATH and shows the key's help.
Section /o "Для преподавателя: варианты и ключ (brinell-key)" SectionTeacher
    SetOutPath "$INSTDIR"
    !insertmacro key_files
    CreateDirectory "${MENU_FOLDER}"
    CreateShortCut "${MENU_FOLDER}\Варианты и ключ (brinell-key).lnk" "$SYSDIR\cmd.exe" \
        '/k "set "PATH=$INSTDIR;%PATH%" && cd /d "%USERPROFILE%\Documents" && brinell-key --help"' \
        "$INSTDIR\brinell.exe" 0
SectionEnd

Function .onInit
    SetShellVarContext all
    SetRegView 64
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/TEACHER" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SectionTeacher}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section "Uninstall"
    Delete "${MENU_FOLDER}\${PRODUCT}.lnk"
    Delete "${MENU_FOLDER}\Варианты и ключ (brinell-key).lnk"
    RMDir "${MENU_FOLDER}"
    !insertmacro remove_files
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
