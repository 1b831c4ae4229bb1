# Checks the pictures of the windows in manuals built by make-manual:
#   - a chapter that shows a picture no script took, or names it unsafely, or comes without a pictures
#     directory, fails the build of its manual, and the message names the picture; so does a line
#     that may not wrap and runs past the page's edge;
#   - in a sample manual whose pictures meet the page feet at many places, and in the program's
#     operational manual, every placeholder became one image of the PDF (pdfimages), and every page
#     holds as many images as picture captions ("Figure C.N."): a picture is never parted from its
#     caption nor split over two pages;
#   - in the program's operational manual every picture is printed at 70 % of its size at 96 dpi or
#     more, that is at no more than 137 of its pixels an inch, so its labels stay readable on paper.
#
#   cmake -DPDFTOTEXT=... -DPDFINFO=... -DPDFIMAGES=... -DMAKE_MANUAL=... -DWORK_DIR=...
#         -DPICTURES_DIR=... -DCHAPTERS_DIR=... -DMANUAL=operational-manual.pdf -P manual_pictures.cmake

cmake_minimum_required(VERSION 3.20)
set(failures "")

# The page of every image in the PDF, in order.
function(image_pages pdf out)
    execute_process(COMMAND ${PDFIMAGES} -list ${pdf} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "pdfimages cannot read ${pdf}")
    endif()
    string(REPLACE "\n" ";" rows "${listing}")
    set(pages "")
    foreach(row IN LISTS rows)
        if(row MATCHES "^ *([0-9]+) +[0-9]+ +image ")
            list(APPEND pages ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(${out} "${pages}" PARENT_SCOPE)
endfunction()

function(check_pictures pdf expected)
    image_pages(${pdf} images)
    list(LENGTH images count)
    set(problems "")
    if(NOT count EQUAL expected)
        list(APPEND problems "${pdf} holds ${count} images, expected ${expected}")
    endif()
    execute_process(COMMAND ${PDFINFO} ${pdf} OUTPUT_VARIABLE info)
    if(NOT info MATCHES "Pages: *([0-9]+)")
        message(FATAL_ERROR "pdfinfo cannot read ${pdf}")
    endif()
    foreach(page RANGE 1 ${CMAKE_MATCH_1})
        execute_process(COMMAND ${PDFTOTEXT} -f ${page} -l ${page} ${pdf} - OUTPUT_VARIABLE text)
        string(REGEX MATCHALL "Figure [0-9]+\\.[0-9]+\\." captions "${text}")
        list(LENGTH captions caption_count)
        set(image_count 0)
        foreach(image_page IN LISTS images)
            if(image_page EQUAL page)
                math(EXPR image_count "${image_count} + 1")
            endif()
        endforeach()
        if(NOT caption_count EQUAL image_count)
            list(APPEND problems "${pdf} page ${page}: ${image_count} images, ${caption_count} captions")
        endif()
    endforeach()
    set(failures "${failures};${problems}" PARENT_SCOPE)
    message(STATUS "${pdf}: ${count} images")
endfunction()

# A manual that must not be built: make-manual fails and names the picture.
function(expect_refusal case chapter_body named)
    file(WRITE ${WORK_DIR}/${case}/00-title.html "<p>Sample manual</p>\n")
    file(WRITE ${WORK_DIR}/${case}/01-sample.html "<h1>Sample chapter</h1>\n${chapter_body}\n")
    execute_process(COMMAND ${MAKE_MANUAL} ${ARGN} ${WORK_DIR}/${case}/sample.pdf ${WORK_DIR}/${case}/00-title.html
                            ${WORK_DIR}/${case}/01-sample.html
                    RESULT_VARIABLE rc ERROR_VARIABLE message)
    if(rc EQUAL 0)
        set(failures "${failures};${case}: the manual was built" PARENT_SCOPE)
    elseif(NOT message MATCHES "${named}")
        set(failures "${failures};${case}: the message does not name ${named}: ${message}" PARENT_SCOPE)
    endif()
endfunction()

expect_refusal(missing-picture "<img src=\"shot:no-such-window.png\" alt=\"Nothing\">" "no-such-window\\.png"
               --pictures ${PICTURES_DIR})
expect_refusal(no-pictures-directory "<img src=\"shot:choice-page.png\" alt=\"Choice\">" "choice-page\\.png")
# A line that may not wrap and is wider than the page would be cut off on paper and in a copy.
string(REPEAT "column_name," 80 long_line)
expect_refusal(line-off-the-page "<p style=\"white-space: nowrap\">${long_line}</p>" "runs past the right edge")
expect_refusal(picture-outside "<img src=\"shot:../shots/choice-page.png\" alt=\"Choice\">"
               "\\.\\./shots/choice-page\\.png" --pictures ${PICTURES_DIR})

# One picture a chapter, each chapter on its own page: a spacer above the picture grows from chapter to
# chapter by less than the height of a caption line, so that the foot of the page meets the picture,
# its caption and the space between them in turn. Two more pictures in a chapter of text.
file(GLOB pictures ${PICTURES_DIR}/*.png)
list(LENGTH pictures picture_count)
if(picture_count EQUAL 0)
    message(FATAL_ERROR "no pictures in ${PICTURES_DIR}")
endif()
list(GET pictures 0 picture_path)
get_filename_component(picture ${picture_path} NAME)
# A picture spans the page width (642 px of 96 dpi on A4); the foot of a page is about 875 px below
# the first heading's top, so the spacers sweep from well before to past the picture's foot.
file(READ ${picture_path} size_hex OFFSET 16 LIMIT 8 HEX) # the width and height in the PNG header
string(SUBSTRING "${size_hex}" 0 8 width_hex)
string(SUBSTRING "${size_hex}" 8 8 height_hex)
math(EXPR shown_height "642 * 0x${height_hex} / 0x${width_hex}")
math(EXPR first_spacer "875 - ${shown_height} - 50")
math(EXPR last_spacer "875 - ${shown_height} + 30")
file(WRITE ${WORK_DIR}/sample/00-title.html "<p>Sample manual</p>\n")
set(chapters ${WORK_DIR}/sample/00-title.html)
set(placeholders 0)
foreach(spacer RANGE ${first_spacer} ${last_spacer} 2)
    file(WRITE ${WORK_DIR}/sample/spacer-${spacer}.html
         "<h1>Spacer ${spacer}</h1>\n<p style=\"margin-top: ${spacer}px\">Above the picture.</p>\n"
         "<img src=\"shot:${picture}\" alt=\"Below a spacer of ${spacer} px\">\n<p>After the picture.</p>\n")
    list(APPEND chapters ${WORK_DIR}/sample/spacer-${spacer}.html)
    math(EXPR placeholders "${placeholders} + 1")
endforeach()
set(text "")
foreach(w RANGE 1 400)
    string(APPEND text "w${w} ")
endforeach()
file(WRITE ${WORK_DIR}/sample/text.html
     "<h1>Text</h1>\n<p>${text}</p>\n<img src=\"shot:${picture}\" alt=\"Amid text\">\n<p>${text}</p>\n"
     "<img src=\"shot:${picture}\" alt=\"Amid text again\">\n<p>${text}</p>\n")
list(APPEND chapters ${WORK_DIR}/sample/text.html)
math(EXPR placeholders "${placeholders} + 2")
execute_process(COMMAND ${MAKE_MANUAL} --pictures ${PICTURES_DIR} ${WORK_DIR}/sample/sample.pdf ${chapters}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make-manual failed on the sample manual with pictures")
endif()
check_pictures(${WORK_DIR}/sample/sample.pdf ${placeholders})

# The operational manual: one image for every placeholder of its chapters.
file(GLOB chapters ${CHAPTERS_DIR}/*.html)
set(placeholders 0)
foreach(chapter IN LISTS chapters)
    file(READ ${chapter} html)
    string(REGEX MATCHALL "src=\"shot:[^\"]*\"" found "${html}")
    list(LENGTH found n)
    math(EXPR placeholders "${placeholders} + ${n}")
endforeach()
if(placeholders EQUAL 0)
    list(APPEND failures "the chapters in ${CHAPTERS_DIR} show no picture")
endif()
check_pictures(${MANUAL} ${placeholders})

# The print resolution of every picture of the operational manual, as pdfimages reports it.
execute_process(COMMAND ${PDFIMAGES} -list ${MANUAL} OUTPUT_VARIABLE listing)
string(REPLACE "\n" ";" rows "${listing}")
set(resolutions 0)
foreach(row IN LISTS rows)
    if(row MATCHES "^ *([0-9]+) +[0-9]+ +image +([0-9]+) +([0-9]+) .* ([0-9]+) +([0-9]+) +[0-9.]+[KMB]? +[0-9.]+%$")
        math(EXPR resolutions "${resolutions} + 1")
        if(CMAKE_MATCH_4 GREATER 137 OR CMAKE_MATCH_5 GREATER 137)
            list(APPEND failures "${MANUAL} page ${CMAKE_MATCH_1}: a picture of ${CMAKE_MATCH_2} by ${CMAKE_MATCH_3} pixels is printed at ${CMAKE_MATCH_4} pixels an inch, above 137")
        endif()
    endif()
endforeach()
if(NOT resolutions EQUAL placeholders)
    list(APPEND failures "read the print resolution of ${resolutions} pictures, expected ${placeholders}")
endif()

list(REMOVE_ITEM failures "")
if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "picture faults:\n  ${text}")
endif()
