# The shipped verb and phrase lists of the text dialogs, "verbs.xxx" beside the programs; the
# editor copies it into the user's WorkDir at start-up when the user has none.
set(verbs_source ${CMAKE_CURRENT_SOURCE_DIR}/verbs.txt)
set(verbs_output ${DRUVAN_BIN_DIR}/verbs.xxx)
add_custom_command(OUTPUT ${verbs_output}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${verbs_source} ${verbs_output}
  DEPENDS ${verbs_source}
  COMMENT "Copying verbs.xxx")
add_custom_target(verbs_file ALL DEPENDS ${verbs_output})
install(FILES ${verbs_output} DESTINATION ${DRUVAN_DATA_INSTALL_DIR})
