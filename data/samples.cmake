# The sample chart, a purchase-order procedure, built through the chart model and the
# editor's own save by tools/make_sample_chart.
set(DRUVAN_SAMPLE_CHART ${DRUVAN_BIN_DIR}/samples/purchase_order.dv6)
add_custom_command(
  OUTPUT ${DRUVAN_SAMPLE_CHART}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DRUVAN_BIN_DIR}/samples
  COMMAND make_sample_chart ${DRUVAN_SAMPLE_CHART}
  DEPENDS make_sample_chart
  COMMENT "Building the sample chart purchase_order.dv6"
  VERBATIM)
add_custom_target(sample_charts ALL DEPENDS ${DRUVAN_SAMPLE_CHART})
install(FILES ${DRUVAN_SAMPLE_CHART} DESTINATION ${DRUVAN_DATA_INSTALL_DIR}/samples)
