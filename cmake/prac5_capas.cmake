# The program's layers. Each layer is a static library linked to the layers below
# it only, and each sees only its own headers and those below: the headers of a
# layer are linked into an include tree of its own (<build>/capas/<layer>), so that
# an include of a higher layer's header is "file not found" at compile time.
#
#   prac5_platform    platform/          window, input, tick, tone: the interface, and
#                                        its backends prac5_platform_sdl and _guion
#   prac5_gui         gui/               the toolkit, its font and the program's icon
#   prac5_geometry    geometry/          clipping, matrices, drawing file, mapping: computation only
#   prac5_canvas      canvas/            the world canvas, the view, the main screen's layout, safe pixels
#   prac5_exercises   exercises/         the coordinate form, the two exercises and their result displays
#   prac5_shell       shell/             start-up, options, the main screen and the menu loop
#                                        (shell/main.cpp is the program itself, linked to it)
#
# Each layer is one folder, all of it: a file belongs to the layer of its folder.
#
# Included by the main build and by the fuzz sub-build. Expects PRAC5_RAIZ (the
# source tree), PRAC5_SANEAR and PRAC5_ERRORES, and optionally
# PRAC5_OPCIONES_EXTRA (compile options for every layer, e.g. the fuzzer's
# instrumentation).

find_package(PkgConfig REQUIRED)
pkg_check_modules(ALLEGRO REQUIRED IMPORTED_TARGET allegro)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
find_package(Threads REQUIRED)

# Sanitizers: on every target of a sanitizer build, program and tests alike, since
# both are linked together.
add_library(prac5_saneado INTERFACE)
if(PRAC5_SANEAR)
  target_compile_options(prac5_saneado INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(prac5_saneado INTERFACE -fsanitize=address,undefined)
endif()

# The program's own code: every warning below, errors with PRAC5_ERRORES.
add_library(prac5_opciones INTERFACE)
# clang's -Wconversion takes in -Wsign-conversion, GCC's does not: both compilers
# are held to GCC's meaning.
target_compile_options(prac5_opciones INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion> ${PRAC5_OPCIONES_EXTRA})
if(PRAC5_ERRORES)
  target_compile_options(prac5_opciones INTERFACE -Werror)
endif()
# On Linux the C library's checked string and memory calls, as a distribution
# builds its packages (they need the optimiser, so not in Debug builds).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  target_compile_definitions(prac5_opciones INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
target_link_libraries(prac5_opciones INTERFACE prac5_saneado)

# The tests, the test drivers and the resource generators: the common warnings,
# never as errors.
add_library(prac5_opciones_pruebas INTERFACE)
target_compile_options(prac5_opciones_pruebas INTERFACE -Wall -Wextra)
target_link_libraries(prac5_opciones_pruebas INTERFACE prac5_saneado)

# prac5_capa(<name> SOURCES <files...> HEADERS <files...> LINKS <targets...>)
# Files are relative to PRAC5_RAIZ.
function(prac5_capa nombre)
  cmake_parse_arguments(C "" "" "SOURCES;HEADERS;LINKS" ${ARGN})
  prac5_arbol(${nombre} ${C_HEADERS})
  list(TRANSFORM C_SOURCES PREPEND "${PRAC5_RAIZ}/")
  add_library(${nombre} STATIC ${C_SOURCES})
  target_include_directories(${nombre} PUBLIC "${CMAKE_BINARY_DIR}/capas/${nombre}")
  target_link_libraries(${nombre} PUBLIC ${C_LINKS} prac5_saneado PRIVATE prac5_opciones)
endfunction()

# The include tree <build>/capas/<name>: links to the given headers, nothing else.
function(prac5_arbol nombre)
  set(arbol "${CMAKE_BINARY_DIR}/capas/${nombre}")
  file(REMOVE_RECURSE "${arbol}")
  foreach(h ${ARGN})
    get_filename_component(carpeta "${arbol}/${h}" DIRECTORY)
    file(MAKE_DIRECTORY "${carpeta}")
    file(CREATE_LINK "${PRAC5_RAIZ}/${h}" "${arbol}/${h}" SYMBOLIC)
  endforeach()
endfunction()

# The files of one layer, relative to PRAC5_RAIZ.
function(prac5_archivos variable)
  file(GLOB lista CONFIGURE_DEPENDS RELATIVE "${PRAC5_RAIZ}" ${ARGN})
  set(${variable} ${lista} PARENT_SCOPE)
endfunction()

set(_r "${PRAC5_RAIZ}")
# The platform is one header with two backends behind it; whatever is linked into
# an executable picks one: prac5_platform_sdl (the window, for the program, its
# drivers and benchmarks) or prac5_platform_guion (no window, scripted input, for
# the toolkit's tests and the resource generators). What both share is the layer itself.
# What the program asks of the operating system has one file per system.
if(WIN32)
  set(_sistema platform/sistema_windows.cpp platform/azar_glibc.cpp)
elseif(EMSCRIPTEN)
  set(_sistema platform/sistema_posix.cpp platform/posix_web.cpp platform/azar_glibc.cpp)
else()
  set(_sistema platform/sistema_posix.cpp platform/posix_escritorio.cpp)
endif()
prac5_capa(prac5_platform
  SOURCES platform/comun.cpp platform/presentacion.cpp platform/idioma.cpp ${_sistema}
  HEADERS platform/plataforma.h platform/cp437.h platform/presentacion.h platform/sistema.h
  LINKS PkgConfig::ALLEGRO Threads::Threads m)
if(WIN32)
  # The user's folders (shell32, ole32, uuid).
  target_link_libraries(prac5_platform PUBLIC shell32 ole32 uuid)
endif()
# The backends' own headers, seen by the platform's sources only.
prac5_arbol(prac5_platform_interno platform/interno.h platform/guion.h platform/sonido.h
  platform/sdl_eventos.h platform/sdl_tiempo.h platform/sdl_ventana.h
  platform/sdl_presenta.h platform/sdl_video.h platform/sdl_anfitrion.h platform/sdl_x11.h
  platform/eco.h)
target_include_directories(prac5_platform PRIVATE "${CMAKE_BINARY_DIR}/capas/prac5_platform_interno")
function(prac5_motor nombre)
  cmake_parse_arguments(M "" "" "SOURCES;LINKS" ${ARGN})
  list(TRANSFORM M_SOURCES PREPEND "${PRAC5_RAIZ}/")
  add_library(${nombre} OBJECT ${M_SOURCES})
  target_include_directories(${nombre} PRIVATE "${CMAKE_BINARY_DIR}/capas/prac5_platform_interno")
  target_link_libraries(${nombre} PUBLIC prac5_platform ${M_LINKS} prac5_saneado PRIVATE prac5_opciones)
endfunction()
# The SDL backend by job, each file with a header of its own: the entry points
# (which hold the backend's one state), the event pump, the window, the
# presentation, the clock and tick, the echo, the choice of video driver (a system
# with drivers of its own replaces that file alone), the X server's word on the
# window's size, and the tone.
# What the SDL backend does differently in a web page has a file for each host.
if(EMSCRIPTEN)
  set(_anfitrion platform/sdl_web.cpp)
else()
  set(_anfitrion platform/sdl_escritorio.cpp)
endif()
prac5_motor(prac5_platform_sdl
  SOURCES platform/sdl_plataforma.cpp platform/sdl_eventos.cpp platform/sdl_ventana.cpp
    platform/sdl_presenta.cpp platform/sdl_tiempo.cpp platform/sdl_eco.cpp platform/sdl_video.cpp
    platform/sdl_x11.cpp platform/sonido.cpp ${_anfitrion} LINKS PkgConfig::SDL2)
prac5_motor(prac5_platform_guion SOURCES platform/plataforma_guion.cpp)
# What links the scripted backend may drive it.
prac5_arbol(prac5_platform_guion platform/guion.h)
target_include_directories(prac5_platform_guion PUBLIC "${CMAKE_BINARY_DIR}/capas/prac5_platform_guion")

prac5_archivos(_c "${_r}/gui/*.cpp")
prac5_archivos(_h "${_r}/gui/*.h")
prac5_capa(prac5_gui SOURCES ${_c} HEADERS ${_h} LINKS prac5_platform PkgConfig::LIBPNG)

prac5_archivos(_c "${_r}/geometry/*.cpp")
prac5_archivos(_h "${_r}/geometry/*.h")
prac5_capa(prac5_geometry SOURCES ${_c} HEADERS ${_h} LINKS prac5_platform)

prac5_archivos(_c "${_r}/canvas/*.cpp")
prac5_archivos(_h "${_r}/canvas/*.h")
prac5_capa(prac5_canvas SOURCES ${_c} HEADERS ${_h} LINKS prac5_geometry prac5_gui)

prac5_archivos(_c "${_r}/exercises/*.cpp")
prac5_archivos(_h "${_r}/exercises/*.h")
# The class summary is a desktop command (prac5 --resumen): the page, which has no
# command line, links the file that says so in its place (resumen_pagina.cpp),
# and its unit tests take the summary's own file (tests/CMakeLists.txt).
if(EMSCRIPTEN)
  list(REMOVE_ITEM _c exercises/resumen.cpp)
else()
  list(REMOVE_ITEM _c exercises/resumen_pagina.cpp)
endif()
prac5_capa(prac5_exercises SOURCES ${_c} HEADERS ${_h} LINKS prac5_canvas)

prac5_archivos(_c "${_r}/shell/*.cpp")
list(REMOVE_ITEM _c shell/main.cpp)
prac5_archivos(_h "${_r}/shell/*.h")
prac5_capa(prac5_shell SOURCES ${_c} HEADERS ${_h} LINKS prac5_exercises)
target_compile_definitions(prac5_shell PRIVATE PRAC5_VERSION="${PRAC5_VERSION_TEXTO}")
