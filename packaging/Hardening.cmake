# Debian's hardening flags, as dpkg-buildflags gives them to every package:
# fortified string and memory functions, a stack protector, read-only
# relocations bound at start-up (bind-now) and a position-independent
# executable. The package is packed from the ordinary build, so that build
# carries them; the sanitizer build does not (the sanitizers bring their own
# checks, and fortified functions hide calls from them).
#
# Only the hardening flags are taken: the optimisation and debug flags stay
# those of the build type, and the path-mapping flags are left out so that
# messages keep naming the sources where they are.
option(DELVORA_HARDENING "Build the game with Debian's hardening flags (dpkg-buildflags)" ON)
set(DELVORA_HARDENED OFF)

# The flags for what goes into the package: the game's libraries and its
# executable (the tests link the same libraries, so they run the hardened code).
function(delvora_harden)
    if(NOT DELVORA_HARDENED)
        return()
    endif()
    foreach(target ${ARGN})
        foreach(flag ${DELVORA_HARDENING_CPPFLAGS})
            # Fortified functions need the optimiser; an unoptimised build would only warn.
            if(flag MATCHES "^-D_FORTIFY_SOURCE")
                target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${flag}>)
            else()
                target_compile_options(${target} PRIVATE ${flag})
            endif()
        endforeach()
        target_compile_options(${target} PRIVATE ${DELVORA_HARDENING_CXXFLAGS})
        target_link_options(${target} PRIVATE ${DELVORA_HARDENING_LDFLAGS})
        set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
    endforeach()
endfunction()

if(DELVORA_SANITIZE OR NOT DELVORA_HARDENING)
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
    return()
endif()

function(delvora_buildflags name out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all qa=-all"
                "DEB_${name}_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${name}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${name} failed: ${status}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

delvora_buildflags(CPPFLAGS DELVORA_HARDENING_CPPFLAGS)
delvora_buildflags(CXXFLAGS DELVORA_HARDENING_CXXFLAGS)
delvora_buildflags(LDFLAGS DELVORA_HARDENING_LDFLAGS)
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
string(JOIN " " shown ${DELVORA_HARDENING_CPPFLAGS} ${DELVORA_HARDENING_CXXFLAGS} ${DELVORA_HARDENING_LDFLAGS})
message(STATUS "Hardening the game: ${shown} -fPIE")
set(DELVORA_HARDENED ON)
