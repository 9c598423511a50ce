# Writes the man page from its template, with the OPTIONS section made from
# what the game's --help prints, so that the two can never tell different things.
#   cmake -DGAME=path/to/delvora -DTEMPLATE=delvora.6.in -DOUTPUT=delvora.6
#         -DPROJECT_VERSION=x.y.z -DDELVORA_RELEASE_DATE=YYYY-MM-DD -P manpage.cmake
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GAME} --help failed: ${status}")
endif()

# Roff reads a backslash as an escape and a leading dot or quote as a request.
function(roff text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(DELVORA_OPTIONS "")
string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
foreach(line IN LISTS lines)
    # "  --name VALUE      what it does"
    if(line MATCHES "^  (-[^ ]+)( ([A-Z]+))? +(.*)$")
        roff("${CMAKE_MATCH_1}" name)
        roff("${CMAKE_MATCH_4}" what)
        if(NOT CMAKE_MATCH_3 STREQUAL "")
            string(APPEND DELVORA_OPTIONS ".TP\n.BI \"${name} \" ${CMAKE_MATCH_3}\n${what}\n")
        else()
            string(APPEND DELVORA_OPTIONS ".TP\n.B ${name}\n${what}\n")
        endif()
    endif()
endforeach()
if(DELVORA_OPTIONS STREQUAL "")
    message(FATAL_ERROR "no options found in the output of ${GAME} --help")
endif()
string(STRIP "${DELVORA_OPTIONS}" DELVORA_OPTIONS)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
