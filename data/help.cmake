# The help pages: one HTML file per help context number, in the folder druvan.hlp beside the programs.
file(GLOB help_pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html)
set(help_outputs)
foreach(page ${help_pages})
  get_filename_component(name ${page} NAME)
  set(out ${DRUVAN_BIN_DIR}/druvan.hlp/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${out}
    DEPENDS ${page})
  list(APPEND help_outputs ${out})
endforeach()
# Contexts that show the page of another context: "context:page". A context that has a page
# of its own keeps it (360 and 371 are also contexts of other dialogs).
set(help_page_aliases 351:352 354:352 357:352 371:352 398:352 360:359)
foreach(alias ${help_page_aliases})
  string(REPLACE ":" ";" pair ${alias})
  list(GET pair 0 context)
  list(GET pair 1 page)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/help/${context}.html)
    continue()
  endif()
  set(out ${DRUVAN_BIN_DIR}/druvan.hlp/${context}.html)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/help/${page}.html ${out}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/${page}.html)
  list(APPEND help_outputs ${out})
endforeach()
add_custom_target(help_pages ALL DEPENDS ${help_outputs})
install(FILES ${help_outputs} DESTINATION ${DRUVAN_DATA_INSTALL_DIR}/druvan.hlp)
