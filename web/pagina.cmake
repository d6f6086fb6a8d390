# The web page (an Emscripten build; scripts/web.sh runs it): the program linked
# for the browser, its resources and sample drawings preloaded into its folder
# (PRAC5_CARPETA, which holds nothing else here), and index.html.
set(PRAC5_PAGINA "${CMAKE_BINARY_DIR}/pagina" CACHE PATH "Where the page is built")
set(_datos "${PRAC5_CARPETA}/MAC_OS.fnt" "${PRAC5_CARPETA}/iconos.pcx" "${PRAC5_CARPETA}/prac5.pcx"
  "${PRAC5_CARPETA}/en.mo"
  ${DIBUJOS_COPIADOS})

set_target_properties(prac5 PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PRAC5_PAGINA}" SUFFIX ".js")
add_dependencies(prac5 recursos dibujos)
# The waits sleep through ASYNCIFY (the browser gets its turn while the program's
# loops wait); the program's end runs its exit path, which the page shows.
# ASYNCIFY would instrument every function that calls through a pointer (all of
# Allegro's drawing, libpng, much of SDL): web/sin_espera.txt names those that
# never lie on a sleeping stack (Allegro, libpng, zlib and the C library, which
# never call back into the program's waits; SDL's pixel, error and string
# helpers; the program's own drawing primitives), about a fifth of the page's
# weight. SDL's window, surface, event and audio functions stay instrumented:
# some reach SDL_Delay, which sleeps. A name there that no longer exists is only
# warned about; one added wrongly shows as "null function" in the page's tests.
# A C++ name is matched with its parameters, as in "GUI_traduce(*)": brackets
# in a pattern must pair, or the link fails ("failed to parse lists"). The
# catalogue's lookup, the geometry's reading, the step panel's and the practice
# mode's texts, strings and containers are there: they only compute and format.
target_link_options(prac5 PRIVATE
  -Oz -sASYNCIFY "-sASYNCIFY_REMOVE=@${CMAKE_SOURCE_DIR}/web/sin_espera.txt"
  -sASYNCIFY_STACK_SIZE=65536 -sMALLOC=emmalloc -sTEXTDECODER=2 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=1
  -sEXPORTED_RUNTIME_METHODS=FS,ENV -sINVOKE_RUN=1
  # Of what a page may hand Emscripten's glue, what this page does.
  "-sINCOMING_MODULE_JS_API=[canvas,arguments,preRun,print,printErr,onRuntimeInitialized,onExit]" -sSUPPORT_ERRNO=0
  # What SDL's audio for the browser calls in Emscripten's own library (in a file:
  # their names begin with a dollar, which the link line would not keep).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/funciones_sdl.txt"
  "--preload-file=${PRAC5_CARPETA}@/"
  # The catalogue is served beside the page, and the page gives it to the program.
  "--exclude-file=${PRAC5_CARPETA}/en.mo")
set_property(TARGET prac5 APPEND PROPERTY LINK_DEPENDS ${_datos} "${CMAKE_SOURCE_DIR}/web/sin_espera.txt"
  "${CMAKE_SOURCE_DIR}/web/funciones_sdl.txt")
# Emscripten's glue with its own names shortened (Debian's terser): a quarter
# less to fetch. Only `Module` is the page's; the rest is the glue's own, and the
# program reaches it through the import object's keys, which stay.
find_program(PRAC5_TERSER terser)
if(NOT PRAC5_TERSER)
  message(FATAL_ERROR "Falta terser: instala el paquete terser (scripts/dependencias.sh --web).")
endif()
# The program's code optimized for size again until it no longer shrinks (emcc's
# link makes one pass): a few KB less, with the features the page already uses.
find_program(PRAC5_WASM_OPT wasm-opt)
if(NOT PRAC5_WASM_OPT)
  message(FATAL_ERROR "Falta wasm-opt: instala el paquete binaryen (scripts/dependencias.sh --web).")
endif()
add_custom_command(TARGET prac5 POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${PRAC5_TERSER} "$<TARGET_FILE:prac5>" --compress passes=2
    --mangle --enclose Module:Module -o "$<TARGET_FILE:prac5>"
  COMMAND ${PRAC5_WASM_OPT} -Oz --converge --enable-sign-ext --enable-mutable-globals "${PRAC5_PAGINA}/prac5.wasm"
    -o "${PRAC5_PAGINA}/prac5.wasm"
  VERBATIM)

# The page and its scripts without their comments and indentation: what a reader
# needs is in web/. Written only when changed, so that what depends on them is
# not remade for nothing.
function(prac5_sin_comentarios origen destino)
  file(READ "${origen}" _texto)
  string(REGEX REPLACE "^(// [^\n]*\n)+" "" _texto "${_texto}")
  string(REGEX REPLACE "\n[ \t]+" "\n" _texto "${_texto}")
  string(REGEX REPLACE "\n// [^\n]*" "" _texto "${_texto}")
  string(REGEX REPLACE ";  // [^\n]*" ";" _texto "${_texto}")
  string(REGEX REPLACE "\n/\\* [^\n]*\\*/" "" _texto "${_texto}")
  file(WRITE "${destino}.nuevo" "${_texto}")
  file(COPY_FILE "${destino}.nuevo" "${destino}" ONLY_IF_DIFFERENT)
  file(REMOVE "${destino}.nuevo")
endfunction()
configure_file("${CMAKE_SOURCE_DIR}/web/index.html" "${CMAKE_BINARY_DIR}/index.html" @ONLY)
# The page's scripts are served as one file, pagina.js, in the order index.html
# names them: one fetch, and one compressed stream, instead of fourteen (about
# 5 KB less on a first visit). The page served names pagina.js in their place.
file(READ "${CMAKE_BINARY_DIR}/index.html" _pagina)
string(REGEX MATCHALL "<script src=\"[a-z_]+\\.js\"></script>\n" _etiquetas "${_pagina}")
set(PRAC5_GUIONES_PAGINA "")
foreach(_etiqueta ${_etiquetas})
  string(REGEX REPLACE "<script src=\"([a-z_]+\\.js)\"></script>\n" "\\1" _guion "${_etiqueta}")
  list(APPEND PRAC5_GUIONES_PAGINA ${_guion})
  string(REPLACE "${_etiqueta}" "" _pagina "${_pagina}")
endforeach()
string(REPLACE "</script>\n<script async src=\"prac5.js\">" "</script>\n<script src=\"pagina.js\"></script>\n<script async src=\"prac5.js\">"
  _pagina "${_pagina}")
file(WRITE "${CMAKE_BINARY_DIR}/index_servido.html" "${_pagina}")
prac5_sin_comentarios("${CMAKE_BINARY_DIR}/index_servido.html" "${PRAC5_PAGINA}/index.html")
configure_file("${CMAKE_SOURCE_DIR}/web/manifest.webmanifest" "${PRAC5_PAGINA}/manifest.webmanifest" COPYONLY)
# The home screen's icons are the program's own, as the desktop's.
configure_file("${PRAC5_RECURSOS_NATIVOS}/escritorio/prac5-256.png" "${PRAC5_PAGINA}/icono-256.png" COPYONLY)
configure_file("${PRAC5_RECURSOS_NATIVOS}/escritorio/prac5-enmascarable-512.png" "${PRAC5_PAGINA}/icono-enmascarable-512.png"
  COPYONLY)
configure_file("${PRAC5_RECURSOS_NATIVOS}/escritorio/prac5-apple-180.png" "${PRAC5_PAGINA}/icono-apple-180.png" COPYONLY)
# The page's scripts, one job to a file in web/ (index.html names them, in the
# order they run): without their comments, joined in that order and minified by
# terser (local names only: the scripts share their top-level names) into
# pagina.js, which the offline worker keeps.
set(_juntos "${CMAKE_BINARY_DIR}/guiones/juntos.js")
file(WRITE "${_juntos}.nuevo" "")
foreach(_guion ${PRAC5_GUIONES_PAGINA})
  # Read at configure time: an edit to the script configures anew.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/${_guion}")
  prac5_sin_comentarios("${CMAKE_SOURCE_DIR}/web/${_guion}" "${CMAKE_BINARY_DIR}/guiones/${_guion}")
  file(READ "${CMAKE_BINARY_DIR}/guiones/${_guion}" _texto)
  file(APPEND "${_juntos}.nuevo" "${_texto}\n")
endforeach()
file(COPY_FILE "${_juntos}.nuevo" "${_juntos}" ONLY_IF_DIFFERENT)
file(REMOVE "${_juntos}.nuevo")
add_custom_command(OUTPUT "${PRAC5_PAGINA}/pagina.js"
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${PRAC5_TERSER} "${_juntos}" --compress passes=2
    --mangle -o "${PRAC5_PAGINA}/pagina.js"
  DEPENDS "${_juntos}"
  VERBATIM)
add_custom_target(guiones_pagina ALL DEPENDS "${PRAC5_PAGINA}/pagina.js")
# The page's catalogue leaves out what only the terminal's commands say (the help,
# the class summary), which a page cannot be asked for: 1.4 KB less to fetch.
find_program(PRAC5_MSGGREP msggrep)
find_program(PRAC5_MSGFMT msgfmt)
if(NOT PRAC5_MSGGREP OR NOT PRAC5_MSGFMT)
  message(FATAL_ERROR "Falta msggrep o msgfmt: instala el paquete gettext (scripts/dependencias.sh).")
endif()
add_custom_command(OUTPUT "${PRAC5_PAGINA}/en.mo"
  COMMAND ${PRAC5_MSGGREP} --invert-match -X -e "^--help" -e "^class summary" "${CMAKE_SOURCE_DIR}/po/en.po"
    -o "${CMAKE_BINARY_DIR}/en_pagina.po"
  COMMAND ${PRAC5_MSGFMT} --check --no-hash -o "${PRAC5_PAGINA}/en.mo" "${CMAKE_BINARY_DIR}/en_pagina.po"
  DEPENDS "${CMAKE_SOURCE_DIR}/po/en.po")
add_custom_target(catalogo_pagina ALL DEPENDS "${PRAC5_PAGINA}/en.mo")
# The catalogue is made by the resources' target, in another folder: a parallel
# build must make it first.
add_dependencies(catalogo_pagina recursos)
add_dependencies(prac5 catalogo_pagina)
# The offline worker's key follows the page's files; the worker, too, without its
# comments.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/sw.js")
prac5_sin_comentarios("${CMAKE_SOURCE_DIR}/web/sw.js" "${CMAKE_BINARY_DIR}/sw.js")
set(_guiones_hechos "${PRAC5_PAGINA}/pagina.js")
set(_guiones "pagina.js")
add_custom_command(OUTPUT "${PRAC5_PAGINA}/sw.js"
  COMMAND ${CMAKE_COMMAND} -DPAGINA=${PRAC5_PAGINA} -DPLANTILLA=${CMAKE_BINARY_DIR}/sw.js -DGUIONES=${_guiones}
    -P ${CMAKE_SOURCE_DIR}/web/clave.cmake
  DEPENDS prac5 "$<TARGET_FILE:prac5>" "${PRAC5_PAGINA}/index.html" "${PRAC5_PAGINA}/manifest.webmanifest"
    ${_guiones_hechos}
    "${PRAC5_PAGINA}/en.mo"
    "${CMAKE_BINARY_DIR}/sw.js" "${CMAKE_SOURCE_DIR}/web/clave.cmake"
  VERBATIM)
add_custom_target(pagina DEPENDS "${PRAC5_PAGINA}/sw.js")
