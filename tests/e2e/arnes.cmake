# The end-to-end harness, one library for the end-to-end tests and the soak run:
# defined once per build by whichever includes this first. The toolkit's test
# driver is known to it only where the end-to-end tests build one (include this
# after it); the soak run only starts prac5.
include_guard(GLOBAL)

add_library(arnes STATIC ${CMAKE_CURRENT_LIST_DIR}/arnes.cpp ${CMAKE_CURRENT_LIST_DIR}/arnes_imagen.cpp)
# Its users read the program's colours and code page from the source tree.
target_include_directories(arnes PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR})
target_link_libraries(arnes PUBLIC PkgConfig::ALLEGRO X11::X11 X11::Xtst prac5_opciones_pruebas)
if(TARGET banco)
  set(_banco "$<TARGET_FILE:banco>")
else()
  set(_banco "")
endif()
target_compile_definitions(arnes PRIVATE
  PRAC5_PROGRAMA="$<TARGET_FILE:prac5>"
  PRAC5_BANCO="${_banco}"
  PRAC5_CARPETA="${PRAC5_CARPETA}")
# The harness reads whole screens back many times a second: optimised even in a
# debug build, so that a loaded machine leaves it time to watch the program.
target_compile_options(arnes PRIVATE -O2)
