# The local database bridge items of the SDO transfers are kept as data (one
# item a line) and turned into their C++ table at build time. Included by the
# ZelGeneral library's CMakeLists.
set(ldbrg_items_csv ${CMAKE_CURRENT_SOURCE_DIR}/data/canopen/LocalDbBridgeItems.csv)
set(ldbrg_items_script ${CMAKE_CURRENT_SOURCE_DIR}/cmake/canopen/GenerateLocalDbBridgeItems.cmake)
set(ldbrg_items_cpp ${CMAKE_CURRENT_BINARY_DIR}/generated/LocalDbBridgeItemsData.cpp)
add_custom_command(
  OUTPUT ${ldbrg_items_cpp}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${ldbrg_items_csv} -DOUTPUT=${ldbrg_items_cpp}
          -P ${ldbrg_items_script}
  DEPENDS ${ldbrg_items_csv} ${ldbrg_items_script}
  COMMENT "Generating the local database bridge items"
  VERBATIM)
target_sources(ZelGeneral PRIVATE ${ldbrg_items_cpp})
