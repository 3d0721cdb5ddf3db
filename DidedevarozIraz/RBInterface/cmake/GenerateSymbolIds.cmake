# Writes the header of the picture and status-bar symbol id families from
# the data file.
#
#     cmake -DINPUT=<SymbolIds.csv> -DOUTPUT=<SymbolIds.h> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateSymbolIds.cmake
#
# Every line is one constant, each family's constants together in list
# order, with 3 fields separated by commas (no quoting, no header line):
#
#     family, family base, name
#
# A constant's value is its family's base plus its position in the family's
# list (from 0). A family's lines must be together and carry one base; a
# name appears once. A malformed line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateSymbolIds lines PLACES places)

set(text "// Generated at build time from SymbolIds.csv; edit the data file.\n")
string(APPEND text "// The families of picture and status-bar symbol ids: each constant is its\n")
string(APPEND text "// family's base plus its position in the family's list.\n")
string(APPEND text "#ifndef RBINTERFACE_SYMBOLIDS_H\n#define RBINTERFACE_SYMBOLIDS_H\n\n#include <cstdint>\n")
set(family "")
set(families "")
set(names "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" this_family base name)
  if(NOT this_family MATCHES "^[A-Za-z]+$" OR NOT base MATCHES "^-?[0-9]+$" OR NOT name MATCHES "^[A-Z][A-Z0-9_]*$")
    message(FATAL_ERROR "${where}: malformed line: ${line}")
  endif()
  if(name IN_LIST names)
    message(FATAL_ERROR "${where}: ${name} appears twice")
  endif()
  list(APPEND names "${name}")
  if(NOT this_family STREQUAL family)
    if(this_family IN_LIST families)
      message(FATAL_ERROR "${where}: the lines of family ${this_family} are not together")
    endif()
    list(APPEND families "${this_family}")
    set(family "${this_family}")
    set(family_base "${base}")
    set(position 0)
    string(APPEND text "\n// ${family}: from ${base}.\ninline constexpr std::int32_t ${family}Base = ${base};\n")
  elseif(NOT base STREQUAL family_base)
    message(FATAL_ERROR "${where}: family ${family} has the base ${family_base}, not ${base}")
  endif()
  math(EXPR value "${family_base} + ${position}")
  string(APPEND text "inline constexpr std::int32_t ${name} = ${value};\n")
  math(EXPR position "${position} + 1")
  set(count_${family} ${position})
endforeach()
string(APPEND text "\n")
foreach(f IN LISTS families)
  string(APPEND text "inline constexpr std::int32_t ${f}Count = ${count_${f}};\n")
endforeach()
string(APPEND text "\n#endif\n")
file(WRITE "${OUTPUT}" "${text}")
