# The libraries of the core that the system provides on Linux (Debian libsqlite3-dev, libpugixml-dev). A cross
# build has no such packages for its target, so tools/windows-tests.sh unpacks Debian's source packages and names
# their folders here; the libraries are then compiled with the project, statically.
#
#   LEXIM_SQLITE_QUELLE   a folder holding the amalgamation sqlite3.c and sqlite3.h
#   LEXIM_PUGIXML_QUELLE  the folder holding pugixml.cpp and its headers (src/ of the source package)
set(LEXIM_SQLITE_QUELLE "" CACHE PATH "SQLite amalgamation to compile instead of the system's libsqlite3")
set(LEXIM_PUGIXML_QUELLE "" CACHE PATH "pugixml sources to compile instead of the system's libpugixml")

if(LEXIM_SQLITE_QUELLE)
  enable_language(C)
  add_library(lexim_sqlite3 STATIC "${LEXIM_SQLITE_QUELLE}/sqlite3.c")
  target_include_directories(lexim_sqlite3 SYSTEM PUBLIC "${LEXIM_SQLITE_QUELLE}")
  # As Debian builds it, less what a program that links it statically cannot use (loadable extensions).
  target_compile_definitions(lexim_sqlite3 PRIVATE SQLITE_SECURE_DELETE SQLITE_ENABLE_COLUMN_METADATA
                                                   SQLITE_ENABLE_UNLOCK_NOTIFY SQLITE_OMIT_LOAD_EXTENSION)
  add_library(SQLite::SQLite3 ALIAS lexim_sqlite3)
else()
  find_package(SQLite3 REQUIRED)
endif()

if(LEXIM_PUGIXML_QUELLE)
  add_library(lexim_pugixml STATIC "${LEXIM_PUGIXML_QUELLE}/pugixml.cpp")
  target_include_directories(lexim_pugixml SYSTEM PUBLIC "${LEXIM_PUGIXML_QUELLE}")
  target_compile_features(lexim_pugixml PRIVATE cxx_std_20)
  add_library(pugixml::pugixml ALIAS lexim_pugixml)
else()
  find_package(pugixml REQUIRED)
endif()

# libpq, for the class on a PostgreSQL server (LEXIM_KLASSE): Debian's libpq-dev. The sender of the class runs on
# a thread of its own.
if(LEXIM_KLASSE)
  find_package(PostgreSQL REQUIRED)
endif()
find_package(Threads REQUIRED)
