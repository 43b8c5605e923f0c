# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: the POSIX thread model,
# which std::thread and std::mutex need).
#
# Without Qt (the core, lexim-daten.exe and the core's tests) the programs are linked statically, so that they run
# without the compiler's DLLs:
#
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64.cmake -DLEXIM_OBERFLAECHE=OFF ...
#
# With LEXIM_QT_WINDOWS, the folder of a Qt 6 built for MinGW-w64 (tools/qt-windows.sh builds it), the whole
# trainer is built against that Qt; the host's Qt tools (moc, rcc, uic) serve for it. Qt's DLLs link the compiler's
# runtime DLLs, so the programs do as well: one C++ runtime in the process, shipped beside the program.
#
#   cmake -S . -B build-windows-qt --toolchain cmake/mingw-w64.cmake -DLEXIM_QT_WINDOWS=~/.cache/lexim/qt-... ...
#
# Built test programs and the catalogue tool of the demo build run under Wine.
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

# The toolchain file is read again for every try_compile; these settings go along.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LEXIM_QT_WINDOWS)

if(LEXIM_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH "${LEXIM_QT_WINDOWS}")
  # The host's Qt (Debian's qt6-base-dev-tools, the same version) runs moc, rcc and uic.
  set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools serve the cross build")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host Qt's CMake packages")
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

# Debian's wine64 puts its loader outside PATH; /usr/bin/wine finds it as well. Programs built against the Qt for
# Windows find its DLLs (and the compiler's runtime beside them) through WINEPATH.
find_program(LEXIM_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(LEXIM_WINE NAMES wine64 wine)
if(LEXIM_WINE AND LEXIM_QT_WINDOWS)
  set(CMAKE_CROSSCOMPILING_EMULATOR env "WINEPATH=Z:${LEXIM_QT_WINDOWS}/bin" "${LEXIM_WINE}")
elseif(LEXIM_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${LEXIM_WINE}")
endif()
