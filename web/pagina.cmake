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
target_link_options(prac5 PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=1
  -sEXPORTED_RUNTIME_METHODS=FS,ENV -sINVOKE_RUN=1
  # What SDL's audio for the browser calls in Emscripten's own library (in a file:
  # their names begin with a dollar, which the link line would not keep).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/funciones_sdl.txt"
  "--preload-file=${PRAC5_CARPETA}@/")
set_property(TARGET prac5 APPEND PROPERTY LINK_DEPENDS ${_datos})

configure_file("${CMAKE_SOURCE_DIR}/web/index.html" "${PRAC5_PAGINA}/index.html" @ONLY)
# The page's language and its catalogue, which the page reads beside it too.
configure_file("${CMAKE_SOURCE_DIR}/web/idioma.js" "${PRAC5_PAGINA}/idioma.js" COPYONLY)
configure_file("${CMAKE_SOURCE_DIR}/web/enlace.js" "${PRAC5_PAGINA}/enlace.js" COPYONLY)
add_custom_command(OUTPUT "${PRAC5_PAGINA}/en.mo"
  COMMAND ${CMAKE_COMMAND} -E copy "${PRAC5_CARPETA}/en.mo" "${PRAC5_PAGINA}/en.mo"
  DEPENDS "${PRAC5_CARPETA}/en.mo")
add_custom_target(catalogo_pagina ALL DEPENDS "${PRAC5_PAGINA}/en.mo")
add_dependencies(prac5 catalogo_pagina)
add_custom_target(pagina DEPENDS prac5)
