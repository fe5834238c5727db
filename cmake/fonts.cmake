# Inter, the UI typeface, comes from the Debian package fonts-inter: the four
# weights the UI draws with are copied into the build folder and compiled into
# the PivomarkState module under :/fonts/, where install_ui_resources
# registers all four, read in place. Include this file after pivomark_state is defined.
set(PM_INTER_DIR /usr/share/fonts/opentype/inter CACHE PATH "Folder of the Inter font files (fonts-inter)")
set(PM_FONT_DIR ${CMAKE_BINARY_DIR}/assets/fonts)
set(PM_FONT_FILES)
foreach(weight Regular Medium SemiBold Bold)
  set(font_src ${PM_INTER_DIR}/Inter-${weight}.otf)
  if(NOT EXISTS ${font_src})
    message(FATAL_ERROR "${font_src} not found: install the package fonts-inter")
  endif()
  configure_file(${font_src} ${PM_FONT_DIR}/Inter-${weight}.otf COPYONLY)
  list(APPEND PM_FONT_FILES ${PM_FONT_DIR}/Inter-${weight}.otf)
endforeach()
# Uncompressed, so that the faces are read in place rather than copied.
qt_add_resources(pivomark_state pivomark_fonts PREFIX /fonts BASE ${PM_FONT_DIR} OPTIONS -no-compress FILES ${PM_FONT_FILES})
