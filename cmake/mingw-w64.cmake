# Cross-building for 64-bit Windows with Debian's mingw-w64 (the -posix variant:
# its C++ library has std::thread and std::mutex, which GoogleTest needs).
# PRAC5_PREFIJO_WINDOWS names the folder the cross-built libraries are installed in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)
set(CMAKE_AR ${_triple}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${_triple}-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP ${_triple}-strip CACHE FILEPATH "")

if(NOT PRAC5_PREFIJO_WINDOWS AND DEFINED ENV{PRAC5_PREFIJO_WINDOWS})
  set(PRAC5_PREFIJO_WINDOWS "$ENV{PRAC5_PREFIJO_WINDOWS}")
endif()
# Seen by every try_compile, which runs with a toolchain of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PRAC5_PREFIJO_WINDOWS)
set(CMAKE_FIND_ROOT_PATH /usr/${_triple} ${PRAC5_PREFIJO_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees only the cross-built libraries, and their static link lines.
if(PRAC5_PREFIJO_WINDOWS)
  set(ENV{PKG_CONFIG_LIBDIR} "${PRAC5_PREFIJO_WINDOWS}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
set(PKG_CONFIG_ARGN --static)

# Static libraries only (zlib's import library would make the program need
# zlib1.dll): set after project(), since Windows' platform rules put the import
# libraries first. And the C and C++ runtimes go into the executable: it needs only
# the system's DLLs.
set(CMAKE_PROJECT_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-estatico.cmake")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
