cmake_minimum_required(VERSION 3.25)
# Fails when a source of core/, screens/, ui/ or tools/ names a window or a control by its window id
# ("Command43", "Label24(1)", "Form2") outside the control tables: code names them by meaning, and
# the window ids live in the tables only, for the scenario files.
set(control_tables
    screens/trenching/controls.h screens/trenching/drawing_controls.h screens/trenching/lookup_controls.h
    screens/pit/pit_controls.h screens/shell/splash_controls.h screens/shell/choice_controls.h
    screens/shell/technical_manual_controls.h screens/shell/operational_manual_controls.h)
set(window_id "(^|[^A-Za-z0-9_])((Text|Label|Command|cOMMAND|Combo|Picture|OLE)[0-9]+|Form[0-9]|frmSplash)([^A-Za-z0-9_]|$)")

set(faults)
foreach(folder core screens ui tools)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source ${sources})
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        if(name IN_LIST control_tables)
            continue()
        endif()
        file(STRINGS ${source} lines REGEX "${window_id}")
        foreach(line ${lines})
            list(APPEND faults "${name}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Window ids outside the control tables:\n${report}")
endif()
message(STATUS "window ids appear in the control tables only")
