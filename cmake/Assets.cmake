# Turns the sources in assets/ into the files that are embedded in the app.

set(VOCAMO_ASSETS "${PROJECT_SOURCE_DIR}/assets")
set(VOCAMO_BUILT_ASSETS "${PROJECT_BINARY_DIR}/assets")

find_program(RSVG_PROGRAM rsvg-convert REQUIRED)
find_program(CONVERT_PROGRAM convert REQUIRED)

# Thai in a drawing is set in the app's own text font, whose tone marks stack properly.
set(VOCAMO_FONT_CONFIG "${PROJECT_BINARY_DIR}/fonts.conf")
configure_file("${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in" "${VOCAMO_FONT_CONFIG}" @ONLY)

# vocamo_embed(<target> <name> <file>...)
#
# Embeds files made under VOCAMO_BUILT_ASSETS; each is found at ":/" and its path below that folder.
function(vocamo_embed target name)
    qt_add_resources(${target} ${target}_${name}
        PREFIX / BASE "${VOCAMO_BUILT_ASSETS}" BIG_RESOURCES OPTIONS --no-compress FILES ${ARGN})
endfunction()

# vocamo_add_pictures(<target> [ZOOM <factor>] <path>...)
#
# Embeds each PNG or JPEG at ":/<path>", rendered at ZOOM (2 unless given) times the size of its
# SVG source. "assets/images/OK.png" is drawn in assets/images/OK.svg, and any other "a/b.png" in
# assets/a/b.svg. "a/b@2x.png" is drawn in assets/a/b.svg at twice its size, whatever ZOOM says.
function(vocamo_add_pictures target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ZOOM" "")
    if(NOT arg_ZOOM)
        set(arg_ZOOM 2)
    endif()
    foreach(path IN LISTS arg_UNPARSED_ARGUMENTS)
        string(REGEX REPLACE "^assets/" "" source "${path}")
        set(zoom ${arg_ZOOM})
        if(source MATCHES "@2x\\.")
            string(REPLACE "@2x." "." source "${source}")
            set(zoom 2)
        endif()
        cmake_path(REPLACE_EXTENSION source LAST_ONLY svg)
        set(source "${VOCAMO_ASSETS}/${source}")
        set(picture "${VOCAMO_BUILT_ASSETS}/${path}")
        if(path MATCHES "\\.jpg$")
            set(output | ${CONVERT_PROGRAM} png:- -strip -quality 90 "${picture}")
        else()
            set(output --output "${picture}")
        endif()
        cmake_path(GET picture PARENT_PATH folder)
        file(MAKE_DIRECTORY "${folder}")
        add_custom_command(OUTPUT "${picture}" COMMENT "Rendering ${path}"
            DEPENDS "${source}" "${VOCAMO_FONT_CONFIG}" vocamo_fonts
            COMMAND env "FONTCONFIG_FILE=${VOCAMO_FONT_CONFIG}"
                    ${RSVG_PROGRAM} --zoom ${zoom} "${source}" ${output})
        list(APPEND pictures "${picture}")
    endforeach()
    vocamo_embed(${target} pictures_${arg_ZOOM} ${pictures})
endfunction()

# vocamo_add_stickers(<target> PALETTES <name>... DRAWINGS <name>...)
#
# Embeds every drawing of assets/stickers in the colours of every palette, at
# ":/assets/stickers/<palette>/<drawing>.png".
function(vocamo_add_stickers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PALETTES;DRAWINGS")
    foreach(palette IN LISTS arg_PALETTES)
        set(colours "${VOCAMO_ASSETS}/stickers/palettes/${palette}.css")
        set(folder "${VOCAMO_BUILT_ASSETS}/assets/stickers/${palette}")
        file(MAKE_DIRECTORY "${folder}")
        foreach(drawing IN LISTS arg_DRAWINGS)
            set(source "${VOCAMO_ASSETS}/stickers/${drawing}.svg")
            set(sticker "${folder}/${drawing}.png")
            add_custom_command(OUTPUT "${sticker}" DEPENDS "${source}" "${colours}"
                COMMENT "Rendering sticker ${palette}/${drawing}"
                COMMAND ${RSVG_PROGRAM} --zoom 2 --stylesheet "${colours}" "${source}"
                        --output "${sticker}")
            list(APPEND stickers "${sticker}")
        endforeach()
    endforeach()
    vocamo_embed(${target} stickers ${stickers})
endfunction()

# vocamo_add_sounds(<target> <name>...)
#
# Embeds each sound at ":/assets/<name>.mp3", made from its section of assets/sounds/recipes.ini.
function(vocamo_add_sounds target)
    set(script "${PROJECT_SOURCE_DIR}/tools/sounds/make_sound.py")
    set(recipes "${VOCAMO_ASSETS}/sounds/recipes.ini")
    foreach(name IN LISTS ARGN)
        set(sound "${VOCAMO_BUILT_ASSETS}/assets/${name}.mp3")
        cmake_path(GET sound PARENT_PATH folder)
        file(MAKE_DIRECTORY "${folder}")
        add_custom_command(OUTPUT "${sound}" DEPENDS "${script}" "${recipes}"
            COMMENT "Making the sound ${name}"
            COMMAND "${script}" "${recipes}" ${name} "${sound}")
        list(APPEND sounds "${sound}")
    endforeach()
    vocamo_embed(${target} sounds ${sounds})
endfunction()
