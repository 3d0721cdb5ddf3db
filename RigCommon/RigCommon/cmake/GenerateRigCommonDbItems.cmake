# Writes the builder of the rig-common items, or their header of item ids,
# from the data file.
#
#     cmake -DINPUT=<RigCommonDbItems.csv> -DOUTPUT=<file> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateRigCommonDbItems.cmake
#
# The output's extension chooses: .h the ids, anything else the builder.
# Every line is one item in the order of addition, with 10 fields separated
# by commas (no quoting, no header line):
#
#     id, name, type (long, float, bool, string), memType, elements, min,
#     default, max, configFlags, defaults
#
# memType F is the builder's flag: 1 when it is set, else 2. elements and
# max N are the builder's count of drill-bit parameter sets. defaults is "-"
# or the element values separated by blanks. A string row gives its maximum
# length as its elements, "-" for min, default and max, and its default text
# in defaults ("-" empty, SPACE one blank). A malformed line stops the build
# with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateRigCommonDbItems lines PLACES places)

set(body "")
set(ids "")
set(number "^-?[0-9]+(\\.[0-9]+)?$")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_fields("${line}" "${where}" 10 fields)
  list(GET fields 0 id)
  list(GET fields 1 name)
  list(GET fields 2 type)
  list(GET fields 3 mem)
  list(GET fields 4 elements)
  list(GET fields 5 min)
  list(GET fields 6 default)
  list(GET fields 7 max)
  list(GET fields 8 config)
  list(GET fields 9 defaults)
  kalder_table_expect("${where}" "${id}" "^-[0-9]+$" "not an item id: ${id}")
  kalder_table_expect("${where}" "${name}" "^DBI_[A-Z0-9_]+$" "not an item name: ${name}")
  if(mem STREQUAL "F")
    set(mem "m_flag ? 1 : 2")
  elseif(NOT mem MATCHES "^[0-9]$")
    message(FATAL_ERROR "${where}: not a memory type: ${mem}")
  endif()
  if(elements STREQUAL "N")
    set(elements "m_count")
  elseif(NOT elements MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${where}: not an element count: ${elements}")
  endif()
  kalder_table_expect("${where}" "${config}" "^[01]$" "configFlags must be 0 or 1: ${config}")
  string(APPEND ids "inline constexpr std::int32_t ${name} = ${id};\n")
  if(type STREQUAL "string")
    if(defaults STREQUAL "-")
      set(textvalue "")
    elseif(defaults STREQUAL "SPACE")
      set(textvalue " ")
    else()
      set(textvalue "${defaults}")
    endif()
    string(APPEND body "    add(table, DataBaseTableItem(${id}, \"${name}\", ${mem}, 0, ${elements}, ZelString(\"${textvalue}\"), ${config}, -1));\n")
    continue()
  endif()
  if(type STREQUAL "long")
    set(code 0)
  elseif(type STREQUAL "float")
    set(code 1)
  elseif(type STREQUAL "bool")
    set(code 2)
  else()
    message(FATAL_ERROR "${where}: unknown type: ${type}")
  endif()
  if(max STREQUAL "N")
    set(max "static_cast<double>(m_count)")
  elseif(NOT max MATCHES "${number}")
    message(FATAL_ERROR "${where}: max is not a number: ${max}")
  endif()
  foreach(limit min default)
    if(NOT ${limit} MATCHES "${number}")
      message(FATAL_ERROR "${where}: ${limit} is not a number: ${${limit}}")
    endif()
  endforeach()
  if(defaults STREQUAL "-")
    set(vector "nullptr")
  else()
    string(REPLACE " " ";" values "${defaults}")
    list(LENGTH values count)
    if(NOT elements STREQUAL "${count}")
      message(FATAL_ERROR "${where}: ${count} defaults for ${elements} elements")
    endif()
    set(fill "")
    set(index 0)
    foreach(value IN LISTS values)
      kalder_table_expect("${where}" "${value}" "${number}" "a default is not a number: ${value}")
      string(APPEND fill "        values[${index}] = ${value};\n")
      math(EXPR index "${index} + 1")
    endforeach()
    string(APPEND body "    {\n        ZelVector<double> values(${count}, 0.0);\n${fill}")
    string(APPEND body "        add(table, DataBaseTableItem(${id}, \"${name}\", ${code}, ${mem}, 0, ${elements}, ${min}, ${default}, ${max}, ${config}, &values, -1));\n    }\n")
    continue()
  endif()
  string(APPEND body "    add(table, DataBaseTableItem(${id}, \"${name}\", ${code}, ${mem}, 0, ${elements}, ${min}, ${default}, ${max}, ${config}, ${vector}, -1));\n")
endforeach()

if(OUTPUT MATCHES "\\.h$")
  kalder_write_id_header("${OUTPUT}" RigCommonDbItems.csv "The ids of the rig-common items."
    RIGCOMMON_RIGCOMMONDBITEMIDS_H "${ids}")
else()
  set(text "// Generated at build time from RigCommonDbItems.csv; edit the data file.\n")
  string(APPEND text "#include \"RigCommon/RigCommonDbItems.h\"\n\n")
  string(APPEND text "#include \"ZelBasic/ZelString.h\"\n#include \"ZelBasic/ZelVector.h\"\n")
  string(APPEND text "#include \"ZelGeneral/database/DataBaseTable.h\"\n#include \"ZelGeneral/database/DataBaseTableItem.h\"\n\n")
  string(APPEND text "namespace {\n\nvoid add(IDataBaseTable& table, const DataBaseTableItem& row) { table.addItem(row); }\n\n} // namespace\n\n")
  string(APPEND text "RigCommonDbItems::RigCommonDbItems(bool flag, std::int32_t count)\n    : RigCommonDbItems(*DataBaseTable::instance(), flag, count)\n{\n}\n\n")
  string(APPEND text "RigCommonDbItems::RigCommonDbItems(IDataBaseTable& table, bool flag, std::int32_t count)\n    : m_flag(flag), m_count(count)\n{\n${body}}\n")
  file(WRITE "${OUTPUT}" "${text}")
endif()
