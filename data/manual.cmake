# The manual pages, written by tools/make_manual_page from each program's table of
# command-line forms, the same table its --help shows.
set(manual_pages)
foreach(program druvan6 druvan6view)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}
    COMMAND make_manual_page ${program} ${page}
    DEPENDS make_manual_page
    COMMENT "Writing the manual page ${program}.1"
    VERBATIM)
  list(APPEND manual_pages ${page})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION share/man/man1)
