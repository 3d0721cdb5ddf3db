# Writes the builder of the rig-common process names from the data file.
#
#     cmake -DINPUT=<RigCommonProcessNames.csv> -DOUTPUT=<file> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateRigCommonProcessNames.cmake
#
# Every line is one process in the order of addition, with 3 fields
# separated by commas (no quoting, no header line): process id, module type,
# name. The name ends in _A, _D or _C after its module type 0, 1 or 6. A
# malformed line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateRigCommonProcessNames lines PLACES places)

set(body "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_fields("${line}" "${where}" 3 fields)
  list(GET fields 0 id)
  list(GET fields 1 type)
  list(GET fields 2 name)
  kalder_table_expect("${where}" "${id}" "^-[1-9][0-9]*$" "not a process id: ${id}")
  if(type STREQUAL "0")
    set(suffix "_A")
  elseif(type STREQUAL "1")
    set(suffix "_D")
  elseif(type STREQUAL "6")
    set(suffix "_C")
  else()
    message(FATAL_ERROR "${where}: not a module type of the rig: ${type}")
  endif()
  kalder_table_expect("${where}" "${name}" "^[A-Za-z][A-Za-z0-9]*${suffix}$"
    "the name must end in ${suffix}: ${name}")
  string(APPEND body "    map.add(ProcessMapEntry(${id}, ${type}, \"${name}\", -1));\n")
endforeach()

set(text "// Generated at build time from RigCommonProcessNames.csv; edit the data file.\n")
string(APPEND text "#include \"RigCommon/RigCommonProcessNames.h\"\n\n#include \"ZelGeneral/process/ProcessMap.h\"\n\n")
string(APPEND text "RigCommonProcessNames::RigCommonProcessNames() : RigCommonProcessNames(*ProcessMap::instance()) {}\n\n")
string(APPEND text "RigCommonProcessNames::RigCommonProcessNames(IfaceProcessMap& map)\n{\n${body}}\n")
file(WRITE "${OUTPUT}" "${text}")
