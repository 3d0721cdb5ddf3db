# Writes the C++ rows of the machine's item table from its data file.
#
#     cmake -DINPUT=<KMItemTable.csv> -DOUTPUT=<KMItemTableData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateKMItemTable.cmake
#
# An OUTPUT that ends in ".h" receives the item ids instead: one constant
# a row, named as the item (without the pad blanks).
#
# Every line is one item, in the order in which the table adds them, with
# 11 fields separated by commas (no quoting, no header line):
#
#     id, name, kind (long, float, bool, text), memType (0 NV-RAM, 1 RAM),
#     elements (the longest length for a text), lowest, default (the
#     default text for a text), highest, configFlags (0 or 1),
#     pad width (0, or the length the name is brought to with trailing
#     blanks), condition (all, or engine2: only with diesel engine type 2)
#
# Ids are positive and unique, names begin with DBI_ and are unique, limits
# and defaults are decimal numbers (a fraction and an exponent allowed) and
# every default lies within its limits; a text's lowest is 0 and its highest
# its longest length. Every row is stored on the main module (storage place
# 0) with accessControl -1. A malformed line stops the build with the file
# and the line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateKMItemTable lines PLACES places)

set(kinds long float bool)
set(integer "^-?[0-9]+$")
set(number "^-?[0-9]+(\\.[0-9]+)?([eE]-?[0-9]+)?$")

set(records "")
set(ids "")
set(seen_ids "")
set(seen_names "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" id name kind mem elements lowest default highest flags
    pad condition)
  kalder_table_expect("${where}" "${id}" "^[1-9][0-9]*$" "the id is not a positive number: ${id}")
  kalder_table_expect("${where}" "${name}" "^DBI_[A-Z0-9_]+$" "the name is not an item name: ${name}")
  kalder_table_once("${id}" seen_ids "${where}" "the id ${id} is already in the table")
  kalder_table_once("${name}" seen_names "${where}" "the name ${name} is already in the table")
  kalder_table_expect("${where}" "${mem}" "^[01]$" "memType is not 0 or 1: ${mem}")
  kalder_table_expect("${where}" "${elements}" "^[1-9][0-9]*$"
    "elements is not a number above 0: ${elements}")
  kalder_table_expect("${where}" "${flags}" "^[01]$" "configFlags is not 0 or 1: ${flags}")
  kalder_table_expect("${where}" "${pad}" "^[0-9]+$" "the pad width is not a number: ${pad}")
  if(condition STREQUAL "all")
    set(engine2 false)
  elseif(condition STREQUAL "engine2")
    set(engine2 true)
  else()
    message(FATAL_ERROR "${where}: the condition is not all or engine2: ${condition}")
  endif()
  kalder_table_check("${where}" "${number}" "value is not a number"
    "lowest" "${lowest}" "highest" "${highest}")
  set(text "")
  set(value 0)
  if(kind STREQUAL "text")
    set(type 3)
    if(default MATCHES "[\"\\\\]")
      message(FATAL_ERROR "${where}: the default text holds a quote or a backslash")
    endif()
    if(NOT lowest STREQUAL "0" OR NOT highest STREQUAL elements)
      message(FATAL_ERROR "${where}: a text ranges from 0 to its longest length")
    endif()
    set(text "${default}")
  else()
    list(FIND kinds "${kind}" type)
    if(type EQUAL -1)
      message(FATAL_ERROR "${where}: unknown kind: ${kind}")
    endif()
    kalder_table_expect("${where}" "${default}" "${number}" "the default is not a number: ${default}")
    if(default LESS lowest OR default GREATER highest)
      message(FATAL_ERROR "${where}: the default ${default} is outside ${lowest} to ${highest}")
    endif()
    set(value "${default}")
  endif()
  string(APPEND ids "inline constexpr std::int32_t ${name} = ${id};\n")
  string(LENGTH "${name}" name_length)
  if(pad GREATER 0)
    if(pad LESS name_length)
      message(FATAL_ERROR "${where}: the pad width ${pad} is below the name's length ${name_length}")
    endif()
    math(EXPR blanks "${pad} - ${name_length}")
    string(REPEAT " " ${blanks} padding)
    string(APPEND name "${padding}")
  endif()
  kalder_double_literal("${lowest}" lowest)
  kalder_double_literal("${highest}" highest)
  kalder_double_literal("${value}" value)
  string(APPEND records
    "    {{${id}, \"${name}\", ${type}, ${mem}, 0, ${elements}, ${lowest}, ${highest}, ${value}, \"${text}\", ${flags}, -1}, ${engine2}},\n")
endforeach()

if(OUTPUT MATCHES "\\.h$")
  kalder_write_id_header("${OUTPUT}" KMItemTable.csv "The ids of the machine's database items."
    KMINTERFACE_KMITEMIDS_H "${ids}")
  return()
endif()

kalder_write_row_table("${OUTPUT}" "KMItemTable.csv" "KMInterface/KMItemTable.h" KMItemRow kKMItemTableRows getKMItemRows "${records}")
