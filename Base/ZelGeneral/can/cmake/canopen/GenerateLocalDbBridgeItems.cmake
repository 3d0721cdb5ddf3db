# Writes the C++ table of the local database bridge items from its data file.
#
#     cmake -DINPUT=<LocalDbBridgeItems.csv> -DOUTPUT=<LocalDbBridgeItemsData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateLocalDbBridgeItems.cmake
#
# Every line of the data file is one item, in table order, with 8 fields
# separated by commas (no quoting, no header line, no empty line):
#
#     id, name, kind, memory type, count, minimum, default, maximum
#
# kind is long, bool or string. For long and bool items count is the number
# of elements; for string items it is the maximum length, and minimum,
# default and maximum are "-" (the default text is empty). Numbers are
# decimal integers. A malformed line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateLocalDbBridgeItems lines PLACES places)
if(lines MATCHES "[\"\\\\]")
  message(FATAL_ERROR "${INPUT}: the table must not contain quotes or backslashes")
endif()

set(records "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" id name kind mem_type elements minimum default maximum)
  foreach(number IN ITEMS "${id}" "${mem_type}" "${elements}")
    kalder_table_expect("${where}" "${number}" "^-?[0-9]+$" "not a number: '${number}'")
  endforeach()
  kalder_table_expect("${where}" "${name}" "^LDBRG_[A-Z0-9_]+$" "bad item name '${name}'")
  if(kind STREQUAL "string")
    set(type 3)
    if(NOT minimum STREQUAL "-" OR NOT default STREQUAL "-" OR NOT maximum STREQUAL "-")
      message(FATAL_ERROR "${where}: a string item has '-' as minimum, default and maximum")
    endif()
    set(minimum 0)
    set(default 0)
    set(maximum 0)
  elseif(kind STREQUAL "long" OR kind STREQUAL "bool")
    if(kind STREQUAL "long")
      set(type 0)
    else()
      set(type 2)
    endif()
    foreach(number IN ITEMS "${minimum}" "${default}" "${maximum}")
      kalder_table_expect("${where}" "${number}" "^-?[0-9]+$" "not a number: '${number}'")
    endforeach()
  else()
    message(FATAL_ERROR "${where}: unknown kind '${kind}'")
  endif()
  string(APPEND records "    {${id}, \"${name}\", ${type}, ${mem_type}, ${elements}, "
                        "${minimum}.0, ${default}.0, ${maximum}.0},\n")
endforeach()

kalder_write_row_table("${OUTPUT}" "LocalDbBridgeItems.csv" "ZelGeneral/canopen/LocalDbBridgeItems.h" LocalDbBridgeItemRow
  kRows getLocalDbBridgeItems "${records}" zel can_open)
