# Whether GoogleTest is at hand: as installed, or as source to build here
# where the installed one was built against another standard library (or for
# another system). tests/ then uses the one chosen.
option(TABLE_SERVICE_GTEST_FROM_SOURCE "Build GoogleTest from its source in this build" OFF)
set(TABLE_SERVICE_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH
    "GoogleTest's source, used with TABLE_SERVICE_GTEST_FROM_SOURCE")

if(TABLE_SERVICE_GTEST_FROM_SOURCE)
    if(EXISTS "${TABLE_SERVICE_GTEST_SOURCE_DIR}/CMakeLists.txt")
        set(googleTestFound TRUE)
    else()
        set(googleTestFound FALSE)
    endif()
else()
    find_package(GTest QUIET)
    set(googleTestFound ${GTest_FOUND})
endif()
