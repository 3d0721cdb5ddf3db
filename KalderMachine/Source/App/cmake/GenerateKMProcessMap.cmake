# Writes the C++ rows of the machine's process map from its data file.
#
#     cmake -DINPUT=<KMProcessMap.csv> -DOUTPUT=<KMProcessMapData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateKMProcessMap.cmake
#
# Every line is one process, in registration order, with 2 fields separated
# by commas (no quoting, no header line):
#
#     process id (unique), node type (0 for _A, 1 for _D, 6 for _C)
#
# The entries carry no name. A malformed line stops the build with the file
# and the line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateKMProcessMap lines PLACES places)

set(rows "")
set(seen_ids "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" id node_type)
  kalder_table_expect("${where}" "${id}" "^-?[0-9]+$" "the process id is not a number: ${id}")
  kalder_table_expect("${where}" "${node_type}" "^[016]$" "the node type is not 0, 1 or 6: ${node_type}")
  kalder_table_once("${id}" seen_ids "${where}" "the process id ${id} is already in the map")
  string(APPEND rows "    {${id}, ${node_type}},\n")
endforeach()

kalder_write_row_table("${OUTPUT}" "KMProcessMap.csv" "KMApp/KMProcessMap.h" KMProcessRow kKMProcessMapRows getKMProcessRows "${rows}")
