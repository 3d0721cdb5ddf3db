# Writes the C++ list of the machine's NV variables from its data file.
#
#     cmake -DINPUT=<KMNvVariables.csv> -DOUTPUT=<KMNvVariablesData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateKMNvVariables.cmake
#
# Every line is one variable, in registration order, with 3 fields
# separated by commas (no quoting, no header line):
#
#     id (positive, unique), element size in bytes (above 0), number of
#     elements (above 0)
#
# A malformed line stops the build with the file and the line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateKMNvVariables lines PLACES places)

set(records "")
set(seen_ids "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_fields("${line}" "${where}" 3 fields)
  set(field_index 0)
  foreach(field IN LISTS fields)
    kalder_table_expect("${where}" "${field}" "^[1-9][0-9]*$"
      "field ${field_index} is not a number above 0: ${field}")
    math(EXPR field_index "${field_index} + 1")
  endforeach()
  list(GET fields 0 id)
  list(GET fields 1 size)
  list(GET fields 2 count)
  kalder_table_once("${id}" seen_ids "${where}" "the id ${id} is already in the list")
  string(APPEND records "    {${id}, ${size}, ${count}},\n")
endforeach()

kalder_write_row_table("${OUTPUT}" "KMNvVariables.csv" "KMInterface/KMNvVariables.h" NvVarTableItem kKMNvVariablesRows getKMNvVariables "${records}")
