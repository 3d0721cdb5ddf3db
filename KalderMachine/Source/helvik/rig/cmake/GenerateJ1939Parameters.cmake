# Writes the C++ rows of the J1939 parameter tables from their data file.
#
#     cmake -DINPUT=<J1939Parameters.csv> -DOUTPUT=<J1939ParameterRows.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateJ1939Parameters.cmake
#
# Every line is one parameter, with 9 fields separated by commas (no
# quoting, no header line):
#
#     parameter id (0x8000 to 0x8108), message (J1939MsgName, 0 to 67),
#     start byte, byte length (0 for a bit field), bit length (0 for a
#     byte-aligned parameter), bit position, scale (0 for a text),
#     offset, marker (0 or 1)
#
# An id may come once only. A malformed line stops the build with the file
# and the line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateJ1939Parameters lines PLACES places)

set(rows "")
set(seen_ids "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" id message start bytes bits position scale offset marker)
  kalder_table_expect("${where}" "${id}" "^0x8[01][0-9A-F][0-9A-F]$" "the id is not a parameter id: ${id}")
  kalder_table_once("${id}" seen_ids "${where}" "the id ${id} comes twice")
  kalder_table_check("${where}" "^[0-9]+$" "is not a number"
    "message" "${message}" "start byte" "${start}" "byte length" "${bytes}" "bit length" "${bits}"
    "bit position" "${position}")
  if(message GREATER 67 OR bits GREATER 8 OR position GREATER 7)
    message(FATAL_ERROR "${where}: message, bit length or bit position out of range")
  endif()
  kalder_table_check("${where}" "^-?[0-9]+(\\.[0-9]+)?$" "is not a number"
    "scale" "${scale}" "offset" "${offset}")
  kalder_table_expect("${where}" "${marker}" "^[01]$" "the marker is not 0 or 1: ${marker}")
  string(APPEND rows "    {${id}, {${scale}, ${offset}, ${start}, ${bytes}, ${bits}, ${position}, ${marker}, ${message}}},\n")
endforeach()

kalder_write_row_table("${OUTPUT}" "J1939Parameters.csv" "HelvikRig/J1939ParameterInfo.h" J1939ParameterRow kJ1939ParameterRows getJ1939ParameterRows "${rows}")
