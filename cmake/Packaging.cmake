# The Debian package (`make deb`): CPack's DEB generator over the install rules of
# Install.cmake. dpkg-shlibdeps finds the shared libraries the programs link; the Qt plugins
# they load at run time are named here, since no linker sees them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Lumivale)
set(CPACK_PACKAGE_CONTACT ${LUMIVALE_CONTACT_EMAIL})
set(CPACK_PACKAGE_HOMEPAGE_URL ${LUMIVALE_WEBSITE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tray application that sets the picture of the day as wallpaper")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumivale lives in the system tray. Once an hour it fetches the pictures
of the recent days from a daily picture archive, keeps each picture with
its description in a folder of the user's choice, and makes today's
picture the desktop picture of every screen. It works with GNOME, KDE
Plasma, Xfce, Cinnamon, MATE, LXQt, LXDE, sway and plain X11, and can
start at login. The lumivale command drives the running application from
a terminal, a keyboard shortcut or a status bar, and launchers reach it
over D-Bus.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumivale <${LUMIVALE_CONTACT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUMIVALE_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG icons need the SVG image and icon plugins, X11 and the offscreen platform the
# platform plugins package; Wayland sessions use qt6-wayland when it is there.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4), qt6-qpa-plugins (>= 6.4)")
# The plain X11 desktop picture needs one of these setters; GNOME-family desktops are set
# through gsettings. WebP pictures decode, and so are kept, with Qt's image format plugins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xwallpaper | feh, qt6-wayland, libglib2.0-bin, qt6-translations-l10n, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Without dpkg-shlibdeps CPack leaves out the linked libraries with no more than a note, and
# the package would install where it cannot run.
set(lumivale_cpack_checks ${CMAKE_BINARY_DIR}/LumivaleCPackChecks.cmake)
file(WRITE ${lumivale_cpack_checks} [[
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(LUMIVALE_DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT LUMIVALE_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian package dpkg-dev)")
    endif()
endif()
]])
set(CPACK_PROJECT_CONFIG_FILE ${lumivale_cpack_checks})

include(CPack)
