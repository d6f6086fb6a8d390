# The Windows program: its resources (icon, manifest, version), the layout of its
# folder, and its packages: an installer (NSIS) and a portable zip.
#
#   <folder>/prac5.exe, MAC_OS.fnt, iconos.pcx, prac5.pcx, en.mo, dibujos/*.txt, LICENSE.txt

set(_w "${CMAKE_SOURCE_DIR}/resources/windows")
string(REPLACE "." "," PRAC5_VERSION_COMAS "${PROJECT_VERSION}.0")
set(PRAC5_VERSION_WINDOWS "${PROJECT_VERSION}.0")
set(PRAC5_ICO "${CMAKE_BINARY_DIR}/escritorio/prac5.ico")
set(PRAC5_MANIFIESTO "${CMAKE_BINARY_DIR}/windows/prac5.manifest")
configure_file("${_w}/prac5.manifest" "${PRAC5_MANIFIESTO}" @ONLY)
configure_file("${_w}/prac5.rc" "${CMAKE_BINARY_DIR}/windows/prac5.rc" @ONLY)
set_source_files_properties("${CMAKE_BINARY_DIR}/windows/prac5.rc" PROPERTIES
  OBJECT_DEPENDS "${PRAC5_ICO};${PRAC5_MANIFIESTO}")
target_sources(prac5 PRIVATE "${CMAKE_BINARY_DIR}/windows/prac5.rc")
add_dependencies(prac5 recursos)
# A window program: no console window comes with it.
set_target_properties(prac5 PROPERTIES WIN32_EXECUTABLE ON)

install(TARGETS prac5 RUNTIME DESTINATION .)
install(FILES "${PRAC5_CARPETA}/MAC_OS.fnt" "${PRAC5_CARPETA}/iconos.pcx" "${PRAC5_CARPETA}/prac5.pcx"
  "${PRAC5_CARPETA}/en.mo" DESTINATION .)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/dibujos/" DESTINATION dibujos FILES_MATCHING PATTERN "*.txt")
# The licence, named so that Windows opens it as text.
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME prac5)
set(CPACK_PACKAGE_VENDOR "The Práctica 5 de ZOLT authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Práctica 5 de ZOLT: recorte de segmentos y transformación de visión")
set(CPACK_PACKAGE_INSTALL_DIRECTORY prac5)
set(CPACK_PACKAGE_FILE_NAME "prac5-${PROJECT_VERSION}-windows")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME "Práctica 5 de ZOLT")
set(CPACK_NSIS_DISPLAY_NAME "Práctica 5 de ZOLT")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON "${PRAC5_ICO}")
set(CPACK_NSIS_MUI_UNIICON "${PRAC5_ICO}")
set(CPACK_NSIS_INSTALLED_ICON_NAME prac5.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_UNINSTALL_NAME desinstalar)
# The Start menu's three entries; the program's folder of the user is made by the
# program itself when it starts from an installation.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
  "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Práctica 5 de ZOLT.lnk' '$INSTDIR\\\\prac5.exe'
  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Paso a paso.lnk' '$INSTDIR\\\\prac5.exe' '--pasos'
  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Práctica de examen.lnk' '$INSTDIR\\\\prac5.exe' '--practica'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA
  "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Práctica 5 de ZOLT.lnk'
  Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Paso a paso.lnk'
  Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Práctica de examen.lnk'")
# An install for this user only leaves a mark, so that its uninstaller works on this
# user's Start menu and registry, whoever runs it.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
  "StrCmp $SV_ALLUSERS 'JustMe' 0 +3
  FileOpen $0 '$INSTDIR\\\\por-usuario' w
  FileClose $0")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "Delete '$INSTDIR\\\\por-usuario'")

# CMake's own NSIS script, with two changes: anyone may run the installer (a user
# without administrator rights installs for themself, into their own programs
# folder, and /CURRENTUSER asks for that from an administrator too), and the
# uninstaller of such an install works on that user's entries.
file(READ "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in" _nsis)
string(REPLACE "RequestExecutionLevel admin" "RequestExecutionLevel highest\n  !include \"FileFunc.nsh\"" _nsis "${_nsis}")
string(REPLACE "$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@" "$LOCALAPPDATA\\Programs\\@CPACK_PACKAGE_INSTALL_DIRECTORY@" _nsis "${_nsis}")
string(REPLACE "  UserInfo::GetAccountType\n  Pop $1\n  StrCmp $1 \"Admin\" 0 +4"
  "  UserInfo::GetAccountType\n  Pop $1\n  \${GetParameters} $R0\n  ClearErrors\n  \${GetOptions} $R0 \"/CURRENTUSER\" $R1\n  IfErrors +2\n  StrCpy $1 \"User\"\n  StrCmp $1 \"Admin\" 0 +4"
  _nsis "${_nsis}")
# A user who is neither administrator nor power user installs for themself.
string(REPLACE "  noLM:\n    StrCpy $SV_ALLUSERS \"AllUsers\"" "  Goto done\n  noLM:\n    StrCpy $SV_ALLUSERS \"AllUsers\"" _nsis "${_nsis}")
# The uninstaller's own entry in the Start menu, named in Spanish (made, and removed
# by the uninstaller, under that name).
string(REPLACE "\\Uninstall.lnk\"" "\\Desinstalar Práctica 5 de ZOLT.lnk\"" _nsis "${_nsis}")
string(REPLACE "Function un.onInit\n" "Function un.onInit\n  IfFileExists \"$INSTDIR\\por-usuario\" 0 +2\n  Return\n" _nsis "${_nsis}")
# A 64-bit Unicode installer (for the names with Spanish letters), as the program
# is 64-bit; the line goes after the first, which carries the file's UTF-8 mark.
string(FIND "${_nsis}" "\n" _fin)
string(SUBSTRING "${_nsis}" 0 ${_fin} _primera)
string(SUBSTRING "${_nsis}" ${_fin} -1 _resto)
file(WRITE "${CMAKE_BINARY_DIR}/cpack-nsis/NSIS.template.in" "${_primera}\nTarget amd64-unicode${_resto}")
set(CPACK_MODULE_PATH "${CMAKE_BINARY_DIR}/cpack-nsis")
include(CPack)
