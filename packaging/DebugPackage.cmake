# Run by CPack after it has built the packages (CPACK_POST_BUILD_SCRIPTS):
# mends the debug-symbol package as Debian's own are. CPack lists the symbol
# file in its md5sums under the absolute path of its staging folder, and the
# package has no documentation folder; Debian's -dbgsym packages point theirs
# at the package whose symbols they hold, and their symbol files are not
# executable.
foreach(package ${CPACK_PACKAGE_FILES})
    if(NOT package MATCHES "/([a-z0-9.+-]+)-dbgsym_[^/]*\\.ddeb$")
        continue()
    endif()
    set(served ${CMAKE_MATCH_1})
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb -R ${package} ${tree} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-deb -R ${package} failed")
    endif()
    file(READ ${tree}/DEBIAN/md5sums sums)
    string(REGEX REPLACE "  [^\n]*/usr/lib/debug/" "  usr/lib/debug/" sums "${sums}")
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")
    file(GLOB_RECURSE symbols ${tree}/usr/lib/debug/*.debug)
    file(CHMOD ${symbols} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${served} ${tree}/usr/share/doc/${served}-dbgsym SYMBOLIC)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package}
                    OUTPUT_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-deb --build ${package} failed")
    endif()
    file(REMOVE_RECURSE ${tree})
endforeach()
