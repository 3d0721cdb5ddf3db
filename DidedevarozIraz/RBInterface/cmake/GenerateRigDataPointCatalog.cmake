# Writes the rig data-point catalog's builder, or its header of item ids,
# from the data file.
#
#     cmake -DINPUT=<RigDataPointCatalog.csv> -DOUTPUT=<file> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateRigDataPointCatalog.cmake
#
# A header (OUTPUT ending in .h) gets the id constants; any other file the
# builder. Every line of the data file is one row, in the order of addition,
# with 13 fields separated by commas (no quoting, no header line):
#
#     section, flag, id, name, type, memory type, element count, minimum,
#     default, maximum, configuration flags, access mask, open
#
# flag: "always" or the builder's flags that select the section, joined by
# "&". Type codes: 0 long, 1 float, 2 bool, 3 text, 4 16-bit text, 6 dword,
# 7 double. Element count: a number, or LEVER for the operator-lever rows
# (4, or 8 with a second display). Text rows: the element count is the
# maximum length, the default the initial text ("-" for none). A default of
# values joined by "|" is the element defaults of the row. open: 1 where
# no owner fixed the limits and default (the type's full range and 0 stand
# in), 0 otherwise. A malformed line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateRigDataPointCatalog lines PLACES places)

set(flags useAutoThreading useAutoDrilling usePipeLoader useVfDrive useRemoteControl useRodRack useCrane
          useOilLeakDetection useThirdTorqueCalibrationSet useTorqueSensorCalibration)
set(number "^-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?$")
set(body "")
set(ids "")
set(vectors "")
set(current_section "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" section flag id name type mem count min default max config access open)
  kalder_table_check("${where}" "^-?[0-9]+$" "is not a number" section "${section}" id "${id}" type "${type}"
    "memory type" "${mem}" "configuration flags" "${config}" "open flag" "${open}")
  kalder_table_expect("${where}" "${name}" "^DBI_[A-Z0-9_]+$" "not an item name: ${name}")
  kalder_table_expect("${where}" "${access}" "^0x[0-9A-Fa-f]+$" "not an access mask: ${access}")
  if(NOT count MATCHES "^[0-9]+$" AND NOT count STREQUAL "LEVER")
    message(FATAL_ERROR "${where}: not an element count: ${count}")
  endif()
  if(count STREQUAL "LEVER")
    set(count "lever")
  endif()

  kalder_table_section("${section}" "${flag}" "${flags}" false "${where}" body current_section)

  set(mask "static_cast<std::int32_t>(${access}u)")
  if(type STREQUAL "3" OR type STREQUAL "4")
    if(default STREQUAL "-")
      set(default "")
    elseif(NOT default MATCHES "^[A-Za-z0-9 _.]*$")
      message(FATAL_ERROR "${where}: the initial text holds other characters: ${default}")
    endif()
    if(type STREQUAL "3")
      set(text "ZelString(\"${default}\")")
    else()
      set(text "ZelStringUC(u\"${default}\")")
    endif()
    string(APPEND body "        table.addItem(DataBaseTableItem(${id}, \"${name}\", ${mem}, 0, ${count}, ${text}, ${config}, ${mask}));\n")
  else()
    kalder_table_check("${where}" "${number}" "is not a number" minimum "${min}" maximum "${max}")
    set(vector "nullptr")
    if(default MATCHES "\\|")
      string(REPLACE "|" ", " elements "${default}")
      string(APPEND vectors "    const double elements${id}[] = {${elements}};\n")
      string(APPEND vectors "    ZelVector<double> defaults${id}(static_cast<long>(sizeof elements${id} / sizeof elements${id}[0]));\n")
      string(APPEND vectors "    for (long i = 0; i < defaults${id}.getSize(); ++i) {\n        defaults${id}.set(i, elements${id}[i]);\n    }\n")
      set(vector "&defaults${id}")
      string(REGEX REPLACE "\\|.*$" "" default "${default}")
    elseif(NOT default MATCHES "${number}")
      message(FATAL_ERROR "${where}: default is not a number: ${default}")
    endif()
    string(APPEND body "        table.addItem(DataBaseTableItem(${id}, \"${name}\", ${type}, ${mem}, 0, ${count}, ${min}, ${default}, ${max}, ${config}, ${vector}, ${mask}));\n")
  endif()
  string(APPEND ids "inline constexpr std::int32_t ${name} = ${id};\n")
endforeach()
string(APPEND body "    }\n")

get_filename_component(out_name "${OUTPUT}" NAME)
if(out_name MATCHES "\\.h$")
  kalder_write_id_header("${OUTPUT}" RigDataPointCatalog.csv "The ids of the rig data points."
    RBINTERFACE_RIGDATAPOINTIDS_H "${ids}")
else()
  set(text "// Generated at build time from RigDataPointCatalog.csv; edit the data file.\n")
  string(APPEND text "#include \"RBInterface/RigDataPointCatalog.h\"\n\n")
  string(APPEND text "#include \"ZelBasic/ZelString.h\"\n#include \"ZelBasic/ZelStringUC.h\"\n#include \"ZelBasic/ZelVector.h\"\n")
  string(APPEND text "#include \"ZelGeneral/database/DataBaseTableItem.h\"\n#include \"ZelGeneral/database/IDataBaseTable.h\"\n\n")
  string(APPEND text "void RigDataPointCatalog::build(IDataBaseTable& table, std::int32_t lever, bool useAutoThreading,\n")
  string(APPEND text "                                bool useAutoDrilling, bool usePipeLoader, bool useVfDrive, bool useRemoteControl,\n")
  string(APPEND text "                                bool useRodRack, bool useCrane, bool useOilLeakDetection,\n")
  string(APPEND text "                                bool useThirdTorqueCalibrationSet, bool useTorqueSensorCalibration)\n{\n")
  string(APPEND text "${vectors}")
  string(APPEND text "${body}")
  string(APPEND text "}\n")
  file(WRITE "${OUTPUT}" "${text}")
endif()
