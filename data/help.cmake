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
add_custom_target(help_pages ALL DEPENDS ${help_outputs})
install(FILES ${help_outputs} DESTINATION ${DRUVAN_DATA_INSTALL_DIR}/druvan.hlp)
