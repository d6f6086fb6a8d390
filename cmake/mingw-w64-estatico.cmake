# Read at the end of every project() of a Windows cross build (see mingw-w64.cmake):
# libraries are found as static archives only, never as a DLL's import library.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
