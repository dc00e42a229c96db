# Install layout: one program folder holding the executables, the plot module and Database/
# side by side (the programs find the other two beside their own real path), launchers in bin/
# as relative symlinks into it, and the desktop integration under share/.
#
#   <prefix>/lib/zoltmotorsizer/{ZoltMotorSizer,motorsizer,libZoltGraph.so,Database/}
#   <prefix>/bin/{ZoltMotorSizer,motorsizer} -> ../lib/zoltmotorsizer/...
#   <prefix>/share/{applications,metainfo,icons/hicolor,man/man1,doc/zoltmotorsizer}/...
include(GNUInstallDirs)

set(ZOLT_INSTALL_PROGRAM_DIR "lib/zoltmotorsizer" CACHE STRING
  "Program folder below the install prefix: executables, plot module and Database/ together")
set(ZOLT_APP_ID "org.zoltmotorsizer.ZoltMotorSizer")

# No run path is set: nothing of ours is a shared library the executables link (Qt comes from
# the system) and the plot module is opened by its full path. CMake's default empty install
# run path is what we want.

set(ZOLT_PROGRAMS motorsizer)
if(ZOLT_BUILD_GUI)
  list(APPEND ZOLT_PROGRAMS ZoltMotorSizer)
endif()
foreach(program IN LISTS ZOLT_PROGRAMS)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${ZOLT_INSTALL_PROGRAM_DIR})
  endif()
endforeach()
if(TARGET zolt_graph_plugin)
  install(TARGETS zolt_graph_plugin LIBRARY DESTINATION ${ZOLT_INSTALL_PROGRAM_DIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Database DESTINATION ${ZOLT_INSTALL_PROGRAM_DIR})

# The launchers are relative links made here and copied as links, so the installed tree can be
# moved (DESTDIR, another --prefix) without breaking them.
file(RELATIVE_PATH ZOLT_BIN_TO_PROGRAM_DIR
  "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${ZOLT_INSTALL_PROGRAM_DIR}")
set(ZOLT_LAUNCHER_DIR ${CMAKE_BINARY_DIR}/launchers)
file(MAKE_DIRECTORY ${ZOLT_LAUNCHER_DIR})
foreach(program IN LISTS ZOLT_PROGRAMS)
  if(TARGET ${program})
    file(CREATE_LINK ${ZOLT_BIN_TO_PROGRAM_DIR}/${program} ${ZOLT_LAUNCHER_DIR}/${program} SYMBOLIC)
    install(FILES ${ZOLT_LAUNCHER_DIR}/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# Man pages are shipped compressed, as Debian and most distributions keep them.
find_program(ZOLT_GZIP gzip REQUIRED)
set(ZOLT_MAN_PAGES motorsizer.1)
if(ZOLT_BUILD_GUI)
  list(APPEND ZOLT_MAN_PAGES ZoltMotorSizer.1)
endif()
set(ZOLT_PACKAGING_OUTPUTS)
foreach(page IN LISTS ZOLT_MAN_PAGES)
  set(compressed ${CMAKE_BINARY_DIR}/packaging/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${ZOLT_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/${page} > ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${page}
    COMMENT "Compressing the man page ${page}")
  list(APPEND ZOLT_PACKAGING_OUTPUTS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(ZOLT_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${ZOLT_CHANGELOG}
  COMMAND ${ZOLT_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${ZOLT_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
list(APPEND ZOLT_PACKAGING_OUTPUTS ${ZOLT_CHANGELOG})
add_custom_target(zolt_packaging_files ALL DEPENDS ${ZOLT_PACKAGING_OUTPUTS})
install(FILES ${ZOLT_CHANGELOG} ${PROJECT_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zoltmotorsizer)

if(ZOLT_BUILD_GUI)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ZOLT_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The sizing case's media type; the desktop entry's MimeType names it. Installed as
  # share/mime/packages/<app id>.xml, which update-mime-database (a dpkg trigger of
  # shared-mime-info for the package) compiles into the database.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ZOLT_APP_ID}.mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ZOLT_APP_ID}.xml)

  # Screenshots in the store metadata are web addresses; the default points at a placeholder
  # host until the project has a public home.
  set(ZOLT_HOMEPAGE_URL "https://zoltmotorsizer.example.org/" CACHE STRING
    "Home page named in the AppStream metadata")
  set(ZOLT_SCREENSHOT_BASE_URL "${ZOLT_HOMEPAGE_URL}docs/" CACHE STRING
    "Address of the folder holding docs/screenshot-*.png, for the AppStream metadata")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${ZOLT_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${ZOLT_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${ZOLT_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/zoltmotorsizer.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zoltmotorsizer.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
