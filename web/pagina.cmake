# The web page (an Emscripten build; scripts/web.sh runs it): the program linked
# for the browser, its resources and sample drawings preloaded into its folder,
# and index.html. The resource files come from a build for this machine, whose
# generators run here (PRAC5_RECURSOS: its ready-to-run folder).
set(PRAC5_RECURSOS "" CACHE PATH "Ready-to-run folder of a build for this machine, with the resource files")
set(PRAC5_PAGINA "${CMAKE_BINARY_DIR}/pagina" CACHE PATH "Where the page is built")
if(NOT EXISTS "${PRAC5_RECURSOS}/MAC_OS.fnt")
  message(FATAL_ERROR "PRAC5_RECURSOS (${PRAC5_RECURSOS}) no tiene los recursos del programa")
endif()

# The program's folder as the page sees it: the resources beside the drawings.
set(_recursos MAC_OS.fnt iconos.pcx prac5.pcx)
set(_copiados "")
foreach(r ${_recursos})
  add_custom_command(OUTPUT "${PRAC5_CARPETA}/${r}"
    COMMAND ${CMAKE_COMMAND} -E copy "${PRAC5_RECURSOS}/${r}" "${PRAC5_CARPETA}/${r}"
    DEPENDS "${PRAC5_RECURSOS}/${r}")
  list(APPEND _copiados "${PRAC5_CARPETA}/${r}")
endforeach()
add_custom_target(recursos ALL DEPENDS ${_copiados})

set_target_properties(prac5 PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PRAC5_PAGINA}" SUFFIX ".js")
add_dependencies(prac5 recursos dibujos)
# The waits sleep through ASYNCIFY (the browser gets its turn while the program's
# loops wait); the program's end runs its exit path, which the page shows.
target_link_options(prac5 PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=1
  -sEXPORTED_RUNTIME_METHODS=FS -sINVOKE_RUN=1
  # What SDL's audio for the browser calls in Emscripten's own library (in a file:
  # their names begin with a dollar, which the link line would not keep).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/funciones_sdl.txt"
  "--preload-file=${PRAC5_CARPETA}@/")
set_property(TARGET prac5 APPEND PROPERTY LINK_DEPENDS ${_copiados} ${DIBUJOS_COPIADOS})

configure_file("${CMAKE_SOURCE_DIR}/web/index.html" "${PRAC5_PAGINA}/index.html" @ONLY)
add_custom_target(pagina DEPENDS prac5)
