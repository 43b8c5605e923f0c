# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: the POSIX thread model,
# which std::thread and std::mutex need). The programs are linked statically, so that they run without the
# compiler's DLLs; built test programs and the catalogue tool of the demo build run under Wine.
#
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64.cmake -DLEXIM_OBERFLAECHE=OFF ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LEXIM_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LEXIM_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LEXIM_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LEXIM_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${LEXIM_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's wine64 puts its loader outside PATH; /usr/bin/wine finds it as well.
find_program(LEXIM_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(LEXIM_WINE NAMES wine64 wine)
if(LEXIM_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${LEXIM_WINE}")
endif()
