# Run by cpack after the packages are made reproducible (CPACK_POST_BUILD_SCRIPTS),
# before it copies them to their folder, and by tools/make-release for the
# release's folder (cmake -DCPACK_PACKAGE_DIRECTORY=... -DCPACK_PACKAGE_FILES=...
# -P): writes SHA256SUMS there, in sha256sum's format and name order, so that
# `sha256sum -c SHA256SUMS` beside a download checks it. The lines of packages made earlier into the same
# folder (by another generator of the same run) are kept while their files
# are there.
set(sumsFile "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS")
set(entries)  # "name hash", so that sorting orders them by name
set(names)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    file(SHA256 "${package}" sum)
    list(APPEND entries "${name} ${sum}")
    list(APPEND names "${name}")
endforeach()
if(EXISTS "${sumsFile}")
    file(STRINGS "${sumsFile}" earlierLines)
    foreach(line IN LISTS earlierLines)
        if(NOT line MATCHES "^([0-9a-f]+)  (.+)$")
            continue()
        endif()
        set(name "${CMAKE_MATCH_2}")
        if(NOT name IN_LIST names AND EXISTS "${CPACK_PACKAGE_DIRECTORY}/${name}")
            list(APPEND entries "${name} ${CMAKE_MATCH_1}")
        endif()
    endforeach()
endif()
list(SORT entries)
set(sums "")
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^(.+) ([0-9a-f]+)$" "\\2  \\1" line "${entry}")
    string(APPEND sums "${line}\n")
endforeach()
file(WRITE "${sumsFile}" "${sums}")
