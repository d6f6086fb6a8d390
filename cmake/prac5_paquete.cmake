# The Debian package (cpack -G DEB in the build folder) and what it installs: the
# program out of the PATH with its launcher on it, the resources and sample
# drawings, the desktop entry and icons, the documentation folder, the manual page
# prac5(1) and the AppStream metadata. `cmake --install` installs the same layout
# anywhere else.
#
# Included by the top CMakeLists.txt of a native Linux build, after resources/
# (whose generated files and icon sizes, PRAC5_TAMANOS_ICONO, it installs).

set(_recursos "${CMAKE_SOURCE_DIR}/resources")

# ------------------------------------------------------------------ installation
# The executable lives out of the PATH; the launcher on the PATH prepares the
# user's working folder and starts it there.
include(GNUInstallDirs)
install(TARGETS prac5 RUNTIME DESTINATION "${CMAKE_INSTALL_LIBEXECDIR}/prac5")
install(PROGRAMS "${_recursos}/escritorio/prac5" DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PRAC5_CARPETA}/MAC_OS.fnt" "${PRAC5_CARPETA}/iconos.pcx" "${PRAC5_CARPETA}/prac5.pcx"
  "${PRAC5_CARPETA}/en.mo" DESTINATION "${CMAKE_INSTALL_DATADIR}/prac5")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/dibujos/" DESTINATION "${CMAKE_INSTALL_DATADIR}/prac5/dibujos"
  FILES_MATCHING PATTERN "*.txt")
# The desktop entry with its English name and comment (resources/, from the catalogue).
install(FILES "${CMAKE_BINARY_DIR}/escritorio/prac5.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The documentation folder: the copyright and the changelog, compressed as Debian
# wants it (best compression, no name or time in the header). The package is its
# own upstream (a native package), so the changelog is changelog.gz.
set(PRAC5_CAMBIOS "${CMAKE_BINARY_DIR}/paquete/changelog.gz")
add_custom_command(OUTPUT "${PRAC5_CAMBIOS}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/paquete"
  COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh "${_recursos}/paquete/changelog" "${PRAC5_CAMBIOS}"
  DEPENDS "${_recursos}/paquete/changelog"
  COMMENT "Comprimiendo el registro de cambios"
  VERBATIM)
add_custom_target(cambios ALL DEPENDS "${PRAC5_CAMBIOS}")
install(FILES "${_recursos}/paquete/copyright" "${PRAC5_CAMBIOS}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
foreach(t ${PRAC5_TAMANOS_ICONO})
  install(FILES "${CMAKE_BINARY_DIR}/escritorio/prac5-${t}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${t}x${t}/apps" RENAME prac5.png)
endforeach()

# The user's manual with the screenshots it shows, and the AppStream metadata.
file(GLOB PRAC5_CAPTURAS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/docs/*.png")
install(FILES "${CMAKE_SOURCE_DIR}/docs/manual.md" ${PRAC5_CAPTURAS} DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${_recursos}/escritorio/invalid.zolt.prac5.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The manual page prac5(1), in Spanish: help2man reads the program's own --help
# and --version and adds the hand-written sections of paquete/prac5.h2m. Its
# Spanish headings need a Spanish locale, which is compiled into the build folder
# (localedef, with the data of the locales package) instead of asking the machine
# to have one. The page's date is the changelog's, so every build makes the same
# page. A cross build cannot run the program, and makes no page.
find_program(PRAC5_HELP2MAN help2man)
find_program(PRAC5_LOCALEDEF localedef)
find_program(PRAC5_PARSECHANGELOG dpkg-parsechangelog)
set(PRAC5_DATOS_LOCALE /usr/share/i18n/locales/es_ES)
if(CMAKE_CROSSCOMPILING)
  message(STATUS "Compilación cruzada: no se genera la página de manual")
elseif(NOT PRAC5_HELP2MAN OR NOT PRAC5_LOCALEDEF OR NOT PRAC5_PARSECHANGELOG OR NOT EXISTS "${PRAC5_DATOS_LOCALE}")
  message(FATAL_ERROR "La página de manual necesita help2man, localedef, dpkg-parsechangelog y "
                      "${PRAC5_DATOS_LOCALE}: scripts/dependencias.sh instala sus paquetes "
                      "(help2man, libc-bin, dpkg-dev, locales).")
else()
  set(PRAC5_LOCALES "${CMAKE_BINARY_DIR}/paquete/locale")
  set(PRAC5_MANUAL "${CMAKE_BINARY_DIR}/paquete/prac5.1")
  set(PRAC5_MANUAL_GZ "${PRAC5_MANUAL}.gz")
  add_custom_command(OUTPUT "${PRAC5_LOCALES}/es_ES.UTF-8/LC_CTYPE"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PRAC5_LOCALES}"
    COMMAND "${PRAC5_LOCALEDEF}" -i es_ES -f UTF-8 "${PRAC5_LOCALES}/es_ES.UTF-8"
    COMMENT "Compilando la configuración regional es_ES.UTF-8 para help2man"
    VERBATIM)
  add_custom_command(OUTPUT "${PRAC5_MANUAL_GZ}"
    COMMAND sh -c "SOURCE_DATE_EPOCH=$(\"$1\" -l \"$2\" -S Timestamp) LOCPATH=\"$3\" LANGUAGE=es \"$4\" -L es_ES.UTF-8 -N -i \"$5\" -o \"$6\" \"$7\" && gzip -9nf \"$6\""
      sh "${PRAC5_PARSECHANGELOG}" "${_recursos}/paquete/changelog" "${PRAC5_LOCALES}"
      "${PRAC5_HELP2MAN}" "${_recursos}/paquete/prac5.h2m" "${PRAC5_MANUAL}" "$<TARGET_FILE:prac5>"
    DEPENDS prac5 "${_recursos}/paquete/prac5.h2m" "${_recursos}/paquete/changelog"
      "${PRAC5_LOCALES}/es_ES.UTF-8/LC_CTYPE"
    COMMENT "Generando la página de manual prac5(1)"
    VERBATIM)
  # The English page: the program's own English --help (its catalogue beside it),
  # whose second line gives the short description.
  set(PRAC5_MANUAL_EN "${CMAKE_BINARY_DIR}/paquete/en/prac5.1")
  add_custom_command(OUTPUT "${PRAC5_MANUAL_EN}.gz"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/paquete/en"
    COMMAND sh -c "cd \"$5\" && nombre=$(LANGUAGE= \"$4\" --idioma en --help | sed -n '2s/^[^:]*: //; 2s/[.]$//p') && SOURCE_DATE_EPOCH=$(\"$1\" -l \"$2\" -S Timestamp) \"$3\" -N -n \"$nombre\" --help-option='--help --idioma en' --version-option='--version --idioma en' -o \"$6\" \"$4\" && gzip -9nf \"$6\""
      sh "${PRAC5_PARSECHANGELOG}" "${_recursos}/paquete/changelog" "${PRAC5_HELP2MAN}"
      "$<TARGET_FILE:prac5>" "${PRAC5_CARPETA}" "${PRAC5_MANUAL_EN}"
    DEPENDS prac5 recursos "${_recursos}/paquete/changelog" "${PRAC5_CARPETA}/en.mo"
    COMMENT "Generando la página de manual prac5(1) en inglés"
    VERBATIM)
  add_custom_target(manual ALL DEPENDS "${PRAC5_MANUAL_GZ}" "${PRAC5_MANUAL_EN}.gz")
  install(FILES "${PRAC5_MANUAL_GZ}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES "${PRAC5_MANUAL_EN}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/en/man1" RENAME prac5.1.gz)
endif()

# ------------------------------------------------------------------ the package
# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME prac5)
set(CPACK_PACKAGE_VENDOR "The Práctica 5 de ZOLT authors")
# The project has no public address yet: .invalid says so (the changelog and the
# copyright file carry the same one).
set(CPACK_PACKAGE_CONTACT "The Práctica 5 de ZOLT authors <prac5@zolt.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Práctica 5 de ZOLT: recorte de segmentos y transformación de visión")
# Lines of at most 80 characters; a blank line starts a paragraph.
set(CPACK_PACKAGE_DESCRIPTION "Programa didáctico de gráficos por computador, en español, para las clases
y las prácticas de una asignatura de gráficos:

 * 1ª Parte: recorte de un segmento contra una ventana rectangular con el
   algoritmo de Cohen-Sutherland;
 * 2ª Parte: transformación ventana-vista de un dibujo de puntos enteros, sin
   deformación (un solo factor de escala) o con deformación (uno por eje).

Todo se dibuja sobre un lienzo de 2048 x 2048 con rejilla rotulada. Con
--pasos, cada pasada del recorte y cada factor de la transformación se
explican en una línea de estado, uno por clic.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Depends is computed from the libraries the installed program needs
# (dpkg-shlibdeps, package dpkg-dev), and the program is installed stripped.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# On Wayland the window frame is drawn by libdecor, with the plugin of this package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo")
set(CPACK_STRIP_FILES ON)
include(CPack)
