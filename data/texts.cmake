# The editor's interface texts and messages, packed from their readable sources by
# tools/pack_texts; a malformed source line fails the build.
set(texts_lang_source ${CMAKE_CURRENT_SOURCE_DIR}/lang6.txt)
set(texts_message_source ${CMAKE_CURRENT_SOURCE_DIR}/derwn6.txt)
set(texts_outputs ${DRUVAN_BIN_DIR}/lang6.xxx ${DRUVAN_BIN_DIR}/derwn6.xxx)
add_custom_command(
  OUTPUT ${texts_outputs}
  COMMAND pack_texts ${texts_lang_source} ${texts_message_source} ${DRUVAN_BIN_DIR}
  DEPENDS pack_texts ${texts_lang_source} ${texts_message_source}
  COMMENT "Packing lang6.xxx and derwn6.xxx"
  VERBATIM)
add_custom_target(druvan_texts ALL DEPENDS ${texts_outputs})
install(FILES ${texts_outputs} DESTINATION ${DRUVAN_DATA_INSTALL_DIR})

# The platform tests read the packed files; the test target exists only once tests/ is read.
function(druvan_texts_for_tests)
  if(TARGET test_platform)
    add_dependencies(test_platform druvan_texts)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL druvan_texts_for_tests)
