# Converts a UTF-8 text file into code page 1252 with CR LF line ends (the format of the contents texts and of the
# diskette's ".RDO" files). A character that 1252 cannot hold stops the build with a message.
#   cmake -DQUELLE=in.txt -DZIEL=out.txt -P cp1252.cmake
execute_process(COMMAND iconv -f UTF-8 -t CP1252 "${QUELLE}"
                OUTPUT_VARIABLE inhalt ERROR_VARIABLE fehler RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "${QUELLE}: nicht in Codeseite 1252 darstellbar: ${fehler}")
endif()
string(REPLACE "\r\n" "\n" inhalt "${inhalt}")
string(REPLACE "\n" "\r\n" inhalt "${inhalt}")
file(WRITE "${ZIEL}" "${inhalt}")
