# pm_embed_files(OUT FILE...): the generated source OUT that compiles FILE...
# into the program (cmake/embed.cmake), made anew when one of them changes.
function(pm_embed_files out)
  string(REPLACE ";" "|" files_arg "${ARGN}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DFILES=${files_arg} -P ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    COMMENT "Embedding translation tables, sound clips, the map and the licence texts"
    VERBATIM)
endfunction()
