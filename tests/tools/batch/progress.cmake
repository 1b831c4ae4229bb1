# The progress bar of the batch designer on a file over a megabyte: never written when standard error
# is not a terminal, with --quiet, or while the results go to the terminal; drawn and ended with a
# line break on a pseudo-terminal.
# Takes BATCH (the program), WORK (a directory for the files) and SCRIPT (util-linux script, or empty).
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${BATCH} --template OUTPUT_VARIABLE template RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "--template failed with ${status}")
endif()
string(FIND "${template}" "\n" headerEnd)
string(SUBSTRING "${template}" 0 ${headerEnd} header)
math(EXPR rowStart "${headerEnd} + 1")
string(SUBSTRING "${template}" ${rowStart} -1 row)
string(REPEAT "${row}" 20000 rows)
file(WRITE ${WORK}/plots.csv "${header}\n${rows}")
file(SIZE ${WORK}/plots.csv size)
if(size LESS 1100000)
    message(FATAL_ERROR "the generated file has ${size} bytes, too few to call for the bar")
endif()

execute_process(COMMAND ${BATCH} ${WORK}/plots.csv -o ${WORK}/results.csv ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "standard error not a terminal: status ${status}, it read \"${err}\"")
endif()

if(NOT SCRIPT)
    message(STATUS "no pseudo-terminal (script) here: the terminal cases are not run")
    return()
endif()
execute_process(COMMAND ${SCRIPT} -qec "${BATCH} ${WORK}/plots.csv -o ${WORK}/results.csv" /dev/null
                OUTPUT_VARIABLE shown RESULT_VARIABLE status)
string(REPLACE "\r" "<CR>" shownLine "${shown}")
if(NOT status EQUAL 0 OR NOT shown MATCHES "\r20000 plots, 100% of the file, [0-9]+ plots/s\r?\n$")
    message(FATAL_ERROR "on a terminal: status ${status}, it read \"${shownLine}\"")
endif()
# The results on the terminal themselves: no bar torn up between them.
execute_process(COMMAND ${SCRIPT} -qec "${BATCH} ${WORK}/plots.csv" /dev/null OUTPUT_VARIABLE shown
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR shown MATCHES "plots/s")
    message(FATAL_ERROR "results on the terminal: status ${status}, a progress line among them")
endif()
execute_process(COMMAND ${SCRIPT} -qec "${BATCH} --quiet ${WORK}/plots.csv -o ${WORK}/results.csv" /dev/null
                OUTPUT_VARIABLE shown RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT shown STREQUAL "")
    message(FATAL_ERROR "--quiet on a terminal: status ${status}, it read \"${shown}\"")
endif()
