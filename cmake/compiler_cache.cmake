# ccache, when the machine has it (Debian: ccache), so that a build folder made anew, another
# worktree or a switch of branches takes unchanged objects from the cache. Nothing needs it: without
# it, with TRENCH_CCACHE=OFF, or with a launcher of one's own in CMAKE_CXX_COMPILER_LAUNCHER (the
# variable or the environment's), the compiler runs as it is.
option(TRENCH_CCACHE "Compile through ccache when it is on PATH" ON)
if(TRENCH_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(TRENCH_CCACHE_PROGRAM ccache)
    find_program(TRENCH_ENV_PROGRAM env)
    if(TRENCH_CCACHE_PROGRAM AND TRENCH_ENV_PROGRAM)
        # ccache caches the compiles that use a precompiled header only with pch_defines and
        # time_macros: it cannot see a #define or __TIME__ through the header, and neither occurs
        # here (the headers come in by -include, before any line of a source, and no source reads
        # the time of its compile). Added to the sloppiness the environment already asks for.
        set(sloppiness "$ENV{CCACHE_SLOPPINESS}")
        string(REPLACE "," ";" sloppiness "${sloppiness}")
        list(APPEND sloppiness pch_defines time_macros)
        list(REMOVE_DUPLICATES sloppiness)
        list(REMOVE_ITEM sloppiness "")
        string(REPLACE ";" "," sloppiness "${sloppiness}")
        set(CMAKE_CXX_COMPILER_LAUNCHER ${TRENCH_ENV_PROGRAM} CCACHE_SLOPPINESS=${sloppiness} ${TRENCH_CCACHE_PROGRAM})
        message(STATUS "Compiling through ${TRENCH_CCACHE_PROGRAM} (sloppiness ${sloppiness})")
    endif()
endif()

# clang writes the times of the headers into a precompiled header and refuses it when they differ,
# as they do for one that ccache brings back from another checkout.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
