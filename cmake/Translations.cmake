# Translations of the on-screen texts (Qt Linguist). The English texts in the code and the .ui
# files are the source texts; resources/translations/lumivale_<language>.ts hold one language
# each and are compiled into .qm files embedded as :/i18n/lumivale_<language>.qm.
#
#   lumivale_add_translations(TARGET)
#       embeds the compiled translations in TARGET. lupdate reads the sources (.cpp, .h, .ui)
#       of TARGET and of every static library of this project it links, so a new tr() in any
#       of them shows up in the .ts files.
#
# Refreshing the .ts files after texts changed in the code (then translate the new entries):
#
#   cmake --build <build folder> --target update_translations
#
# The refresh drops entries whose text left the code (-no-obsolete) and writes no line
# numbers (-locations none), so a .ts changes only when a text does.
include_guard(DIRECTORY)

find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(LUMIVALE_TRANSLATION_LANGUAGES de fr es ja zh_CN pt_BR)
set(LUMIVALE_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR}/../resources/translations)
cmake_path(NORMAL_PATH LUMIVALE_TRANSLATIONS_DIR)
set(LUMIVALE_LUPDATE_OPTIONS -no-obsolete -locations none -source-language en)

# Collects in `out` the sources of `target` and of the static libraries of this project it
# links, as absolute paths inside the source tree.
function(_lumivale_translatable_sources target out)
    set(pending ${target})
    set(seen)
    set(sources)
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(imported ${current} IMPORTED)
        get_target_property(type ${current} TYPE)
        if(imported OR NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        get_target_property(directory ${current} SOURCE_DIR)
        get_target_property(files ${current} SOURCES)
        foreach(file IN LISTS files)
            cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${directory} NORMALIZE)
            cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${file} inside)
            # Build folders may lie inside the source tree (build/...); their files are made.
            cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${file} generated)
            if(inside AND NOT generated AND file MATCHES "\\.(cpp|h|ui)$")
                list(APPEND sources ${file})
            endif()
        endforeach()
        get_target_property(links ${current} LINK_LIBRARIES)
        if(links)
            list(APPEND pending ${links})
        endif()
    endwhile()
    list(REMOVE_DUPLICATES sources)
    list(SORT sources)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(lumivale_add_translations target)
    set(ts_files)
    foreach(language IN LISTS LUMIVALE_TRANSLATION_LANGUAGES)
        list(APPEND ts_files ${LUMIVALE_TRANSLATIONS_DIR}/lumivale_${language}.ts)
    endforeach()
    _lumivale_translatable_sources(${target} sources)
    qt_add_translations(${target}
        TS_FILES ${ts_files}
        SOURCES ${sources}
        RESOURCE_PREFIX /i18n
        LUPDATE_OPTIONS ${LUMIVALE_LUPDATE_OPTIONS}
        LRELEASE_OPTIONS -silent)

    # The same source list for the test that runs lupdate to see the .ts files are current.
    set(list_file ${CMAKE_BINARY_DIR}/translations/lumivale-sources.lst)
    list(JOIN sources "\n" lines)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${lines}\n" @ONLY)
    set_property(GLOBAL PROPERTY LUMIVALE_TRANSLATIONS_TARGET ${target})
    set_property(GLOBAL PROPERTY LUMIVALE_TRANSLATIONS_SOURCE_LIST ${list_file})
endfunction()
