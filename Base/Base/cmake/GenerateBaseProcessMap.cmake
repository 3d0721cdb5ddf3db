# Writes the C++ table of the base process map from its data file.
#
#     cmake -DINPUT=<BaseProcessMap.csv> -DOUTPUT=<BaseProcessMapData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateBaseProcessMap.cmake
#
# Every line is one family of processes, in the order in which the map adds
# them, with 7 fields separated by commas (no quoting, no header line):
#
#     name stem, process id on module type 0, 1, 6 and 7 (empty: no such
#     variant), logical number (empty: none), the name suffixes of the four
#     variants separated by blanks ("-" for no suffix)
#
# Process ids and logical numbers are negative decimal numbers. A malformed
# line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateBaseProcessMap lines PLACES places)

set(records "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_fields("${line}" "${where}" 7 fields)
  list(GET fields 0 stem)
  kalder_table_expect("${where}" "${stem}" "^[A-Za-z_][A-Za-z0-9_]*$" "the name stem is not a name: ${stem}")
  set(ids "")
  set(variants 0)
  foreach(index 1 2 3 4)
    list(GET fields ${index} id)
    if(id STREQUAL "")
      list(APPEND ids 0)
    elseif(id MATCHES "^-[1-9][0-9]*$")
      list(APPEND ids ${id})
      math(EXPR variants "${variants} + 1")
    else()
      message(FATAL_ERROR "${where}: field ${index} is not a negative process id: ${id}")
    endif()
  endforeach()
  if(variants EQUAL 0)
    message(FATAL_ERROR "${where}: the family has no process")
  endif()
  list(GET fields 5 logical)
  if(logical STREQUAL "")
    set(logical -1)
  elseif(NOT logical MATCHES "^-[1-9][0-9]*$")
    message(FATAL_ERROR "${where}: field 5 is not a negative logical number: ${logical}")
  endif()
  list(GET fields 6 suffix_text)
  string(REPLACE " " ";" suffixes "${suffix_text}")
  list(LENGTH suffixes suffix_count)
  if(NOT suffix_count EQUAL 4)
    message(FATAL_ERROR "${where}: field 6 holds ${suffix_count} suffixes, 4 expected")
  endif()
  set(quoted "")
  foreach(suffix IN LISTS suffixes)
    if(suffix STREQUAL "-")
      list(APPEND quoted "\"\"")
    elseif(suffix MATCHES "^_[ADCS]$")
      list(APPEND quoted "\"${suffix}\"")
    else()
      message(FATAL_ERROR "${where}: field 6 holds an unknown suffix: ${suffix}")
    endif()
  endforeach()
  list(JOIN ids ", " ids)
  list(JOIN quoted ", " quoted)
  string(APPEND records "    {\"${stem}\", {${ids}}, ${logical}, {${quoted}}},\n")
endforeach()

kalder_write_row_table("${OUTPUT}" "BaseProcessMap.csv" "Base/process/BaseProcessMapTable.h" BaseProcessFamily kFamilies
  getBaseProcessFamilies "${records}")
