# Read by cpack for each package it makes. Each carries the licence once, in
# the form its users expect: the .deb in Debian's copyright file (with
# Debian's changelog), the archives as LICENSE.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_DEB_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
    set(CPACK_COMPONENTS_ALL Unspecified debian)
endif()

# The date the build was configured with, unless cpack is given its own.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TABLE_SERVICE_SOURCE_DATE_EPOCH}")
endif()
