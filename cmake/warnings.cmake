# The project's warnings, listed once; every target links this privately.
# CMAKE_COMPILE_WARNING_AS_ERROR (set by the developers' presets) makes them
# fatal; a plain build only shows them.
add_library(table_service_warnings INTERFACE)
# MSVC's front end first: clang-cl is Clang too, but takes cl's flags.
if(MSVC)
    target_compile_options(table_service_warnings INTERFACE
        /W4           # the levels up to "informational"
        /w14242       # a conversion that may lose data (int to char and the like)
        /w14254       # a wider bit field assigned to a narrower one
        /w14263       # a member function that hides a virtual one
        /w14265       # a class with virtual functions but no virtual destructor
        /w14287       # an unsigned compared with a negative constant
        /w14296       # an unsigned comparison that is always true or false
        /w14826       # a sign-extending conversion of a pointer
        /w14905       # a wide string literal cast to a narrow pointer
        /w14928)      # more than one user-defined conversion, implicitly
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(table_service_warnings INTERFACE
        -Wall                 # the common set
        -Wextra               # and the less common one
        -Wpedantic            # no compiler extensions
        -Wshadow              # a name hiding another
        -Wconversion          # implicit conversions that may change a value
        -Wsign-conversion     # signed/unsigned mixes; -Wconversion leaves them out with g++
        -Wold-style-cast      # casts say what they do
        -Wcast-align          # casts that raise alignment
        -Wnon-virtual-dtor    # a base class without a virtual destructor
        -Woverloaded-virtual  # an overload hiding a virtual
        -Wnull-dereference    # paths the optimiser sees dereferencing null
        -Wdouble-promotion    # float silently widened to double
        -Wformat=2            # format strings checked in full
        -Wimplicit-fallthrough # a switch case running into the next
        -Wundef)              # an undefined macro in #if
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(table_service_warnings INTERFACE
            -Wduplicated-cond       # the same condition twice in an if chain
            -Wduplicated-branches   # both branches of an if the same
            -Wlogical-op            # suspicious use of logical operators
            -Wuseless-cast)         # a cast to the type it already has
    endif()
endif()

# The language as the standard has it, on every compiler; the library links
# this publicly, so that whatever includes its headers reads them the same.
add_library(table_service_conformance INTERFACE)
if(MSVC)
    target_compile_options(table_service_conformance INTERFACE
        /permissive-      # the standard's rules, not MSVC's extensions
        /utf-8            # sources and strings in UTF-8, whatever the system's code page
        /Zc:__cplusplus   # __cplusplus tells the standard in use
        /constexpr:steps1000000)  # room for the number writer's checks, ten times the default
endif()
