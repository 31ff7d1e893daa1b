# The web build's toolchain: Emscripten found from its compiler on the PATH (Debian's emcc is a
# wrapper in the Emscripten folder; an SDK's emcc sits there itself), handing over to the
# toolchain file that comes with it.
find_program(QUIR_EMCC emcc)
if(NOT QUIR_EMCC)
  message(FATAL_ERROR "emcc not found on the PATH: install emscripten")
endif()
get_filename_component(_quir_emcc_real "${QUIR_EMCC}" REALPATH)
get_filename_component(_quir_emscripten_root "${_quir_emcc_real}" DIRECTORY)
find_file(QUIR_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
          HINTS "${_quir_emscripten_root}/cmake/Modules/Platform" NO_DEFAULT_PATH)
if(NOT QUIR_EMSCRIPTEN_TOOLCHAIN)
  message(FATAL_ERROR "no Emscripten.cmake beside ${_quir_emcc_real}")
endif()
include("${QUIR_EMSCRIPTEN_TOOLCHAIN}")
