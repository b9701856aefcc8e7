# Installation and the Debian package (`cpack -G DEB` in a build folder;
# scripts/package-deb.sh configures, builds and packages in one go).
#
# Layout: the client and the chat program it starts from its own folder in
# /usr/lib/<package>/, /usr/bin/ovelin pointing there; the core and the rule sets beside them
# in assets/singbox/, where the client looks first; the menu entry, icons and AppStream
# metainfo under /usr/share.

include(GNUInstallDirs)

# The brand's title and colour name the menu entry and paint the icon.
file(READ "${OVELIN_BRAND}" ovelin_brand_text)
string(JSON OVELIN_BRAND_TITLE ERROR_VARIABLE no_title GET "${ovelin_brand_text}" config title)
if(no_title OR OVELIN_BRAND_TITLE STREQUAL "")
    set(OVELIN_BRAND_TITLE "Ovelin")
endif()
string(JSON OVELIN_BRAND_THEME ERROR_VARIABLE no_theme GET "${ovelin_brand_text}" config theme)
if(no_theme OR NOT OVELIN_BRAND_THEME MATCHES "^#?[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$")
    set(OVELIN_BRAND_THEME "#22B83D")
endif()
string(REGEX REPLACE "^#" "" OVELIN_ICON_COLOUR "${OVELIN_BRAND_THEME}")
set(OVELIN_ICON_COLOUR "#${OVELIN_ICON_COLOUR}")

set(OVELIN_APP_ID "app.ovelin.Ovelin" CACHE STRING
    "Reverse-DNS id of the application (menu entry, icon and metainfo names)")
set(OVELIN_PACKAGE_NAME "ovelin" CACHE STRING "Debian package name")
set(OVELIN_PACKAGE_VENDOR "Ovelin" CACHE STRING "Who ships the package")
set(OVELIN_PACKAGE_CONTACT "Ovelin <packages@ovelin.invalid>" CACHE STRING
    "Maintainer field of the package")
set(OVELIN_PACKAGE_HOMEPAGE "https://ovelin.invalid/" CACHE STRING "Homepage of the package")
set(OVELIN_ICON_SVG "" CACHE FILEPATH
    "The application icon (SVG); empty: the built-in one in the brand's colour")
set(OVELIN_CORE_EXECUTABLE "" CACHE FILEPATH
    "The sing-box executable the package ships; empty: a development package with fake-core")
set(OVELIN_RULE_SET_GEOIP "" CACHE FILEPATH "geoip-cn.srs the package ships")
set(OVELIN_RULE_SET_GEOSITE "" CACHE FILEPATH "geosite-cn.srs the package ships")

if(OVELIN_CORE_EXECUTABLE)
    set(OVELIN_DEVELOPMENT_PACKAGE OFF)
    if(NOT EXISTS "${OVELIN_CORE_EXECUTABLE}")
        message(FATAL_ERROR "OVELIN_CORE_EXECUTABLE ${OVELIN_CORE_EXECUTABLE} does not exist")
    endif()
    if(NOT EXISTS "${OVELIN_RULE_SET_GEOIP}" OR NOT EXISTS "${OVELIN_RULE_SET_GEOSITE}")
        message(FATAL_ERROR "a package with a real core needs OVELIN_RULE_SET_GEOIP and "
                            "OVELIN_RULE_SET_GEOSITE (geoip-cn.srs, geosite-cn.srs)")
    endif()
else()
    set(OVELIN_DEVELOPMENT_PACKAGE ON)
endif()

# The Debian layout puts libraries in lib/<triplet>; the client's folder stays lib/<name>.
set(OVELIN_INSTALL_APPDIR "lib/${OVELIN_PACKAGE_NAME}")
set(OVELIN_INSTALL_PROGRAM "/usr/${OVELIN_INSTALL_APPDIR}/ovelin")
set(OVELIN_PACKAGE_TITLE "${OVELIN_BRAND_TITLE}")
string(TIMESTAMP OVELIN_RELEASE_DATE "%Y-%m-%d" UTC)

# --- Programs ----------------------------------------------------------------------------
# The window names its menu entry, so that docks and Wayland show the entry's icon.
target_compile_definitions(ovelin PRIVATE OVELIN_APP_ID="${OVELIN_APP_ID}")
install(TARGETS ovelin-client ovelin-chat RUNTIME DESTINATION "${OVELIN_INSTALL_APPDIR}")
set(pkg_stage "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${pkg_stage}")
file(CREATE_LINK "../${OVELIN_INSTALL_APPDIR}/ovelin" "${pkg_stage}/ovelin" SYMBOLIC)
install(FILES "${pkg_stage}/ovelin" DESTINATION "${CMAKE_INSTALL_BINDIR}")

# --- Core and rule sets ------------------------------------------------------------------
set(core_dir "${OVELIN_INSTALL_APPDIR}/assets/singbox")
if(OVELIN_DEVELOPMENT_PACKAGE)
    install(PROGRAMS "$<TARGET_FILE:fake-core>" DESTINATION "${core_dir}" RENAME sing-box)
    # Installed as a file, not as a target: stripped here like the programs above.
    if(CMAKE_STRIP)
        install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\"
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${core_dir}/sing-box\")")
    endif()
else()
    install(PROGRAMS "${OVELIN_CORE_EXECUTABLE}" DESTINATION "${core_dir}" RENAME sing-box)
    install(FILES "${OVELIN_RULE_SET_GEOIP}" DESTINATION "${core_dir}" RENAME geoip-cn.srs)
    install(FILES "${OVELIN_RULE_SET_GEOSITE}" DESTINATION "${core_dir}"
            RENAME geosite-cn.srs)
endif()

# --- Desktop integration -----------------------------------------------------------------
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/app.desktop.in"
               "${pkg_stage}/${OVELIN_APP_ID}.desktop" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/app.metainfo.xml.in"
               "${pkg_stage}/${OVELIN_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${pkg_stage}/${OVELIN_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${pkg_stage}/${OVELIN_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

if(OVELIN_ICON_SVG)
    set(icon_svg "${OVELIN_ICON_SVG}")
else()
    set(icon_svg "${pkg_stage}/${OVELIN_APP_ID}.svg")
    configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/icon.svg.in" "${icon_svg}" @ONLY)
endif()
set(OVELIN_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_tree "${pkg_stage}/icons")
set(icon_outputs "")
foreach(size IN LISTS OVELIN_ICON_SIZES)
    list(APPEND icon_outputs "${icon_tree}/${size}x${size}/apps/${OVELIN_APP_ID}.png")
endforeach()
add_custom_command(
    OUTPUT ${icon_outputs}
    COMMAND icon-render "${icon_svg}" "${icon_tree}" "${OVELIN_APP_ID}" ${OVELIN_ICON_SIZES}
    DEPENDS icon-render "${icon_svg}"
    COMMENT "Drawing the application icon at the hicolor sizes"
    VERBATIM)
add_custom_target(ovelin-icons ALL DEPENDS ${icon_outputs})
# File by file: the drawing folder may still hold the icons of an earlier application id.
foreach(size IN LISTS OVELIN_ICON_SIZES)
    install(FILES "${icon_tree}/${size}x${size}/apps/${OVELIN_APP_ID}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${OVELIN_APP_ID}.svg")

# --- The Debian package ------------------------------------------------------------------
# `cpack` installs what the build made; scripts/package-deb.sh builds the programs first, so
# packaging never rebuilds the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${OVELIN_PACKAGE_NAME}")
if(OVELIN_DEVELOPMENT_PACKAGE)
    set(CPACK_PACKAGE_NAME "${OVELIN_PACKAGE_NAME}-development")
endif()
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${OVELIN_PACKAGE_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${OVELIN_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "net")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OVELIN_PACKAGE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "${OVELIN_PACKAGE_TITLE} desktop client for the subscription proxy service")
string(CONCAT description
    "Sign in, pick a node and connect: the client runs a local sing-box core and points the "
    "system proxy (GNOME or KDE) at it, or routes all traffic through it in enhanced mode. "
    "Plans, orders, top-ups, gift cards, tickets and invitations live in the same window; "
    "the account token is kept in the desktop's keychain.")
if(OVELIN_DEVELOPMENT_PACKAGE)
    string(APPEND CPACK_PACKAGE_DESCRIPTION_SUMMARY " (development build)")
    string(APPEND description
           "\n.\nDevelopment build: the core in this package is fake-core, a stand-in that "
           "connects every request directly and never reaches the service's nodes. It is for "
           "trying the client against a test panel, not for use.")
endif()
# CPack puts the summary line in front of this.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")
# dpkg-shlibdeps finds the libraries; the QML modules, image and platform plugins the views
# load at run time are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtquick-controls, "
    "qml6-module-qtquick-templates, qml6-module-qtquick-shapes, qml6-module-qtqml, "
    "qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtwebengine, "
    "qml6-module-qtwebchannel, libqt6svg6, fonts-noto-cjk")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gnome-keyring | kwalletmanager, fonts-noto-color-emoji, qt6-wayland")
if(OVELIN_DEVELOPMENT_PACKAGE)
    set(CPACK_DEBIAN_PACKAGE_CONFLICTS "${OVELIN_PACKAGE_NAME}")
    set(CPACK_DEBIAN_PACKAGE_REPLACES "${OVELIN_PACKAGE_NAME}")
endif()
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/prerm.in" "${pkg_stage}/prerm" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${pkg_stage}/prerm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
