# Writes the C++ hardware module table from its data file.
#
#     cmake -DINPUT=<HwModuleTable.csv> -DOUTPUT=<HwModuleTableData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateHwModuleTable.cmake
#
# Every line of the data file is one record, in table order, with 15 fields
# separated by commas (no quoting, no header line, no empty line):
#
#     module number, name, alias, code, class, module type, index,
#     CAN node number, the designations at the positions -1, 0, 1, 2, 3 and 7,
#     description
#
# Numbers are decimal; texts are spelled out ("UNKN", "UNKNOWN" where none)
# and hold no double quotes, backslashes, semicolons or square brackets, and
# no blanks at their ends. The generated table ends with the terminator record (module
# number -1). A malformed line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateHwModuleTable lines PLACES places)

set(number_fields 0 5 6 7)
set(records "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_fields("${line}" "${where}" 15 fields)
  set(field_index 0)
  set(values "")
  foreach(field IN LISTS fields)
    string(STRIP "${field}" stripped)
    if(field STREQUAL "" OR NOT stripped STREQUAL field)
      message(FATAL_ERROR "${where}: field ${field_index} is empty or has blanks at its ends")
    endif()
    if(field_index IN_LIST number_fields)
      kalder_table_expect("${where}" "${field}" "^-?[0-9]+$" "field ${field_index} is not a number: ${field}")
      list(APPEND values "${field}")
    else()
      if(field MATCHES "[\"\\\\]")
        message(FATAL_ERROR "${where}: field ${field_index} holds a quote or a backslash")
      endif()
      list(APPEND values "\"${field}\"")
    endif()
    math(EXPR field_index "${field_index} + 1")
  endforeach()
  list(SUBLIST values 0 8 head)
  list(SUBLIST values 8 6 designations)
  list(GET values 14 description)
  list(JOIN head ", " head)
  list(JOIN designations ", " designations)
  string(APPEND records "    {${head}, {${designations}}, ${description}},\n")
endforeach()

kalder_write_terminated_table("${OUTPUT}" "HwModuleTable.csv" "Base/HwModuleTable.h" HwModuleRecord kRecords
  getHwModuleTable "${records}" "{-1, \"\", \"\", \"\", \"\", -1, -1, 0, {\"\", \"\", \"\", \"\", \"\", \"\"}, \"\"}")
