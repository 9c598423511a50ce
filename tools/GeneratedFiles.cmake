# Generators that write many files behind one stamp file. A run records the
# files it wrote next to the stamp; every build then checks that they are all
# still there and drops the stamp when one has gone, so that the generator
# runs again. Included, it defines the functions; run with -P, it does the
# recording (MODE=record) or the check (MODE=check) for STAMP.

if(CMAKE_SCRIPT_MODE_FILE)
    if(MODE STREQUAL "record")
        # What the run wrote: every file of FOLDER no older than the run's start.
        file(GLOB_RECURSE files LIST_DIRECTORIES false ${FOLDER}/*)
        set(written "")
        foreach(f ${files})
            if(${f} IS_NEWER_THAN ${STAMP}.started)
                string(APPEND written "${f}\n")
            endif()
        endforeach()
        file(WRITE ${STAMP}.files "${written}")
        # The same list as the stamp's dependencies, for Ninja: it decides
        # what to build before the check below could drop the stamp, but it
        # builds again an output one of whose dependencies is missing.
        string(STRIP "${written}" depends)
        string(REPLACE " " "\\ " depends "${depends}")
        string(REPLACE "\n" " \\\n  " depends "${depends}")
        file(WRITE ${STAMP}.d "${STAMP}: ${depends}\n")
        file(REMOVE ${STAMP}.started)
    elseif(MODE STREQUAL "check" AND EXISTS ${STAMP})
        set(missing "")
        if(EXISTS ${STAMP}.files)
            file(STRINGS ${STAMP}.files files)
            foreach(f ${files})
                if(NOT EXISTS ${f})
                    set(missing ${f})
                    break()
                endif()
            endforeach()
        else()
            set(missing "the list of generated files")
        endif()
        if(missing)
            message(STATUS "${missing} is missing: generating again")
            file(REMOVE ${STAMP})
        endif()
    endif()
    return()
endif()

set(DELVORA_GENERATED_FILES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# Sets <prefix>_START and <prefix>_RECORD: the commands that go before and
# after the generator in its custom command, for the files it writes in folder,
# and <prefix>_DEPFILE, the file for its DEPFILE.
function(delvora_generated_files prefix stamp folder)
    set(${prefix}_START ${CMAKE_COMMAND} -E touch ${stamp}.started PARENT_SCOPE)
    set(${prefix}_DEPFILE ${stamp}.d PARENT_SCOPE)
    set(${prefix}_RECORD ${CMAKE_COMMAND} -DMODE=record -DSTAMP=${stamp} -DFOLDER=${folder}
        -P ${DELVORA_GENERATED_FILES_SCRIPT} PARENT_SCOPE)
endfunction()

# Before `target` builds, every build: a file of the last run that is missing
# makes the stamp out of date.
function(delvora_check_generated_files target stamp)
    add_custom_target(${target}_check
        COMMAND ${CMAKE_COMMAND} -DMODE=check -DSTAMP=${stamp} -P ${DELVORA_GENERATED_FILES_SCRIPT}
        VERBATIM)
    add_dependencies(${target} ${target}_check)
endfunction()
