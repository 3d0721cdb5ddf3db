# The local database bridge items of the SDO transfers are kept as data (one
# item a line) and turned into their C++ table at build time. Included by the
# CAN library's CMakeLists.
kalder_generated_table(ZelGeneralCan
  DATA ${CMAKE_CURRENT_SOURCE_DIR}/data/canopen/LocalDbBridgeItems.csv
  SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/cmake/canopen/GenerateLocalDbBridgeItems.cmake
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/LocalDbBridgeItemsData.cpp
  COMMENT "Generating the local database bridge items")
