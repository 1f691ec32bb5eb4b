# A Windows build made on another system runs its tests under Wine: headless,
# in a prefix of the build's own, with one server for the whole run, started
# before the first test and stopped after the last, and each program through
# wine-run.sh, which tells Wine failing to start it from the program failing.
# Sets discoveryOptions for gtest_discover_tests, testProperties for the
# other tests, and consoleEmulator for the tests that need a console. Does nothing where the tests run natively or under an emulator
# of the user's own.
set(discoveryOptions)
set(testProperties)
set(consoleEmulator)
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING) OR DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    return()
endif()
find_program(TABLE_SERVICE_WINE wine REQUIRED)
set(wineEnvironment
    WINEDEBUG=-all "WINEPREFIX=${PROJECT_BINARY_DIR}/wine" WINEDLLOVERRIDES=mscoree,mshtml=)
set(CMAKE_CROSSCOMPILING_EMULATOR env ${wineEnvironment}
    sh "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh" "${TABLE_SERVICE_WINE}")
# The tests that need a console of their own run on a pseudo-terminal made by
# script(1), from util-linux, where Wine gives them one.
find_program(TABLE_SERVICE_SCRIPT script REQUIRED)
set(consoleEmulator env ${wineEnvironment}
    sh "${CMAKE_CURRENT_LIST_DIR}/wine-console-run.sh" "${TABLE_SERVICE_WINE}")

# The server and Wine's own services outlive this start: they must not hold a
# test's output open, so they start here, writing nowhere. A server left over
# from a run that was stopped (or by `ctest --repeat`) is stopped first, and
# waited for, since a second one cannot start beside it.
add_test(NAME wineServerStart COMMAND env ${wineEnvironment} sh -c
    "exec </dev/null >/dev/null 2>&1; wineserver --kill; wineserver --wait; wineserver --persistent && wine wineboot")
add_test(NAME wineServerStop COMMAND env ${wineEnvironment} wineserver --kill)
set_tests_properties(wineServerStart PROPERTIES FIXTURES_SETUP wineServer)
set_tests_properties(wineServerStop PROPERTIES FIXTURES_CLEANUP wineServer)
set(testProperties FIXTURES_REQUIRED wineServer)
set(discoveryOptions DISCOVERY_TIMEOUT 300 PROPERTIES ${testProperties})
