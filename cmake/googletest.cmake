# GoogleTest, the tests' only dependency: the installed one where CMake finds
# it, otherwise its source at the release the tests are known to pass with,
# fetched from its public repository by the commit of its tag (a tag can
# move, a commit cannot).
#
# CMake's own variables choose otherwise:
# - FETCHCONTENT_SOURCE_DIR_GOOGLETEST names a source already at hand
#   (Debian's /usr/src/googletest, say), so that nothing is fetched;
# - FETCHCONTENT_TRY_FIND_PACKAGE_MODE=NEVER builds that source even where
#   one is installed, as a build against another standard library, or for
#   another system, must;
# - FETCHCONTENT_FULLY_DISCONNECTED=ON never reaches the network.
include(FetchContent)
set(googleTestRepository https://github.com/google/googletest.git)
set(googleTestRelease v1.14.0)
FetchContent_Declare(googletest
    GIT_REPOSITORY "${googleTestRepository}"
    GIT_TAG f8d7d77c06936315286eb55f8de22cd23c188571  # v1.14.0
    FIND_PACKAGE_ARGS NAMES GTest)

# Makes GTest::gtest_main, from whichever GoogleTest is at hand, and says
# which it took. Without one installed or a source given, it first asks the
# repository whether it can be reached, so that an offline build stops with
# what is missing and how to provide it, not with the fetch's own failure.
function(useGoogleTest)
    # Whether an installed GoogleTest would be taken, so that nothing needs fetching.
    if(FETCHCONTENT_TRY_FIND_PACKAGE_MODE STREQUAL "NEVER")
        set(googleTestInstalled FALSE)
    else()
        find_package(GTest QUIET)
        set(googleTestInstalled ${GTest_FOUND})
    endif()
    set(sourceGiven "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}")
    set(fetched "${FETCHCONTENT_BASE_DIR}/googletest-src/CMakeLists.txt")
    if(NOT googleTestInstalled AND NOT sourceGiven AND NOT EXISTS "${fetched}")
        if(FETCHCONTENT_FULLY_DISCONNECTED)
            set(outOfReach
                "nor fetched, and FETCHCONTENT_FULLY_DISCONNECTED keeps the build from fetching it")
        else()
            find_package(Git QUIET)
            set(reached 1)
            if(GIT_EXECUTABLE)
                execute_process(
                    COMMAND "${GIT_EXECUTABLE}" ls-remote --exit-code "${googleTestRepository}"
                            "refs/tags/${googleTestRelease}"
                    RESULT_VARIABLE reached OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
            endif()
            if(NOT reached EQUAL 0)
                set(outOfReach "nor reachable at ${googleTestRepository}")
            endif()
        endif()
        if(DEFINED outOfReach)
            message(NOTICE "table-service: the tests need GoogleTest, which is neither installed"
                " ${outOfReach}: install it (Debian: libgtest-dev), pass"
                " -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=<its source>, or build with"
                " -DTABLE_SERVICE_BUILD_TESTS=OFF")
            message(FATAL_ERROR "GoogleTest is not at hand")
        endif()
    endif()

    # Only what the tests use, built with the C runtime every other target
    # links (MSVC), and installed nowhere.
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    set(gtest_force_shared_crt ON)
    FetchContent_MakeAvailable(googletest)

    FetchContent_GetProperties(googletest)
    if(TARGET gtest)
        # Its own warnings are not ours to make fatal, nor its headers ours to warn of.
        set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF SYSTEM ON)
        if(sourceGiven)
            message(STATUS "table-service: GoogleTest built from its source in ${sourceGiven}")
        else()
            message(STATUS "table-service: GoogleTest ${googleTestRelease} fetched from"
                " ${googleTestRepository}")
        endif()
    else()
        message(STATUS "table-service: GoogleTest ${GTest_VERSION}, installed (${GTest_DIR})")
    endif()
endfunction()
