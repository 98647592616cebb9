# Installation: the application bundle under lib/lumivale, the `lumivale` command beside the
# system's programs, and the desktop entry, metainfo and icon named by the bundle identifier.
#
#   <prefix>/lib/lumivale/Lumivale.app/Contents/bin/Lumivale
#   <prefix>/lib/lumivale/Lumivale.app/Contents/Library/LoginItems/LumivaleLoginItem.app/Contents/bin/LumivaleLoginItem
#   <prefix>/bin/lumivale -> ../lib/lumivale/Lumivale.app/Contents/bin/Lumivale
#   <prefix>/share/applications/<id>.desktop
#   <prefix>/share/metainfo/<id>.metainfo.xml
#   <prefix>/share/icons/hicolor/scalable/apps/<id>.svg
#   <prefix>/share/dbus-1/services/<id>.service
#   <prefix>/share/bash-completion/completions/lumivale
#   <prefix>/share/doc/lumivale/copyright, changelog.gz
#   <prefix>/share/man/man1/lumivale.1.gz
#
# Test programs and benchmarks have no install rules, so test builds install the same tree.
include(GNUInstallDirs)

set(LUMIVALE_RELEASE_DATE "2026-12-22" CACHE STRING
    "Release date of the project version, as the metainfo lists it (yyyy-MM-dd)")

# The bundle is private to the application, so it stays in lib/ whatever the multiarch
# library folder is.
set(LUMIVALE_INSTALL_BUNDLE_DIR lib/lumivale/Lumivale.app)
set(LUMIVALE_INSTALL_MAIN_BIN_DIR ${LUMIVALE_INSTALL_BUNDLE_DIR}/Contents/bin)
set(LUMIVALE_INSTALL_LOGIN_ITEM_BIN_DIR
    ${LUMIVALE_INSTALL_BUNDLE_DIR}/Contents/Library/LoginItems/LumivaleLoginItem.app/Contents/bin)

# Both programs link our code statically and Qt from the system, so they need no RPATH
# (qt_standard_project_setup would add $ORIGIN/../lib).
foreach(program Lumivale LumivaleLoginItem)
    if(TARGET ${program})
        set_target_properties(${program} PROPERTIES INSTALL_RPATH "")
    endif()
endforeach()
if(TARGET Lumivale)
    install(TARGETS Lumivale RUNTIME DESTINATION ${LUMIVALE_INSTALL_MAIN_BIN_DIR})
endif()
if(TARGET LumivaleLoginItem)
    install(TARGETS LumivaleLoginItem RUNTIME DESTINATION ${LUMIVALE_INSTALL_LOGIN_ITEM_BIN_DIR})
endif()

# The command is a relative link, so the tree can move (DESTDIR, packaging) as a whole.
set(lumivale_install_share ${CMAKE_BINARY_DIR}/lumivale-install)
file(RELATIVE_PATH lumivale_command_target /prefix/${CMAKE_INSTALL_BINDIR}
    /prefix/${LUMIVALE_INSTALL_MAIN_BIN_DIR}/Lumivale)
file(MAKE_DIRECTORY ${lumivale_install_share})
file(CREATE_LINK ${lumivale_command_target} ${lumivale_install_share}/lumivale SYMBOLIC)
install(FILES ${lumivale_install_share}/lumivale DESTINATION ${CMAKE_INSTALL_BINDIR})

set(lumivale_desktop_dir ${CMAKE_CURRENT_LIST_DIR}/../resources/desktop)
configure_file(${lumivale_desktop_dir}/lumivale.desktop.in
    ${lumivale_install_share}/${LUMIVALE_BUNDLE_IDENTIFIER}.desktop @ONLY)
configure_file(${lumivale_desktop_dir}/lumivale.metainfo.xml.in
    ${lumivale_install_share}/${LUMIVALE_BUNDLE_IDENTIFIER}.metainfo.xml @ONLY)
install(FILES ${lumivale_install_share}/${LUMIVALE_BUNDLE_IDENTIFIER}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${lumivale_install_share}/${LUMIVALE_BUNDLE_IDENTIFIER}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The D-Bus service file through which the bus starts the program (for a launcher that uses the
# entry's DBusActivatable, or a call to its name). It runs the command by its absolute path,
# which only the install knows: `cmake --install --prefix` may name another prefix than the
# one configured.
install(CODE "
    set(LUMIVALE_BUNDLE_IDENTIFIER ${LUMIVALE_BUNDLE_IDENTIFIER})
    set(LUMIVALE_COMMAND \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lumivale\")
    set(lumivale_service
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services/${LUMIVALE_BUNDLE_IDENTIFIER}.service\")
    message(STATUS \"Installing: \${lumivale_service}\")
    configure_file(\"${lumivale_desktop_dir}/lumivale.service.in\" \"\${lumivale_service}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${lumivale_service}\")
")
# Completion of the command's options (and of --show's dates) in bash.
install(FILES ${lumivale_desktop_dir}/lumivale.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME lumivale)
install(FILES ${lumivale_desktop_dir}/lumivale.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${LUMIVALE_BUNDLE_IDENTIFIER}.svg)
# Named after the package, not the project (GNUInstallDirs' DOCDIR would be doc/Lumivale).
set(lumivale_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/lumivale)
configure_file(${lumivale_desktop_dir}/copyright.in ${lumivale_install_share}/copyright @ONLY)
install(FILES ${lumivale_install_share}/copyright DESTINATION ${lumivale_doc_dir})

# The manual page names the object path of the bus interface.
string(REPLACE "." "/" LUMIVALE_OBJECT_PATH ${LUMIVALE_BUNDLE_IDENTIFIER})
# The changelog and the manual page go compressed, without a time stamp, as Debian wants.
find_program(LUMIVALE_GZIP gzip REQUIRED)
set(lumivale_compressed)
foreach(document changelog lumivale.1)
    configure_file(${lumivale_desktop_dir}/${document}.in ${lumivale_install_share}/${document}
        @ONLY)
    add_custom_command(OUTPUT ${lumivale_install_share}/${document}.gz
        COMMAND ${LUMIVALE_GZIP} -9 -n -f -k ${lumivale_install_share}/${document}
        DEPENDS ${lumivale_install_share}/${document}
        COMMENT "Compressing ${document}")
    list(APPEND lumivale_compressed ${lumivale_install_share}/${document}.gz)
endforeach()
add_custom_target(lumivale_documents ALL DEPENDS ${lumivale_compressed})
install(FILES ${lumivale_install_share}/changelog.gz DESTINATION ${lumivale_doc_dir})
install(FILES ${lumivale_install_share}/lumivale.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The install test checks the tree that a full build installs.
if(TARGET tst_install)
    add_dependencies(tst_install lumivale_documents)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
