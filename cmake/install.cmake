# Where `cmake --install` puts the program (scripts/package installs with
# the prefix /usr into the tree of the Debian package): the executable and
# its modules together in lib/pivomark, where the program loads them from
# its own folder; bin/pivomark a link to it; the desktop entry, which also
# handles the pivomark:// links; the icon in the hicolor theme, the AppStream
# listing and the manual page. Include this file after the program and its modules.
set(PM_PROGRAM_DIR lib/pivomark)
# The installed files look for libraries only where the system keeps them
# (Qt's project set-up would add $ORIGIN-relative paths).
set_target_properties(pivomark pivomark_mail_view pivomark_pdf pivomark_secret_store pivomark_http pivomark_sound
  PROPERTIES INSTALL_RPATH "")
install(TARGETS pivomark RUNTIME DESTINATION ${PM_PROGRAM_DIR})
install(TARGETS pivomark_mail_view pivomark_pdf pivomark_secret_store pivomark_http pivomark_sound
  LIBRARY DESTINATION ${PM_PROGRAM_DIR})
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(CREATE_LINK ../${PM_PROGRAM_DIR}/pivomark \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/pivomark\" SYMBOLIC)")
install(FILES packaging/pivomark.desktop DESTINATION share/applications)
install(FILES packaging/fr.pivomark.pivomark.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/pivomark.1 DESTINATION share/man/man1)

# The icon: the logo's SVG in the scalable folder, drawn as PNGs at build
# time for the fixed sizes.
set(PM_APP_LOGO ${CMAKE_SOURCE_DIR}/assets/brand-art/app-logo.svg)
set(PM_APP_ICONS_DIR ${CMAKE_BINARY_DIR}/app-icons)
add_executable(pivomark_app_icons assets/app-icon/make_app_icons.cpp)
target_link_libraries(pivomark_app_icons PRIVATE Qt6::Gui Qt6::Svg)
add_custom_command(
  OUTPUT ${PM_APP_ICONS_DIR}/48x48/apps/pivomark.png
  COMMAND pivomark_app_icons ${PM_APP_LOGO} ${PM_APP_ICONS_DIR}
  DEPENDS pivomark_app_icons ${PM_APP_LOGO}
  COMMENT "Drawing the program's icon in the icon theme's sizes"
  VERBATIM)
add_custom_target(pivomark_app_icon_files ALL DEPENDS ${PM_APP_ICONS_DIR}/48x48/apps/pivomark.png)
install(DIRECTORY ${PM_APP_ICONS_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${PM_APP_LOGO} DESTINATION share/icons/hicolor/scalable/apps RENAME pivomark.svg)
