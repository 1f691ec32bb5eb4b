# Read by the first project() call of a preset that needs tools beyond a
# compiler, CMake and git (as CMAKE_PROJECT_TOP_LEVEL_INCLUDES, after the
# toolchain file and before any language is enabled): stops at the first
# entry of TABLE_SERVICE_REQUIRED_TOOLS that is missing, with one line naming
# it and the command that installs it. An entry is a program looked for on
# PATH, or NAME=FILE for a file that must exist.
foreach(entry IN LISTS TABLE_SERVICE_REQUIRED_TOOLS)
    unset(present)  # find_program does not search again while it is set
    if(entry MATCHES "^([^=]+)=(.+)$")
        set(tool "${CMAKE_MATCH_1}")
        set(present FALSE)
        if(EXISTS "${CMAKE_MATCH_2}")
            set(present TRUE)
        endif()
    else()
        set(tool "${entry}")
        find_program(present NAMES "${entry}" NO_CACHE)
    endif()
    if(NOT present)
        message(NOTICE "table-service: this build needs ${tool}, which is missing:"
            " bash .ci/install-tools installs it")
        message(FATAL_ERROR "${tool} is missing")
    endif()
endforeach()
