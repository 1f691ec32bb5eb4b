# HACKING.md's list of where each behaviour is tested gives, under each, the
# command that runs its tests alone, on a line of its own. Each command is
# taken as a shell takes it, the text between its single quotes as it
# stands, and its pattern handed to ctest, which lists what the command
# would run. Every test of the build must be run by exactly one command, and
# each command of this build's preset must run some test: this names each
# test and command that fails.
#   cmake -DCTEST=... -DBUILD=... [-DCONFIG=...] -DHACKING=.../HACKING.md -P HackingMapCheck.cmake
set(configuration)
if(CONFIG)
    set(configuration -C "${CONFIG}")
endif()
# The preset whose build this is: the build folder is named after it.
get_filename_component(preset "${BUILD}" NAME)

# The tests that ctest lists for the build, with the pattern given, or all.
function(listTests variable)
    execute_process(COMMAND "${CTEST}" --test-dir "${BUILD}" -N ${configuration} ${ARGN}
        OUTPUT_VARIABLE listing RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "ctest could not list the tests of ${BUILD}")
    endif()
    string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" listed "${listing}")
    set(tests)
    foreach(entry IN LISTS listed)
        string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${entry}")
        list(APPEND tests "${name}")
    endforeach()
    set(${variable} "${tests}" PARENT_SCOPE)
endfunction()

listTests(tests)
list(LENGTH tests testCount)
if(testCount EQUAL 0)
    message(FATAL_ERROR "ctest lists no test in ${BUILD}")
endif()

# Each behaviour's line, "- **BEHAVIOUR**: FILES", then its command, indented.
file(STRINGS "${HACKING}" lines REGEX "^(- \\*\\*[^*]+\\*\\*: |      ctest )")
set(behaviour)
set(commands 0)
set(faults 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^- \\*\\*([^*]+)\\*\\*: ")
        set(behaviour "${CMAKE_MATCH_1}")
        continue()
    endif()
    string(REGEX REPLACE "^      " "" command "${line}")
    if(NOT command MATCHES "^ctest --preset ([a-z0-9-]+) -R '([^']+)'$")
        message(NOTICE "HACKING.md, \"${behaviour}\": the command is not \"ctest --preset PRESET -R '...'\": ${command}")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    set(commandPreset "${CMAKE_MATCH_1}")
    # The tests the command selects, without the fixtures that ctest adds to
    # run before and after them (the Windows build's Wine server).
    listTests(run -R "${CMAKE_MATCH_2}" --fixture-exclude-any ".*")
    if(NOT run AND commandPreset STREQUAL preset)
        message(NOTICE "HACKING.md, \"${behaviour}\": the command runs no test: ${command}")
        math(EXPR faults "${faults} + 1")
    endif()
    foreach(test IN LISTS run)
        list(APPEND "runBy${test}" "\"${behaviour}\"")
    endforeach()
    math(EXPR commands "${commands} + 1")
endforeach()
if(commands EQUAL 0)
    message(FATAL_ERROR "HACKING.md has no behaviour with its command, \"- **BEHAVIOUR**: FILES\" then \"      ctest --preset PRESET -R '...'\"")
endif()

foreach(test IN LISTS tests)
    list(LENGTH "runBy${test}" runs)
    if(runs EQUAL 0)
        message(NOTICE "HACKING.md, where each behaviour is tested: no command runs ${test}")
        math(EXPR faults "${faults} + 1")
    elseif(runs GREATER 1)
        list(JOIN "runBy${test}" " and " behaviours)
        message(NOTICE "HACKING.md, where each behaviour is tested: ${test} is run by the commands of ${behaviours}")
        math(EXPR faults "${faults} + 1")
    endif()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} faults in HACKING.md's commands, over the ${testCount} tests")
endif()
message(STATUS "each of the ${testCount} tests is run by exactly one of HACKING.md's ${commands} commands")
