# The batch designer's chapter prints a sample plots file. A user copies it from the PDF: the text layer
# (pdftotext) must give the file back line for line, the header with every column name whole, so that
# the batch designer reads it and designs the plots as it does the file itself. Takes PDFTOTEXT,
# MANUAL (the operational manual's PDF), BATCH, SAMPLE (the sample file), EXPECTED (its results) and
# WORK (a folder for the copied file and its results).
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${PDFTOTEXT} -enc UTF-8 ${MANUAL} - OUTPUT_VARIABLE text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pdftotext cannot read ${MANUAL}")
endif()
file(STRINGS ${SAMPLE} sampleLines)
list(LENGTH sampleLines lineCount)
list(GET sampleLines 0 header)

# The copy: from the line the header starts on, as many lines as the file has.
string(FIND "${text}" "\nplot,village," at)
if(at EQUAL -1)
    message(FATAL_ERROR "the manual's text layer holds no line that starts the sample's header \"plot,village,\"")
endif()
math(EXPR at "${at} + 1")
string(SUBSTRING "${text}" ${at} -1 rest)
string(REPLACE ";" "<semicolon>" rest "${rest}")
string(REPLACE "\n" ";" restLines "${rest}")
list(SUBLIST restLines 0 ${lineCount} copied)
list(GET copied 0 copiedHeader)
if(NOT copiedHeader STREQUAL header)
    message(FATAL_ERROR "the header copied from the manual reads\n  ${copiedHeader}\nthe file's\n  ${header}")
endif()
string(REPLACE "<semicolon>" ";" copied "${copied}")
list(JOIN copied "\n" copiedFile)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/copied-plots.csv "${copiedFile}\n")

execute_process(COMMAND ${BATCH} ${WORK}/copied-plots.csv -o ${WORK}/copied-results.csv --quiet
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 2)
    message(FATAL_ERROR "the batch designer cannot read the file copied from the manual: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/copied-results.csv ${EXPECTED}
                RESULT_VARIABLE differs)
if(differs)
    file(READ ${WORK}/copied-results.csv got)
    message(FATAL_ERROR "the plots copied from the manual give other results than ${EXPECTED}:\n${got}")
endif()
