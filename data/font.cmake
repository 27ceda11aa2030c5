# vectors1.fnt, the vector font of chart texts, packed from its glyph source, and the
# acknowledgement that goes with the font data.
set(DRUVAN_FONT_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/font/glyphs.txt)
set(DRUVAN_FONT_FILE ${DRUVAN_BIN_DIR}/vectors1.fnt)
set(DRUVAN_FONT_NOTICE ${DRUVAN_BIN_DIR}/vectors1-notice.txt)
add_custom_command(
  OUTPUT ${DRUVAN_FONT_FILE}
  COMMAND pack_font ${DRUVAN_FONT_SOURCE} ${DRUVAN_FONT_FILE}
  DEPENDS pack_font ${DRUVAN_FONT_SOURCE}
  COMMENT "Packing the vector font vectors1.fnt"
  VERBATIM)
add_custom_command(
  OUTPUT ${DRUVAN_FONT_NOTICE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/font/HERSHEY-NOTICE.txt
          ${DRUVAN_FONT_NOTICE}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/font/HERSHEY-NOTICE.txt
  VERBATIM)
add_custom_target(vector_font_file ALL DEPENDS ${DRUVAN_FONT_FILE} ${DRUVAN_FONT_NOTICE})
install(FILES ${DRUVAN_FONT_FILE} ${DRUVAN_FONT_NOTICE} DESTINATION ${DRUVAN_DATA_INSTALL_DIR})
