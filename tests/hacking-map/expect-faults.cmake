# The check of HACKING.md's commands run over the list beside this one,
# written for this build's preset: it must fail, naming the test that two
# commands run, the command that runs none, the one that is no plain ctest
# command, and the tests that no command runs.
#   cmake -DCHECK=.../HackingMapCheck.cmake -DCTEST=... -DBUILD=... [-DCONFIG=...] -DSCRATCH=<a file to write> -P expect-faults.cmake
get_filename_component(preset "${BUILD}" NAME)
configure_file("${CMAKE_CURRENT_LIST_DIR}/commands.md.in" "${SCRATCH}" @ONLY)
execute_process(COMMAND "${CMAKE_COMMAND}" "-DCTEST=${CTEST}" "-DBUILD=${BUILD}" "-DCONFIG=${CONFIG}"
        "-DHACKING=${SCRATCH}" -P "${CHECK}"
    RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE written)
string(APPEND said "${written}")
if(status EQUAL 0)
    message(FATAL_ERROR "the check passes a list of commands at fault:\n${said}")
endif()
set(expected
    "TableTest.DisplaysItsThreeDetailLines is run by the commands of \"the table\" and \"the table again\""
    "\"the waiters, their bars escaped as in a table\": the command runs no test"
    "\"the menu, not one command\": the command is not \"ctest --preset PRESET -R '...'\""
    "no command runs WaiterTest."
    "no command runs MenuNumberTest.")
foreach(line IN LISTS expected)
    string(FIND "${said}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the check does not say \"${line}\"; it says:\n${said}")
    endif()
endforeach()
message(STATUS "the check names each fault of the list")
