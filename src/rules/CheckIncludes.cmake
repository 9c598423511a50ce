# The rules include only each other and the standard library: no engine,
# input, sound or XML header, no other folder of the game, and no singleton.
# Run with -DRULES_DIR=<folder>; fails naming every line that breaks the rule.
file(GLOB files ${RULES_DIR}/*.h ${RULES_DIR}/*.cpp)
set(faults "")
foreach(file ${files})
    file(STRINGS ${file} lines)
    get_filename_component(name ${file} NAME)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"])")
            set(header ${CMAKE_MATCH_1})
            # Standard headers have no extension and no folder; our own are "rules/...".
            if(NOT header MATCHES "^<[a-z_]+>$" AND NOT header MATCHES "^\"rules/[A-Za-z0-9_]+\\.h\"$")
                string(APPEND faults "  ${name}: ${line}\n")
            endif()
        elseif(line MATCHES "getSingleton|Ogre::|SDL_|Mix_|OIS::|TiXml")
            string(APPEND faults "  ${name}: ${line}\n")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "The rules must not reach outside src/rules:\n${faults}")
endif()
