# What `cmake --install` puts where, and the packages CPack makes of it.
include(GNUInstallDirs)

# Without SOURCE_DATE_EPOCH, a build from git is dated by its last commit:
# the manual page here, the packages' files when cpack runs (see
# cmake/package-generators.cmake).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE lastCommitTime OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE gitStatus ERROR_QUIET)
        if(gitStatus EQUAL 0 AND lastCommitTime MATCHES "^[0-9]+$")
            set(ENV{SOURCE_DATE_EPOCH} "${lastCommitTime}")
        endif()
    endif()
endif()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP configureTime "%s" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${configureTime}")
endif()

# Installs a file gzipped, as distributions install manual pages and
# changelogs, where gzip is found (without a name or a time in it, so that
# the same file always gives the same bytes); as it is elsewhere.
find_program(TABLE_SERVICE_GZIP gzip)
function(installCompressed file destination)
    if(NOT TABLE_SERVICE_GZIP)
        install(FILES "${file}" DESTINATION "${destination}" ${ARGN})
        return()
    endif()
    cmake_path(GET file FILENAME name)
    set(copy "${PROJECT_BINARY_DIR}/compressed/${name}")
    add_custom_command(OUTPUT "${copy}.gz"
        COMMAND "${CMAKE_COMMAND}" -E copy "${file}" "${copy}"
        COMMAND "${TABLE_SERVICE_GZIP}" --best --no-name --force "${copy}"
        DEPENDS "${file}"
        VERBATIM)
    add_custom_target("compressed-${name}" ALL DEPENDS "${copy}.gz")
    install(FILES "${copy}.gz" DESTINATION "${destination}" ${ARGN})
endfunction()

install(TARGETS table-service RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# A stripped install (and so every package) drops the compiler's notes too,
# as distributions strip their binaries.
if(CMAKE_OBJCOPY AND NOT WIN32 AND NOT APPLE)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/table-service\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endif()

# The licence as a file of its own, for an install and the archives; the .deb
# carries it in Debian's copyright file instead (cmake/package-generators.cmake),
# and a distribution that does the same turns it off here.
option(TABLE_SERVICE_INSTALL_LICENSE "Install the licence as a file of its own" ON)
# The manual page, dated by SOURCE_DATE_EPOCH, so that a package built twice
# is the same.
string(TIMESTAMP manualDate "%Y-%m-%d" UTC)
configure_file(doc/table-service.1.in table-service.1 @ONLY)
if(WIN32)
    # A Windows user unpacks a folder: the licence, the README and the manual
    # beside bin\. Windows has no reader of manual pages, so the manual goes
    # as a web page, rendered by mandoc where the build finds it.
    install(FILES README.md DESTINATION .)
    if(TABLE_SERVICE_INSTALL_LICENSE)
        install(FILES LICENSE DESTINATION . COMPONENT licence)
    endif()
    find_program(TABLE_SERVICE_MANDOC mandoc)
    if(TABLE_SERVICE_MANDOC)
        set(manualPage "${PROJECT_BINARY_DIR}/table-service.html")
        add_custom_command(OUTPUT "${manualPage}"
            COMMAND "${CMAKE_COMMAND}" "-DMANDOC=${TABLE_SERVICE_MANDOC}"
                "-DPAGE=${PROJECT_BINARY_DIR}/table-service.1" "-DHTML=${manualPage}"
                -P "${PROJECT_SOURCE_DIR}/cmake/manual-html.cmake"
            DEPENDS "${PROJECT_BINARY_DIR}/table-service.1" "${PROJECT_SOURCE_DIR}/cmake/manual-html.cmake"
            VERBATIM)
        add_custom_target(manual-html ALL DEPENDS "${manualPage}")
        install(FILES "${manualPage}" DESTINATION .)
    else()
        message(STATUS "table-service: mandoc not found, so the manual is not installed as a web page")
    endif()
else()
    install(FILES README.md DESTINATION "${CMAKE_INSTALL_DOCDIR}")
    if(TABLE_SERVICE_INSTALL_LICENSE)
        install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT licence)
    endif()
    installCompressed("${PROJECT_BINARY_DIR}/table-service.1" "${CMAKE_INSTALL_MANDIR}/man1")
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Debian's machine-readable copyright file and its changelog, for the .deb
    # alone: no other install asks for them.
    install(FILES doc/copyright DESTINATION "${CMAKE_INSTALL_DOCDIR}"
        COMPONENT debian EXCLUDE_FROM_ALL)
    installCompressed("${PROJECT_SOURCE_DIR}/doc/changelog" "${CMAKE_INSTALL_DOCDIR}"
        COMPONENT debian EXCLUDE_FROM_ALL)
    install(FILES doc/lintian-overrides DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME table-service COMPONENT debian EXCLUDE_FROM_ALL)
endif()

set(TABLE_SERVICE_PACKAGE_CONTACT "The table-service developers <table-service@example.org>"
    CACHE STRING "The maintainer named in the packages")
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "The table-service developers")
set(CPACK_PACKAGE_CONTACT "${TABLE_SERVICE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "table-service simulates one restaurant table served by two waiters. It asks for
the two waiters' names, then carries out the requests picked from a numbered
menu: seat people, let some leave against a partial payment, add or cancel
orders, show the waiters' tips, show the table, request the check. Each
request that changes the table is handled by a waiter drawn at random.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
# An archive is named for the machine it is for, as in
# table-service-1.0.0-linux-x86_64.tar.gz or -windows-x86_64.zip; the .deb
# by Debian's own rule (its architecture, amd64).
string(TOLOWER "${CMAKE_SYSTEM_NAME}" packageSystem)
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" packageMachine)
if(packageSystem STREQUAL "darwin")
    set(packageSystem macos)
endif()
if(packageMachine MATCHES "^(amd64|x64)$")
    set(packageMachine x86_64)
elseif(packageMachine STREQUAL "arm64")
    set(packageMachine aarch64)
endif()
set(CPACK_SYSTEM_NAME "${packageSystem}-${packageMachine}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/package-generators.cmake")
set(CPACK_STRIP_FILES ON)
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/reproducible-packages.cmake"
    "${PROJECT_SOURCE_DIR}/cmake/package-checksums.cmake")
set(CPACK_TABLE_SERVICE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(WIN32)
    set(CPACK_GENERATOR ZIP)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR TGZ DEB)
else()
    set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the C and C++ runtimes it links, as dpkg finds them
include(CPack)
