# The two kinds of library that the folders of src/ are built as.

# vocamo_add_library(<target> SOURCES <file>... LINKS <target>...)
#
# A folder of plain C++. Its headers are visible only to targets that link it.
function(vocamo_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    qt_add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
endfunction()

# vocamo_add_qml_module(<target> URI <uri> [SOURCES <file>...] [QML <file>...]
#                       [SINGLETONS <file>...] [LINKS <target>...])
#
# A folder that is also a QML module. A program that uses it calls vocamo_link_qml().
function(vocamo_add_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "SOURCES;QML;SINGLETONS;LINKS")
    vocamo_add_library(${target} LINKS Qt6::Quick ${arg_LINKS})

    # qmllint needs to be told whose C++ types this module's types derive from.
    set(dependencies QtQuick)
    set(plugins ${target}plugin)
    foreach(link IN LISTS arg_LINKS)
        get_target_property(linked_plugins ${link} VOCAMO_QML_PLUGINS)
        if(linked_plugins)
            get_target_property(uri ${link} QT_QML_MODULE_URI)
            list(APPEND dependencies ${uri})
            list(APPEND plugins ${linked_plugins})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES plugins)
    set_target_properties(${target} PROPERTIES VOCAMO_QML_PLUGINS "${plugins}")

    # Compiling QML ahead of time shortens the app's start but slows every edit.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(cachegen NO_CACHEGEN)
    endif()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    # Sub-folders only group the sources: the module is flat, so that its files see each other.
    foreach(file IN LISTS arg_QML arg_SINGLETONS)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    foreach(file IN LISTS arg_SOURCES)
        cmake_path(GET file PARENT_PATH folder)
        target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    endforeach()

    set_source_files_properties(${arg_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE ON)
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        DEPENDENCIES ${dependencies}
        SOURCES ${arg_SOURCES}
        QML_FILES ${arg_QML} ${arg_SINGLETONS}
        ${cachegen})

    # Compiled QML is a C++ file of plain data for each document. Built as one, they spare the
    # compiler reading Qt's headers for each.
    get_target_property(compiled_qml ${target} SOURCES)
    list(FILTER compiled_qml INCLUDE REGEX "/qmlcache/.*_qml\\.cpp$")
    set_source_files_properties(${compiled_qml} PROPERTIES UNITY_GROUP qml)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# vocamo_link_qml(<program> <target>...)
#
# Links libraries to a program, with the static plug-in of every QML module among and below them.
function(vocamo_link_qml program)
    foreach(link IN LISTS ARGN)
        target_link_libraries(${program} PRIVATE ${link})
        get_target_property(plugins ${link} VOCAMO_QML_PLUGINS)
        if(plugins)
            target_link_libraries(${program} PRIVATE ${plugins})
        endif()
    endforeach()
endfunction()
