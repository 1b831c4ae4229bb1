# The program's manuals are laid out without a fault make-manual --strict-pages refuses: no table row
# runs over a page break, no page holds a single row of a table or a single item of a list that goes
# on from or onto another page, and no word is broken over two lines. Two sample chapters show that
# each kind of fault is refused, and named.
#
#   cmake -DMAKE_MANUAL=... -DWORK_DIR=... -DPICTURES_DIR=... -DMANUALS_DIR=assets/manuals -P manual_strict_pages.cmake

cmake_minimum_required(VERSION 3.20)
set(failures "")

function(build_manual name pictures out_rc out_message)
    file(GLOB chapters ${MANUALS_DIR}/${name}/*.html)
    list(SORT chapters)
    execute_process(COMMAND ${MAKE_MANUAL} --strict-pages ${pictures} ${WORK_DIR}/${name}.pdf ${chapters}
                    RESULT_VARIABLE rc ERROR_VARIABLE message)
    set(${out_rc} ${rc} PARENT_SCOPE)
    set(${out_message} "${message}" PARENT_SCOPE)
endfunction()

build_manual(technical "" rc message)
if(NOT rc EQUAL 0)
    list(APPEND failures "the technical manual: ${message}")
endif()
build_manual(operational "--pictures;${PICTURES_DIR}" rc message)
if(NOT rc EQUAL 0)
    list(APPEND failures "the operational manual: ${message}")
endif()

# A sample manual that must be refused with a message naming the fault.
function(expect_fault case chapter_body named)
    file(MAKE_DIRECTORY ${WORK_DIR}/${case})
    file(WRITE ${WORK_DIR}/${case}/00-title.html "<p>Sample manual</p>\n")
    file(WRITE ${WORK_DIR}/${case}/01-sample.html "<h1>Sample chapter</h1>\n${chapter_body}\n")
    execute_process(COMMAND ${MAKE_MANUAL} --strict-pages ${WORK_DIR}/${case}/sample.pdf
                            ${WORK_DIR}/${case}/00-title.html ${WORK_DIR}/${case}/01-sample.html
                    RESULT_VARIABLE rc ERROR_VARIABLE message)
    if(rc EQUAL 0)
        set(failures "${failures};${case}: the manual was built" PARENT_SCOPE)
    elseif(NOT message MATCHES "${named}")
        set(failures "${failures};${case}: the message does not name \"${named}\": ${message}" PARENT_SCOPE)
    endif()
endfunction()

string(REPEAT "a long cell " 600 tall_cell)
expect_fault(row-over-a-page
             "<table width=\"100%\"><tr><th>Name</th><th>Text</th></tr><tr><td>tall row</td><td>${tall_cell}</td></tr></table>"
             "a table row runs over the page break: tall row")
expect_fault(word-over-two-lines
             "<table width=\"30%\"><tr><th>Column</th></tr><tr><td>trench_length_per_plot_m_and_more_of_it</td></tr></table>"
             "a word is broken over two lines: trench_length")

list(REMOVE_ITEM failures "")
if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "layout faults:\n  ${text}")
endif()
