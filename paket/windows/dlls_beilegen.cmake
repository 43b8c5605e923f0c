# Run at install time and for the build's program folder (paket/windows/CMakeLists.txt): lays beside the programs
# and plugins in the program folder
# every DLL they import from QUELLE (Qt's bin folder, which holds the compiler's runtime as well), and the DLLs
# those import in turn. The system's own DLLs (KERNEL32, USER32, ...) are not in QUELLE and stay out: every
# Windows has them. Windows finds a DLL whatever the case of its name, so the names are compared so.
#
#   ZIEL     the program folder (DLLs go into its top folder, where Windows looks first)
#   QUELLE   the folder the DLLs are taken from
#   OBJDUMP  MinGW-w64's objdump

cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

file(GLOB vorrat RELATIVE "${QUELLE}" "${QUELLE}/*.dll")
set(bekannt "")
foreach(name IN LISTS vorrat)
  string(TOLOWER "${name}" klein)
  set("dll_${klein}" "${name}")
endforeach()

file(GLOB_RECURSE offen "${ZIEL}/*.exe" "${ZIEL}/*.dll")
while(offen)
  list(POP_FRONT offen datei)
  execute_process(COMMAND "${OBJDUMP}" -p "${datei}" OUTPUT_VARIABLE kopf RESULT_VARIABLE fehler)
  if(fehler)
    message(FATAL_ERROR "${OBJDUMP} kann ${datei} nicht lesen.")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" eintraege "${kopf}")
  foreach(eintrag IN LISTS eintraege)
    string(REGEX REPLACE "^DLL Name: *" "" name "${eintrag}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" klein)
    if(DEFINED "dll_${klein}" AND NOT klein IN_LIST bekannt)
      list(APPEND bekannt "${klein}")
      set(quelle "${QUELLE}/${dll_${klein}}")
      file(INSTALL "${quelle}" DESTINATION "${ZIEL}" MESSAGE_LAZY)
      list(APPEND offen "${ZIEL}/${dll_${klein}}")
    endif()
  endforeach()
endwhile()

cmake_policy(POP)
