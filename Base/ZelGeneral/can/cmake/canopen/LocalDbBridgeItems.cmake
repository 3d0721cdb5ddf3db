# The local database bridge items of the SDO transfers are kept as data (one
# item a line) and turned into their C++ table at build time. Included by the
# CAN library's CMakeLists.
kalder_generated_table(ZelGeneralCan
  DATA canopen/LocalDbBridgeItems.csv
  SCRIPT canopen/GenerateLocalDbBridgeItems.cmake
  OUTPUT LocalDbBridgeItemsData.cpp
  COMMENT "Generating the local database bridge items")
