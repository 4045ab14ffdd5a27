# The install of a Linux game: the program in bin/, its resource folder in share/fernhollow/ (the
# program looks there, relative to itself, when no assets folder lies beside it), the desktop
# entry, the icon set and the AppStream metainfo; CPack makes a .deb of the same.
include(GNUInstallDirs)

set(FH_APP_ID com.fernhollow.solitaire)
set(FH_PACKAGING ${FH_ROOT}/packaging/linux)
# The addresses the metainfo gives (the project's page and its screenshots) are settings of the build.
set(FH_HOMEPAGE_URL "https://fernhollow.com/solitaire" CACHE STRING "The game's page, named in the metainfo")
set(FH_SCREENSHOT_URL "${FH_HOMEPAGE_URL}/screenshots" CACHE STRING "Where the metainfo's screenshots are published")

install(TARGETS fernhollow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The build's resource folder holds what the build adds to the source one (the fonts).
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fernhollow)

configure_file(${FH_PACKAGING}/${FH_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${FH_APP_ID}.metainfo.xml @ONLY)
install(FILES ${FH_PACKAGING}/${FH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${FH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${FH_PACKAGING}/${FH_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The icon set's PNG sizes, drawn from the SVG by the game's own SVG reader.
set(FH_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_pngs)
foreach(size IN LISTS FH_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/${FH_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}
    COMMAND svg_to_png ${FH_PACKAGING}/${FH_APP_ID}.svg ${png} ${size}
    DEPENDS svg_to_png ${FH_PACKAGING}/${FH_APP_ID}.svg
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(fh_icons ALL DEPENDS ${icon_pngs})

set(CPACK_PACKAGE_NAME fernhollow)
set(CPACK_PACKAGE_VENDOR "Fernhollow")
set(CPACK_PACKAGE_CONTACT "Fernhollow <solitaire@fernhollow.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Klondike solitaire with daily challenges, themes and statistics")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
