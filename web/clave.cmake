# Writes the page's service worker with a key made of its files' contents, so a
# build that changes any of them replaces the cache of an earlier one.
# The worker is given the list of the page's scripts (GUIONES, comma-separated).
#   cmake -DPAGINA=dir -DPLANTILLA=sw.js -DGUIONES=a.js,b.js -P clave.cmake
set(_todo "")
string(REPLACE "," ";" _guiones "${GUIONES}")
foreach(f index.html prac5.js prac5.wasm prac5.data manifest.webmanifest icono-enmascarable-512.png icono-apple-180.png
  ${_guiones} en.mo)
  file(SHA256 "${PAGINA}/${f}" _h)
  string(APPEND _todo "${_h}")
endforeach()
string(SHA256 _clave "${_todo}")
string(SUBSTRING "${_clave}" 0 16 PRAC5_CLAVE_PAGINA)
set(PRAC5_GUIONES_PAGINA "${GUIONES}")
configure_file("${PLANTILLA}" "${PAGINA}/sw.js" @ONLY)
