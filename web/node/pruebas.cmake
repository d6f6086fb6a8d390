# The unit tests built for node (scripts/web.sh --pruebas): the same sources, run
# with the machine's own files (NODERAWFS) by web/node/unitarias.sh.
target_compile_options(pruebas_unitarias PRIVATE -fexceptions
  "SHELL:-include ${CMAKE_SOURCE_DIR}/web/node/sin_procesos.h")
target_link_options(pruebas_unitarias PRIVATE -fexceptions -sENVIRONMENT=node -sNODERAWFS=1
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
