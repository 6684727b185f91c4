# Makes the embedded fonts, and the header that names the glyphs of the icon font.

# The system's own Python is the one that sees Debian's fontTools.
find_program(PYTHON_PROGRAM python3 HINTS /usr/bin REQUIRED)
set(VOCAMO_SYSTEM_FONTS /usr/share/fonts/truetype CACHE PATH "Where the source fonts are installed")

function(vocamo_make_font output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "KIND;STYLE" "FROM")
    set(script "${PROJECT_SOURCE_DIR}/tools/fonts/make_font.py")
    cmake_path(GET output FILENAME name)
    add_custom_command(OUTPUT "${output}" DEPENDS "${script}" ${arg_FROM} COMMENT "Making ${name}"
        COMMAND ${PYTHON_PROGRAM} "${script}" ${arg_KIND} ${arg_FROM} ${arg_STYLE} "${output}")
endfunction()

# vocamo_add_fonts(<target> <list of glyphs>)
#
# Embeds the icon font and the faces of the text font in ":/fonts". The target vocamo_fonts
# stands for the files.
function(vocamo_add_fonts target glyph_list)
    set(folder "${VOCAMO_BUILT_ASSETS}/fonts")
    file(MAKE_DIRECTORY "${folder}")

    set(fonts "${folder}/Glyphs.ttf")
    vocamo_make_font("${fonts}" KIND glyphs FROM
        "${VOCAMO_SYSTEM_FONTS}/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
        "${glyph_list}")

    foreach(style Regular Italic Medium MediumItalic Bold BoldItalic)
        set(thai_style Regular)
        if(style MATCHES Bold)
            set(thai_style Bold)
        endif()
        vocamo_make_font("${folder}/Text-${style}.ttf" KIND text STYLE ${style} FROM
            "${VOCAMO_SYSTEM_FONTS}/roboto/unhinted/RobotoTTF/Roboto-${style}.ttf"
            "${VOCAMO_SYSTEM_FONTS}/noto/NotoLoopedThai-${thai_style}.ttf")
        list(APPEND fonts "${folder}/Text-${style}.ttf")
    endforeach()
    add_custom_target(vocamo_fonts DEPENDS ${fonts})
    add_dependencies(${target} vocamo_fonts)
    vocamo_embed(${target} fonts ${fonts})
endfunction()

# vocamo_write_glyph_header(<list of glyphs> <template> <header>)
function(vocamo_write_glyph_header glyph_list template header)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${glyph_list}")
    file(STRINGS "${glyph_list}" names REGEX "^[A-Z]")
    list(TRANSFORM names REPLACE " .*" "")
    set(code 0xe600)
    foreach(name IN LISTS names)
        string(APPEND properties "    Q_PROPERTY(QString ${name} MEMBER ${name} CONSTANT)\n")
        string(APPEND constants "    static constexpr QChar ${name}{${code}};\n")
        math(EXPR code "${code} + 1" OUTPUT_FORMAT HEXADECIMAL)
    endforeach()
    configure_file("${template}" "${header}" @ONLY)
endfunction()
