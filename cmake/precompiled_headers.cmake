# trench_precompile_headers(HEADERS header... TARGETS first [other...])
# Parses the headers once, into a precompiled header of the first target, which the other targets use
# as it is (REUSE_FROM). So they must all be compiled alike: the same options and the same -D macros
# (gcc refuses the header with -Winvalid-pch, an error under -Werror; clang refuses it too).
# CMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns them all off.
#
# gcc 12 leaves the "#pragma GCC diagnostic" lines of the headers out of a precompiled header, so a
# warning that libstdc++ silences around its own code (-Warray-bounds and -Wstringop-overflow in
# bits/char_traits.h) can come back in an optimised build once that code is inlined into a source:
# an error whose include chain runs through cmake_pch.hxx. It is a false alarm about the library, not
# a check missing: such a source parses the headers itself (SKIP_PRECOMPILE_HEADERS on it).
function(trench_precompile_headers)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "HEADERS;TARGETS")
    list(POP_FRONT arg_TARGETS owner)
    target_precompile_headers(${owner} PRIVATE ${arg_HEADERS})
    foreach(target IN LISTS arg_TARGETS)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endforeach()
endfunction()
