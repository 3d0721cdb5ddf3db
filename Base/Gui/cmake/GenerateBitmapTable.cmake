# Writes a C++ bitmap table from its data file and the images it names.
#
#     cmake -DINPUT=<table.csv> -DOUTPUT=<table.cpp> -DHEADER=<ids.h> -DHELPERS=<cmake/DataTable.cmake>
#           -DTABLE=<C++ name> -DFIRST_ID=<number> -P GenerateBitmapTable.cmake
#
# Every line of the data file is one bitmap, in registration order, with 4
# fields separated by commas (no quoting, no header line, no empty line):
#
#     name, width, height, image file (plain PBM, relative to the data file)
#
# The image must have exactly the tabled size. Each bitmap becomes a record
# of the 12-byte header (width, height, 0, bytes per row, 1, 1; 16-bit
# little-endian) and its rows of ceil(width / 8) bytes, most significant bit
# first; its id is FIRST_ID plus its line number minus 1, written to HEADER
# as a constant named after the bitmap. A malformed line or image stops the
# build with its place.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateBitmapTable lines GIVEN HEADER TABLE FIRST_ID)
get_filename_component(data_dir "${INPUT}" DIRECTORY)

# The pixels of a plain PBM image as a text of 0 and 1, row after row.
function(read_pbm path where width height out)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${where}: image ${path} not found")
  endif()
  file(READ "${path}" content)
  string(REGEX REPLACE "#[^\n]*" "" content "${content}")
  if(NOT content MATCHES "^[ \t\r\n]*P1[ \t\r\n]+([0-9]+)[ \t\r\n]+([0-9]+)[ \t\r\n](.*)$")
    message(FATAL_ERROR "${where}: ${path} is not a plain PBM image")
  endif()
  set(w ${CMAKE_MATCH_1})
  set(h ${CMAKE_MATCH_2})
  set(bits "${CMAKE_MATCH_3}")
  if(NOT w EQUAL width OR NOT h EQUAL height)
    message(FATAL_ERROR "${where}: ${path} is ${w} x ${h}, the table says ${width} x ${height}")
  endif()
  string(REGEX REPLACE "[ \t\r\n]" "" bits "${bits}")
  if(bits MATCHES "[^01]")
    message(FATAL_ERROR "${where}: ${path} holds other pixels than 0 and 1")
  endif()
  string(LENGTH "${bits}" count)
  math(EXPR expected "${width} * ${height}")
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "${where}: ${path} holds ${count} pixels, ${expected} expected")
  endif()
  set(${out} "${bits}" PARENT_SCOPE)
endfunction()

# Bytes of 0 and 1 digits (groups of 8, comma-ended) as hexadecimal values.
function(bits_to_hex bits out)
  string(REGEX REPLACE "([01][01][01][01])" "\\1," nibbles "${bits}")
  foreach(pair "0000:0" "0001:1" "0010:2" "0011:3" "0100:4" "0101:5" "0110:6" "0111:7"
               "1000:8" "1001:9" "1010:a" "1011:b" "1100:c" "1101:d" "1110:e" "1111:f")
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(REPLACE "${from}," "${to}" nibbles "${nibbles}")
  endforeach()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " hex "${nibbles}")
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

function(le16 value out)
  math(EXPR low "${value} % 256" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR high "${value} / 256" OUTPUT_FORMAT HEXADECIMAL)
  set(${out} "${low}, ${high}, " PARENT_SCOPE)
endfunction()

set(arrays "")
set(records "")
set(constants "")
set(line_number 0)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  set(where "${INPUT}:${line_number}")
  kalder_table_record("${line}" "${where}" name width height image)
  kalder_table_expect("${where}" "${name}" "^BMP_[A-Z0-9_]+$" "${name} is not a bitmap name")
  if(NOT width MATCHES "^[1-9][0-9]*$" OR NOT height MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${where}: width and height must be positive numbers")
  endif()
  read_pbm("${data_dir}/${image}" "${where}" ${width} ${height} bits)
  math(EXPR bytes_per_row "(${width} + 7) / 8")
  math(EXPR pad "${bytes_per_row} * 8 - ${width}")
  string(REPEAT "0" ${pad} padding)
  set(rows "")
  foreach(row RANGE 1 ${height})
    math(EXPR start "(${row} - 1) * ${width}")
    string(SUBSTRING "${bits}" ${start} ${width} row_bits)
    string(APPEND rows "${row_bits}${padding}")
  endforeach()
  bits_to_hex("${rows}" hex)
  le16(${width} w_bytes)
  le16(${height} h_bytes)
  le16(${bytes_per_row} r_bytes)
  math(EXPR size "12 + ${height} * ${bytes_per_row}")
  math(EXPR id "${FIRST_ID} + ${line_number} - 1")
  string(APPEND arrays "const unsigned char k${name}[${size}] = {\n    ${w_bytes}${h_bytes}0x0, 0x0, ${r_bytes}0x1, 0x0, 0x1, 0x0,\n    ${hex}\n};\n")
  string(APPEND records "    {k${name}, ${id}, \"${name}\", ${size}, ${width}, ${height}},\n")
  string(APPEND constants "constexpr int ${name} = ${id};\n")
endforeach()

get_filename_component(header_name "${HEADER}" NAME)
string(MAKE_C_IDENTIFIER "${header_name}" guard)
string(TOUPPER "GUI_${guard}" guard)
file(WRITE "${HEADER}.tmp" "// Generated from ${INPUT}; do not edit.
#ifndef ${guard}
#define ${guard}

${constants}
#endif
")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT}; do not edit.
#include \"Gui/BitmapRecord.h\"

namespace {

${arrays}
}  // namespace

extern const BitmapRecord ${TABLE}[] = {
${records}};
extern const int ${TABLE}Count = ${line_number};
")
foreach(file "${HEADER}" "${OUTPUT}")
  file(COPY_FILE "${file}.tmp" "${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${file}.tmp")
endforeach()
