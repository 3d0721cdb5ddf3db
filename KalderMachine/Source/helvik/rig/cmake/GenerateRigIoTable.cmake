# Writes the C++ rows of the rig's simulated I/O table from its data file.
#
#     cmake -DINPUT=<RigIoTable.csv> -DOUTPUT=<RigIoTableData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateRigIoTable.cmake
#
# Every line is one row, in creation order, with 11 fields separated by
# commas (no quoting, no header line):
#
#     module group, IoType, signal id, net (0 or 1), unit, channel,
#     boom types ("all" or a hexadecimal mask value such as 0x80000),
#     tag, signal name, guarding option ("-" for none, or one of
#     DIESEL_ENGINE_TYPE, USE_AIR_COMPRESSOR,
#     USE_PIPELOADER_PLUNGE_MECHANISM, USE_LUBE_SYSTEM, USE_WATER_SYSTEM),
#     option value
#
# The IoType selects the kind of the row (analog or digital, input or
# output); an IoType the table does not use stops the build, as does any
# other malformed line, with the file and the line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateRigIoTable lines PLACES places)

set(analog_inputs 0 1 11 12 13 23)
set(digital_inputs 4 14 16)
set(analog_outputs 19 21 22)
set(digital_outputs 6 17)

set(rows "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" group io_type signal net unit channel boom_types tag name
    option option_value)
  kalder_table_check("${where}" "^[0-9]+$" "is not a number"
    "IoType" "${io_type}" "signal id" "${signal}" "unit" "${unit}" "channel" "${channel}"
    "option value" "${option_value}")
  kalder_table_expect("${where}" "${net}" "^[01]$" "the net is not 0 or 1: ${net}")
  if(io_type IN_LIST analog_inputs)
    set(kind AnalogInput)
  elseif(io_type IN_LIST digital_inputs)
    set(kind DigitalInput)
  elseif(io_type IN_LIST analog_outputs)
    set(kind AnalogOutput)
  elseif(io_type IN_LIST digital_outputs)
    set(kind DigitalOutput)
  else()
    message(FATAL_ERROR "${where}: the IoType ${io_type} is not one of the table's")
  endif()
  if(boom_types STREQUAL "all")
    set(boom_types 0)
  elseif(NOT boom_types MATCHES "^0x[0-9A-Fa-f]+$")
    message(FATAL_ERROR "${where}: the boom types are neither all nor a mask: ${boom_types}")
  endif()
  if(option STREQUAL "-")
    set(option None)
  elseif(option STREQUAL "DIESEL_ENGINE_TYPE")
    set(option DieselEngineType)
  elseif(option STREQUAL "USE_AIR_COMPRESSOR")
    set(option AirCompressor)
  elseif(option STREQUAL "USE_PIPELOADER_PLUNGE_MECHANISM")
    set(option PipeloaderPlungeMechanism)
  elseif(option STREQUAL "USE_LUBE_SYSTEM")
    set(option LubeSystem)
  elseif(option STREQUAL "USE_WATER_SYSTEM")
    set(option WaterSystem)
  else()
    message(FATAL_ERROR "${where}: unknown option ${option}")
  endif()
  kalder_table_expect("${where}" "${name}" "^[A-Z0-9_]+$" "the name is not a signal name: ${name}")
  if(tag STREQUAL "" OR group STREQUAL "" OR tag MATCHES "[\"\\\\]" OR group MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${where}: the tag or the module group is empty or holds quotes")
  endif()
  string(APPEND rows
    "    {RigIoKind::${kind}, ${io_type}, ${signal}, ${net}, ${unit}, ${channel}, ${boom_types}u, \"${tag}\", "
    "\"${name}\", \"${group}\", RigIoOption::${option}, ${option_value}},\n")
endforeach()

kalder_write_row_table("${OUTPUT}" "RigIoTable.csv" "HelvikRig/RigIoTable.h" RigIoRow kRigIoRows getRigIoRows "${rows}")
