# Hardening of the program as distributions build theirs, on by default;
# every target that makes the program's code links this privately. A flag
# the builder already passes in CMAKE_CXX_FLAGS or CMAKE_EXE_LINKER_FLAGS
# (a distribution's own, say) is left to them, so that theirs wins.
option(TABLE_SERVICE_HARDENING "Build with the usual hardening flags" ON)
add_library(table_service_hardening INTERFACE)
if(NOT TABLE_SERVICE_HARDENING)
    return()
endif()
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
# Adds the compile flag where the compiler takes it and the builder's own
# flags say nothing that matches the pattern.
function(hardenCompile pattern flag)
    cmake_parse_arguments(PARSE_ARGV 2 option "OPTIMISED" "" "")
    string(MAKE_C_IDENTIFIER "hardening${flag}" result)
    if(CMAKE_CXX_FLAGS MATCHES "${pattern}")
        return()
    endif()
    check_cxx_compiler_flag("${flag}" ${result})
    if(${result})
        if(option_OPTIMISED)
            set(flag "$<${optimised}:${flag}>")
        endif()
        target_compile_options(table_service_hardening INTERFACE "${flag}")
        # Link-time optimisation makes the code at the link, which needs them too.
        if(NOT option_OPTIMISED)
            target_link_options(table_service_hardening INTERFACE "${flag}")
        endif()
    endif()
endfunction()
function(hardenLink pattern flag)
    string(MAKE_C_IDENTIFIER "hardening${flag}" result)
    if(CMAKE_EXE_LINKER_FLAGS MATCHES "${pattern}")
        return()
    endif()
    check_linker_flag(CXX "${flag}" ${result})
    if(${result})
        target_link_options(table_service_hardening INTERFACE "${flag}")
    endif()
endfunction()

if(MSVC)
    target_compile_options(table_service_hardening INTERFACE
        /GS                          # buffer security checks on the stack
        "$<${optimised}:/guard:cf>")  # control-flow guard; it turns incremental links off
    target_link_options(table_service_hardening INTERFACE
        /DYNAMICBASE                 # address space layout randomisation
        /HIGHENTROPYVA               # with 64 bits of it
        /NXCOMPAT                    # no execution of data pages
        "$<${optimised}:/GUARD:CF>")
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Stack canaries in every function with an array or an address taken.
    hardenCompile("-f(no-)?stack-protector" -fstack-protector-strong)
    # Checked string and memory calls; glibc needs optimisation for them.
    hardenCompile("_FORTIFY_SOURCE" -D_FORTIFY_SOURCE=2 OPTIMISED)
    # A stack that grows by guarded pages, never past them. Windows probes
    # each page of a large frame itself (__chkstk), and GCC's flag for it is
    # broken there: MinGW-w64's GCC 12 fails with an internal error on some
    # functions (laying out their frame under link-time optimisation).
    if(NOT WIN32)
        hardenCompile("-f(no-)?stack-clash-protection" -fstack-clash-protection)
    endif()
    # Indirect branches and returns checked by the processor, where it can.
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
        hardenCompile("-fcf-protection" -fcf-protection)
    endif()
    if(WIN32)
        # MinGW-w64's PE equivalents: randomised, 64-bit entropy, no execution of data.
        hardenLink("--dynamicbase" -Wl,--dynamicbase)
        hardenLink("--high-entropy-va" -Wl,--high-entropy-va)
        hardenLink("--nxcompat" -Wl,--nxcompat)
    elseif(NOT APPLE)
        # Relocations read-only after start-up, every symbol bound at once.
        hardenLink("-z,relro" -Wl,-z,relro)
        hardenLink("-z,now" -Wl,-z,now)
    endif()
endif()
