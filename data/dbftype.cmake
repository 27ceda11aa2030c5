# The shipped field-type list of the label database, "dbftype.xxx" beside the programs; the
# user's own copy, when there is one, lives in WorkDir.
set(dbftype_source ${CMAKE_CURRENT_SOURCE_DIR}/dbftype.txt)
set(dbftype_output ${DRUVAN_BIN_DIR}/dbftype.xxx)
add_custom_command(OUTPUT ${dbftype_output}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dbftype_source} ${dbftype_output}
  DEPENDS ${dbftype_source}
  COMMENT "Copying dbftype.xxx")
add_custom_target(dbftype_file ALL DEPENDS ${dbftype_output})
install(FILES ${dbftype_output} DESTINATION ${DRUVAN_DATA_INSTALL_DIR})
