# What `cmake --install` puts where, and the packages CPack makes of it.
include(GNUInstallDirs)

# Installs a file gzipped, as distributions install manual pages and
# changelogs, where gzip is found (without a name or a time in it, so that
# the same file always gives the same bytes); as it is elsewhere.
find_program(TABLE_SERVICE_GZIP gzip)
function(installCompressed file destination)
    if(NOT TABLE_SERVICE_GZIP)
        install(FILES "${file}" DESTINATION "${destination}")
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
    install(FILES "${copy}.gz" DESTINATION "${destination}")
endfunction()

install(TARGETS table-service RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(WIN32)
    # A Windows user unpacks a folder: the licence and the README beside bin\.
    install(FILES README.md LICENSE DESTINATION .)
else()
    install(FILES README.md DESTINATION "${CMAKE_INSTALL_DOCDIR}")
    # The licence as a file of its own, for the archives; the .deb carries it
    # in its copyright file instead (see cmake/package-generators.cmake).
    install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT licence)
    # The manual page, dated by the build: SOURCE_DATE_EPOCH when it is set,
    # so that a package built twice is the same.
    string(TIMESTAMP manualDate "%Y-%m-%d" UTC)
    configure_file(doc/table-service.1.in table-service.1 @ONLY)
    installCompressed("${PROJECT_BINARY_DIR}/table-service.1" "${CMAKE_INSTALL_MANDIR}/man1")
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Debian's machine-readable copyright file, and the changelog.
    install(FILES doc/copyright DESTINATION "${CMAKE_INSTALL_DOCDIR}")
    installCompressed("${PROJECT_SOURCE_DIR}/doc/changelog" "${CMAKE_INSTALL_DOCDIR}")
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
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/package-generators.cmake")
set(CPACK_STRIP_FILES ON)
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
