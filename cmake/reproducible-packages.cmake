# Run by cpack once it has made its packages (CPACK_POST_BUILD_SCRIPTS).
# cpack takes the staged files in the order the file system lists them and
# with the modes the umask gave them, and counts a .deb's Installed-Size from
# the disk's directory sizes; so each package is made again here from its own
# contents: members in name order (the archives' files alone, without entries
# for their folders), directories 0755 and files 0644 (0755 in bin/), every
# time SOURCE_DATE_EPOCH, the .deb's size summed from the files alone.
# The same tree then gives the same bytes wherever and however it is built.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "table-service: SOURCE_DATE_EPOCH is not set for cpack")
endif()
string(TIMESTAMP date "%Y-%m-%d %H:%M:%S UTC" UTC)  # SOURCE_DATE_EPOCH's

# Sets the modes of the folder and of everything below it (the folder is the
# .deb's root); gives the entries below it, sorted.
function(normaliseContents folder entriesVariable)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/*")
    list(SORT entries)
    foreach(entry IN LISTS entries ITEMS .)
        if(IS_DIRECTORY "${folder}/${entry}" OR entry MATCHES "(^|/)bin/")
            file(CHMOD "${folder}/${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        else()
            file(CHMOD "${folder}/${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
                WORLD_READ)
        endif()
    endforeach()
    set(${entriesVariable} "${entries}" PARENT_SCOPE)
endfunction()

# As dpkg-gencontrol counts it: each file in whole KiB, each directory as one.
function(installedKibibytes folder entries resultVariable)
    set(total 0)
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^DEBIAN(/|$)")
            continue()
        endif()
        if(IS_DIRECTORY "${folder}/${entry}")
            math(EXPR total "${total} + 1")
        else()
            file(SIZE "${folder}/${entry}" bytes)
            math(EXPR total "${total} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()
    set(${resultVariable} ${total} PARENT_SCOPE)
endfunction()

function(remakeDebian package work)
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${work}"
        COMMAND_ERROR_IS_FATAL ANY)
    normaliseContents("${work}" entries)
    installedKibibytes("${work}" "${entries}" size)
    file(READ "${work}/DEBIAN/control" control)
    string(REGEX REPLACE "Installed-Size: [0-9]+" "Installed-Size: ${size}" control "${control}")
    file(WRITE "${work}/DEBIAN/control" "${control}")
    # dpkg-deb sorts the members and dates them by SOURCE_DATE_EPOCH itself.
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${work}" "${package}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(remakeArchive package work)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${package}"
        WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    normaliseContents("${work}" entries)
    # Files only: a folder named would bring in its entries unsorted.
    set(files)
    foreach(entry IN LISTS entries)
        if(NOT IS_DIRECTORY "${work}/${entry}")
            list(APPEND files "${entry}")
        endif()
    endforeach()
    list(JOIN files "\n" listed)
    file(WRITE "${work}.list" "${listed}\n")
    if(package MATCHES "\\.zip$")
        # libarchive's zip entries carry each file's inode change time, which
        # no one can set; zip -X writes the modification time alone, in local
        # time, so in UTC.
        find_program(zip zip)
        find_program(touch touch)
        if(zip AND touch)
            execute_process(COMMAND "${touch}" -d "@${epoch}" ${files}
                WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
            file(REMOVE "${package}")
            execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${zip}" -X -D -q -9
                "${package}" -@ INPUT_FILE "${work}.list"
                WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
        else()
            execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC
                "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip "--mtime=${date}"
                "--files-from=${work}.list"
                WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
    else()
        execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cfz "${package}" --format=gnutar
            "--mtime=${date}" "--files-from=${work}.list"
            WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE "${work}.list")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(work "${package}.contents")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    if(package MATCHES "\\.deb$")
        remakeDebian("${package}" "${work}")
    else()
        remakeArchive("${package}" "${work}")
    endif()
    file(REMOVE_RECURSE "${work}")
endforeach()
