# Runs the batch designer on INPUT and compares its output with EXPECTED and its exit status with STATUS.
# OPTIONS, if given, are more options separated by commas ("--separator=semicolon,--json").
string(REPLACE "," ";" options "${OPTIONS}")
execute_process(COMMAND ${BATCH} ${INPUT} -o ${OUTPUT} --quiet ${options} RESULT_VARIABLE status)
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differs)
if(differs)
    file(READ ${OUTPUT} got)
    message(FATAL_ERROR "the output differs from ${EXPECTED}; it reads:\n${got}")
endif()
