# Writes a C++ table of database item rows from its data file.
#
#     cmake -DINPUT=<table.csv> -DOUTPUT=<table.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -DFUNCTION=<name of the generated function> -P GenerateDbItemTable.cmake
#
# Every line is one row, in the order in which the rows are added, with 11
# fields separated by commas (no quoting, no header line):
#
#     id, name (may be empty), kind (long, float, bool, string, string16,
#     word, dword, double), memType (0 NV, 1 RAM, 2 NV left out of the
#     image), storagePlace, elements (the maximum length for the two string
#     kinds), minimum, maximum, default (the default text for the string
#     kinds, may be empty), configFlags, accessControl (-1 or 0x hex)
#
# Numbers are decimal (limits and defaults may carry a fraction); texts hold
# no double quotes or backslashes. A string row's minimum is 0 and its
# maximum its length. A malformed line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateDbItemTable lines PLACES places GIVEN FUNCTION)

set(kinds long float bool string string16 word dword double)

set(integer "^-?[0-9]+$")
set(number "^-?[0-9]+(\\.[0-9]+)?$")
set(records "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" id name kind mem place elements minimum maximum default
    flags access)
  kalder_table_expect("${where}" "${id}" "^-[1-9][0-9]*$" "the id is not a negative number: ${id}")
  kalder_table_expect("${where}" "${name}" "^[A-Z0-9_]*$" "the name is not an item name: ${name}")
  list(FIND kinds "${kind}" type)
  if(type EQUAL -1)
    message(FATAL_ERROR "${where}: unknown kind: ${kind}")
  endif()
  kalder_table_expect("${where}" "${mem}" "^[012]$" "memType is not 0, 1 or 2: ${mem}")
  kalder_table_check("${where}" "${integer}" "is not a number"
    "place" "${place}" "elements" "${elements}" "flags" "${flags}")
  if(NOT elements GREATER 0)
    message(FATAL_ERROR "${where}: elements must be above 0: ${elements}")
  endif()
  kalder_table_expect("${where}" "${access}" "^(-1|0x[0-9A-Fa-f]+)$"
    "accessControl is not -1 or hexadecimal: ${access}")
  kalder_table_check("${where}" "${number}" "is not a number" "minimum" "${minimum}" "maximum" "${maximum}")
  set(text "")
  set(value 0)
  if(kind STREQUAL "string" OR kind STREQUAL "string16")
    if(default MATCHES "[\"\\\\]")
      message(FATAL_ERROR "${where}: the default text holds a quote or a backslash")
    endif()
    set(text "${default}")
  elseif(NOT default MATCHES "${number}")
    message(FATAL_ERROR "${where}: the default is not a number: ${default}")
  else()
    set(value "${default}")
  endif()
  kalder_double_literal("${minimum}" minimum)
  kalder_double_literal("${maximum}" maximum)
  kalder_double_literal("${value}" value)
  string(APPEND records
    "    {${id}, \"${name}\", ${type}, ${mem}, ${place}, ${elements}, ${minimum}, ${maximum}, ${value}, \"${text}\", ${flags}, ${access}},\n")
endforeach()

get_filename_component(table_name "${INPUT}" NAME)
get_filename_component(table_stem "${INPUT}" NAME_WE)
set(rows "k${table_stem}Rows")
kalder_write_row_table("${OUTPUT}" "${table_name}" "Base/items/DbItemRow.h" DbItemRow ${rows} ${FUNCTION} "${records}")
