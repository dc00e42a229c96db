# The Debian package: `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr
# (scripts/package.sh does both). It holds exactly what `cmake --install` lays out.
set(CPACK_PACKAGE_NAME zoltmotorsizer)
set(CPACK_PACKAGE_VENDOR "The ZoltMotorSizer developers")
set(CPACK_PACKAGE_CONTACT "The ZoltMotorSizer developers <developers@zoltmotorsizer.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "servo motor sizing for a repeated point-to-point move")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/../packaging/description.txt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY zoltmotorsizer)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZOLT_HOMEPAGE_URL})
# dpkg-shlibdeps finds the libraries the programs and the plot module link (Qt Widgets, Charts,
# D-Bus, the C++ runtime); libqt6gui6 brings the X11 and offscreen platform plugins. What it
# cannot see is what Qt picks at run time: the native Wayland plugin, CJK fonts for the Chinese
# texts (without them the Chinese shows as empty boxes; WenQuanYi Micro Hei is the one whose
# Chinese a PDF report names rightly when its text is copied), and Qt's own translations, which give
# message boxes a Chinese "OK" while Chinese is shown.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-wqy-microhei, qt6-wayland, qt6-translations-l10n")
# Triggers for the icon cache, desktop database and man index come from the packages that own
# them (hicolor-icon-theme, desktop-file-utils, man-db), so no maintainer scripts are needed.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

# What lintian reports by design of the catalogue, and the reasons, ride along in the package.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME zoltmotorsizer)

include(CPack)
