# The spell check's main word list scwords.lst and its index scindx.lst, built by
# tools/make_word_list from Debian's American English word list (package wamerican) and the
# words the programs write into charts themselves (word_list_extra.txt), and the copyright
# notice of Debian's list beside them.
set(word_list_source /usr/share/dict/american-english)
set(word_list_extra ${CMAKE_CURRENT_SOURCE_DIR}/word_list_extra.txt)
set(word_list_notice_source /usr/share/doc/wamerican/copyright)
if(NOT EXISTS ${word_list_source} OR NOT EXISTS ${word_list_notice_source})
  message(FATAL_ERROR "The word list ${word_list_source} is missing: install the package "
                      "wamerican (bash setup.sh build does).")
endif()
set(word_list_outputs ${DRUVAN_BIN_DIR}/scwords.lst ${DRUVAN_BIN_DIR}/scindx.lst)
set(word_list_notice ${DRUVAN_BIN_DIR}/scwords-copyright.txt)
add_custom_command(
  OUTPUT ${word_list_outputs}
  COMMAND make_word_list ${word_list_source} ${word_list_extra} ${DRUVAN_BIN_DIR}
  DEPENDS make_word_list ${word_list_source} ${word_list_extra}
  COMMENT "Building the word lists scwords.lst and scindx.lst"
  VERBATIM)
add_custom_command(
  OUTPUT ${word_list_notice}
  COMMAND ${CMAKE_COMMAND} -E copy ${word_list_notice_source} ${word_list_notice}
  DEPENDS ${word_list_notice_source}
  VERBATIM)
add_custom_target(word_list_files ALL DEPENDS ${word_list_outputs} ${word_list_notice})
install(FILES ${word_list_outputs} ${word_list_notice} DESTINATION ${DRUVAN_DATA_INSTALL_DIR})
