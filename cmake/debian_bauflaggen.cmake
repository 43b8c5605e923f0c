# The compiler and linker flags Debian builds its packages with, from dpkg-buildflags with every hardening
# feature: fortified string and memory functions (-D_FORTIFY_SOURCE=2), the stack protector, format checks,
# relocations read-only and bound at start (-z relro -z now). The Release build, from which the Debian package is
# made, takes them, so that the package's programs are hardened as Debian's own are (lintian checks it). The
# optimisation level and debug information stay those of the build type; the sanitizer build and a cross build
# go without.
find_program(LEXIM_DPKG_BUILDFLAGS dpkg-buildflags)
set(_lexim_bauflaggen_vorgabe OFF)
if(LEXIM_DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING AND NOT LEXIM_SANITIZER AND
   CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(_lexim_bauflaggen_vorgabe ON)
endif()
option(LEXIM_DEBIAN_BAUFLAGGEN "Build with the flags of dpkg-buildflags (hardening)" ${_lexim_bauflaggen_vorgabe})

# lexim_dpkg_flaggen(VARIABLE ART): the flags of one kind (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list, without -g and -O.
function(lexim_dpkg_flaggen variable art)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          "${LEXIM_DPKG_BUILDFLAGS}" --get ${art}
                  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                  OUTPUT_VARIABLE ausgabe OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${art} ist gescheitert (${ergebnis})")
  endif()
  separate_arguments(flaggen UNIX_COMMAND "${ausgabe}")
  list(FILTER flaggen EXCLUDE REGEX "^-(g|O[0-9s]?)$")
  set(${variable} "${flaggen}" PARENT_SCOPE)
endfunction()

if(LEXIM_DEBIAN_BAUFLAGGEN)
  if(NOT LEXIM_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "LEXIM_DEBIAN_BAUFLAGGEN braucht dpkg-buildflags (Debian-Paket dpkg-dev)")
  endif()
  lexim_dpkg_flaggen(cppflags CPPFLAGS)
  lexim_dpkg_flaggen(cxxflags CXXFLAGS)
  lexim_dpkg_flaggen(ldflags LDFLAGS)
  target_compile_options(lexim_einstellungen INTERFACE ${cppflags} ${cxxflags})
  target_link_options(lexim_einstellungen INTERFACE ${ldflags})
  string(JOIN " " alle ${cppflags} ${cxxflags} ${ldflags})
  message(STATUS "LEXIM: Bauflaggen von dpkg-buildflags: ${alle}")
endif()
