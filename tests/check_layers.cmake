# Fails when a source includes a header of a layer above its own, or a tool's header another tool may
# not use. Every folder of the program is read:
#   core/              the C++ standard library only
#   files/             the C++ standard library and the system's headers only
#   screens/framework/ core/ and screens/framework/: the window model knows no window
#   screens/           core/ and screens/; no toolkit
#   ui/                core/, files/, screens/ and Qt; no tool
#   tools/NAME/        any layer, its own folder, tools/scenario-lines/, and for trench-map the batch
#                      designer's public headers
# PLANTED_AS and PLANTED_INCLUDE add one include line to the sources read, as if the file named held
# it: the tests of the check itself.

set(qt "[\"<]Q[A-Za-z]*[\">]|[\"<]Qt")

function(includes_of source out)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    if(DEFINED PLANTED_AS AND name STREQUAL PLANTED_AS)
        list(APPEND lines "#include \"${PLANTED_INCLUDE}\"")
    endif()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Adds to `faults` each include of a source under `folder` (or the planted one) that matches
# `forbidden` and not `allowed`.
function(check_layer folder forbidden allowed)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    if(DEFINED PLANTED_AS AND PLANTED_AS MATCHES "^${folder}/")
        list(APPEND sources ${SOURCE_DIR}/${PLANTED_AS})
        list(REMOVE_DUPLICATES sources)
    endif()
    foreach(source ${sources})
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        if(EXISTS ${source})
            includes_of(${source} lines)
        else()
            set(lines "#include \"${PLANTED_INCLUDE}\"")
        endif()
        foreach(line ${lines})
            if(line MATCHES "${forbidden}" AND (allowed STREQUAL "" OR NOT line MATCHES "${allowed}"))
                list(APPEND faults "${name}: ${line}")
            endif()
        endforeach()
    endforeach()
    set(faults ${faults} PARENT_SCOPE)
endfunction()

set(faults)
check_layer(core "[\"<](screens|ui|tools|files)/|${qt}" "")
check_layer(files "[\"<](core|screens|ui|tools)/|${qt}" "")
check_layer(screens/framework "[\"<](screens|ui|tools|files)/|${qt}" "[\"<]screens/framework/")
check_layer(screens "[\"<](ui|tools|files)/|${qt}" "")
check_layer(ui "[\"<]tools/" "")
file(GLOB tools RELATIVE ${SOURCE_DIR}/tools ${SOURCE_DIR}/tools/*)
foreach(tool ${tools})
    if(IS_DIRECTORY ${SOURCE_DIR}/tools/${tool})
        set(allowed "[\"<]tools/(${tool}|scenario-lines)/")
        if(tool STREQUAL "trench-map")
            set(allowed "${allowed}|[\"<]tools/trench-batch/(columns|plot_designer|progress_bar)\\.h")
        endif()
        check_layer(tools/${tool} "[\"<]tools/" "${allowed}")
    endif()
endforeach()

if(faults)
    list(REMOVE_DUPLICATES faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Includes across the layers:\n${report}")
endif()
message(STATUS "Every folder includes only the layers below it")
