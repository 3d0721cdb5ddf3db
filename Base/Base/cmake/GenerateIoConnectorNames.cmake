# Writes the C++ connector-name table of the I/O table from its data file.
#
#     cmake -DINPUT=<IoConnectorNames.csv> -DOUTPUT=<IoConnectorNamesData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateIoConnectorNames.cmake
#
# Every line of the data file is one connector, in ascending number order,
# with 2 fields separated by a comma (no quoting, no header line):
#
#     connector number, connector name
#
# Names hold letters, digits and underscores only. A malformed line, or a
# number that does not rise, stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateIoConnectorNames lines PLACES places)

set(records "")
set(previous -1)
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" number name)
  kalder_table_expect("${where}" "${number}" "^[0-9]+$" "field 0 is not a connector number: ${number}")
  if(NOT number GREATER previous)
    message(FATAL_ERROR "${where}: connector ${number} does not follow ${previous}")
  endif()
  kalder_table_expect("${where}" "${name}" "^[A-Za-z0-9_]+$" "field 1 is not a connector name: ${name}")
  set(previous ${number})
  string(APPEND records "    {${number}, \"${name}\"},\n")
endforeach()

kalder_write_terminated_table("${OUTPUT}" "IoConnectorNames.csv" "iotable/IoConnectorNames.h" IoConnectorName kNames
  getIoConnectorNames "${records}" "{-1, \"\"}" zel io detail)
