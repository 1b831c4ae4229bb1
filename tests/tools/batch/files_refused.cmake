# Files the batch designer must not read or write: a results file or a design file that is the plots
# file itself (by name, on standard input, through a link) is refused before anything is written, so
# the plots are not emptied;
# a folder or a missing file is refused with the reason.
# Takes BATCH (the program), SAMPLE (a plots file) and WORK (a directory for the files).
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${SAMPLE} ${WORK}/plots.csv)
file(READ ${SAMPLE} original)

function(expect_refused what expected)
    execute_process(COMMAND ${ARGN} ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 2 OR NOT err MATCHES "${expected}")
        message(FATAL_ERROR "${what}: status ${status}, it said \"${err}\"")
    endif()
endfunction()

expect_refused("results named as the plots" "would overwrite the plots they are made from"
               ${BATCH} ${WORK}/plots.csv -o ${WORK}/plots.csv)
expect_refused("results over the plots read on standard input" "would overwrite the plots they are made from"
               sh -c "\"${BATCH}\" -o \"${WORK}/plots.csv\" < \"${WORK}/plots.csv\"")
# The same file by another name: a hard link to the plots, and a design file in the --designs folder
# that is the plots.
file(REMOVE_RECURSE ${WORK}/designs)
file(MAKE_DIRECTORY ${WORK}/designs)
file(REMOVE ${WORK}/hard.csv)
file(CREATE_LINK ${WORK}/plots.csv ${WORK}/hard.csv)
file(CREATE_LINK ${WORK}/plots.csv ${WORK}/designs/North.trench)
expect_refused("results over a hard link to the plots" "results .*hard.csv would overwrite the plots they are made from \\(.*plots.csv\\)"
               ${BATCH} ${WORK}/plots.csv -o ${WORK}/hard.csv)
expect_refused("design files over the plots" "design file .*North.trench would overwrite the plots it is made from \\(.*plots.csv\\)"
               ${BATCH} ${WORK}/plots.csv -o ${WORK}/never.csv --designs ${WORK}/designs)
if(EXISTS ${WORK}/never.csv)
    message(FATAL_ERROR "the results were written although the design files would overwrite the plots")
endif()
file(READ ${WORK}/plots.csv kept)
if(NOT kept STREQUAL original)
    message(FATAL_ERROR "the plots file was changed")
endif()
expect_refused("a folder" "cannot read .*: Is a directory" ${BATCH} ${WORK})
expect_refused("a missing file" "cannot read .*: No such file or directory" ${BATCH} ${WORK}/missing.csv)
# Design files go into a folder: a file in its place is refused before any plot is designed, and a
# results file named with it is not written.
expect_refused("designs into a file" "cannot write design files into .*plots.csv: "
               ${BATCH} ${WORK}/plots.csv -o ${WORK}/never.csv --designs ${WORK}/plots.csv)
if(EXISTS ${WORK}/never.csv)
    message(FATAL_ERROR "the results were written although the design files could not be")
endif()
expect_refused("designs without a folder" "--designs takes the folder" ${BATCH} ${WORK}/plots.csv --designs=)
