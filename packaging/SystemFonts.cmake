# The game's three fonts. On Debian they come from the font packages, and the
# game reads them where those packages put them: the resource list names their
# folders, and the Debian package depends on the font packages. Only a build
# whose system lacks a font ships a copy of its own in media/fonts, taken from
# the file given as DELVORA_FONT_<NAME> (-DDELVORA_FONT_DEJAVU_SANS_BOLD=...).
#
# Sets, for the rest of the build:
#   DELVORA_FONT_FILES          the three font files the generators paint with
#   DELVORA_SYSTEM_FONT_DIRS    the system folders the resource list names
#   DELVORA_SYSTEM_FONT_PACKAGES the Debian packages those folders come from
#   DELVORA_OWN_FONTS           the files the build copies into media/fonts,
#                               each as "source|name in media/fonts"
# The licences of all three are in the game's copyright file
# (packaging/copyright), which every package of the game carries.

# name, file, Debian package, the folder Debian installs it into
set(DELVORA_FONT_TABLE
    "CHERRYBOMB_REGULAR|CherryBomb-Regular.otf|fonts-cherrybomb|/usr/share/fonts/opentype/cherrybomb"
    "DEJAVU_SANS_BOLD|DejaVuSans-Bold.ttf|fonts-dejavu-core|/usr/share/fonts/truetype/dejavu"
    "DEJAVU_SANS_MONO_BOLD|DejaVuSansMono-Bold.ttf|fonts-dejavu-core|/usr/share/fonts/truetype/dejavu")

set(DELVORA_FONT_FILES "")
set(DELVORA_SYSTEM_FONT_DIRS "")
set(DELVORA_SYSTEM_FONT_PACKAGES "")
set(DELVORA_OWN_FONTS "")
foreach(row ${DELVORA_FONT_TABLE})
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 file)
    list(GET row 2 package)
    list(GET row 3 folder)
    set(DELVORA_FONT_${name} "" CACHE FILEPATH "${file} for a build without ${package}")
    if(DELVORA_FONT_${name})
        set(path ${DELVORA_FONT_${name}})
    else()
        set(path ${folder}/${file})
    endif()
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "Missing ${path}: run scripts/setup.sh to install ${package}, "
                            "or give the file with -DDELVORA_FONT_${name}=/path/to/${file}")
    endif()
    list(APPEND DELVORA_FONT_FILES ${path})
    get_filename_component(found_in ${path} DIRECTORY)
    if(found_in STREQUAL folder)
        list(APPEND DELVORA_SYSTEM_FONT_DIRS ${folder})
        list(APPEND DELVORA_SYSTEM_FONT_PACKAGES ${package})
        # A copy left by an older build would shadow the system's.
        file(REMOVE ${DELVORA_MEDIA_DIR}/fonts/${file} ${DELVORA_MEDIA_DIR}/fonts/${package}.copyright)
    else()
        list(APPEND DELVORA_OWN_FONTS "${path}|${file}")
    endif()
endforeach()
list(REMOVE_DUPLICATES DELVORA_SYSTEM_FONT_DIRS)
list(REMOVE_DUPLICATES DELVORA_SYSTEM_FONT_PACKAGES)
