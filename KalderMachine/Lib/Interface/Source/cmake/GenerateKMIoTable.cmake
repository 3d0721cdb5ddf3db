# Writes the C++ filler of the machine's I/O table from its data file.
#
#     cmake -DINPUT=<KMIoTable.csv> -DOUTPUT=<KMIoTableData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateKMIoTable.cmake
#
# Every line is one call, in filling order, fields separated by commas (no
# quoting, no header line). The first field names the kind of the call,
# the second the machine option that must hold for it:
#
#     all, engine2 (diesel engine type 2), aircomp (air compressor used),
#     water0, water1 (water system type), lubelow (lube low-temperature
#     system used), plunge0, plunge1 (pipe loader plunge mechanism not used,
#     used), lube0, lube1 (lube system type)
#
# The kinds and their further fields:
#
#     point        type code, table id, boom-relative (0/1), module instance,
#                  connector id, variant (all, 19 or 20: the one variant bit),
#                  marking, analog mode, analog mode value, attribute value,
#                  first attribute word (the others are -1 and 1081)
#     ain          table id, items R, K, L, V, OK
#     din          table id, items R, I, V, OK, element index
#     out          table id, items R, OK, element index, feedback item (- for
#                  none), supervised (0 clears the record's safety-actuation
#                  flag)
#     leverxy      table id, items R, KP, KN, L, V, OK, full scale, items F,
#                  Z, ZZ, connector id of the centre switch, dead-zone item,
#                  calibration-mode item, items IC, UL, LL, ST, element index,
#                  panel
#     leverz       as leverxy without ZZ and the switch connector
#     dect2init    marking, unit, module id
#     iot2init     unit, module id, the second digital I/O parameter
#     resolverinit unit, module id, connector id, the second channel value
#     object       class, unit, module number, kind, marking, object number,
#                  the items (separated by blanks, -1 for none)
#     keyledcreate (nothing): creates the key-LED handlers
#     keyled       table selector, LED item, module id: binds the decoder's
#                  LED item to its module in every key-LED handler
#
# Items are named (DBI_...), and the generated code uses the id constants
# of the machine's and the rig's item tables, so an unknown item stops the
# compilation. The custom I/O objects (length sensors, the absolute encoder
# and the analog output) are created on the table being filled and handed to
# it; the encoder's seven items go to its setItems, the analog output's
# fifth item is its status item (this node's, as the adapters' own items).
# A malformed line stops the build with the file and the line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateKMIoTable lines PLACES places)

set(field_count_point 13)
set(field_count_ain 8)
set(field_count_din 8)
set(field_count_out 8)
set(field_count_leverxy 22)
set(field_count_leverz 20)
set(field_count_dect2init 5)
set(field_count_iot2init 5)
set(field_count_resolverinit 6)
set(field_count_object 9)
set(field_count_keyledcreate 2)
set(field_count_keyled 5)

set(condition_all "")
set(condition_engine2 "conf.getDieselEngineType() == 2")
set(condition_aircomp "conf.isAirCompressorUsed()")
set(condition_water0 "conf.getWaterSystemType() == 0")
set(condition_water1 "conf.getWaterSystemType() == 1")
set(condition_lubelow "conf.isLubeLowTempSystemUsed()")
set(condition_plunge0 "!conf.isPipeloaderPlungeMechanismUsed()")
set(condition_plunge1 "conf.isPipeloaderPlungeMechanismUsed()")
set(condition_lube0 "conf.getLubeSystemType() == 0")
set(condition_lube1 "conf.getLubeSystemType() == 1")
set(conditions all engine2 aircomp water0 water1 lubelow plunge0 plunge1 lube0 lube1)

# Checks that the listed fields (by index) are whole numbers.
macro(km_io_numbers)
  foreach(index ${ARGN})
    list(GET fields ${index} value)
    kalder_table_expect("${where}" "${value}" "^-?[0-9]+$" "field ${index} is not a number: ${value}")
  endforeach()
endmacro()

# Checks that the listed fields (by index) are item names.
macro(km_io_items)
  foreach(index ${ARGN})
    list(GET fields ${index} value)
    kalder_table_expect("${where}" "${value}" "^DBI_[A-Z0-9_]+$"
      "field ${index} is not an item name: ${value}")
  endforeach()
endmacro()

# The fields from index on, joined with ", ".
macro(km_io_join out first last)
  list(SUBLIST fields ${first} ${last} part)
  list(JOIN part ", " ${out})
endmacro()

set(body "")
set(open_condition "all")
foreach(line where IN ZIP_LISTS lines places)
  if(line STREQUAL "")
    message(FATAL_ERROR "${where}: empty line")
  endif()
  string(REGEX MATCH "^[a-z0-9]*" kind "${line}")
  if(NOT DEFINED field_count_${kind})
    message(FATAL_ERROR "${where}: unknown kind: ${kind}")
  endif()
  kalder_table_fields("${line}" "${where}" ${field_count_${kind}} fields)
  list(GET fields 1 condition)
  if(NOT condition IN_LIST conditions)
    message(FATAL_ERROR "${where}: unknown condition: ${condition}")
  endif()

  set(call "")
  if(kind STREQUAL "point")
    km_io_numbers(2 3 4 5 6 9 10 11 12)
    list(GET fields 2 type)
    list(GET fields 4 boom)
    list(GET fields 6 connector)
    list(GET fields 7 variant)
    list(GET fields 8 marking)
    list(GET fields 11 attribute)
    if(type LESS 0 OR type GREATER 64)
      message(FATAL_ERROR "${where}: the type code is outside 0 to 64: ${type}")
    endif()
    kalder_table_expect("${where}" "${boom}" "^[01]$" "the boom-relative flag is not 0 or 1: ${boom}")
    if(connector LESS 0 OR connector GREATER 339)
      message(FATAL_ERROR "${where}: the connector id is outside 0 to 339: ${connector}")
    endif()
    if(variant STREQUAL "all")
      set(variant_mask "BitMask128::ALL")
    elseif(variant MATCHES "^(19|20)$")
      set(variant_mask "BitMask128(std::uint64_t{1} << ${variant})")
    else()
      message(FATAL_ERROR "${where}: the variant is not all, 19 or 20: ${variant}")
    endif()
    kalder_table_expect("${where}" "${marking}" "^[A-Z0-9:-]+$"
      "the marking is not a schematic designation: ${marking}")
    set(call "{\n        IoPointParams point;\n")
    kalder_table_assign(call "        " point channelType "static_cast<IoType>(${type})" tableId @3 net @4
      moduleInstance @5 connector @6 machineTypeMask BitMask128::ALL unitMask BitMask128::ALL
      configMask "${variant_mask}" marking "\"${marking}\"" analogMode @9 modeParameter @10
      channelOptions "BitMask128(std::uint64_t{${attribute}})" attribute1 @12 attribute2 -1 attribute3 1081)
    string(APPEND call "        table.addPoint(point);\n    }")
  elseif(kind STREQUAL "ain")
    km_io_numbers(2)
    km_io_items(3 4 5 6 7)
    km_io_join(arguments 2 6)
    set(call "table.addAnalogInput(${arguments}, -1, 0);")
  elseif(kind STREQUAL "din")
    km_io_numbers(2 7)
    km_io_items(3 4 5 6)
    km_io_join(arguments 2 6)
    set(call "table.addDigitalInput(${arguments});")
  elseif(kind STREQUAL "out")
    km_io_numbers(2 5)
    km_io_items(3 4)
    list(GET fields 6 feedback)
    list(GET fields 7 supervised)
    if(feedback STREQUAL "-")
      set(feedback -1)
    else()
      km_io_items(6)
    endif()
    kalder_table_expect("${where}" "${supervised}" "^[01]$"
      "the supervised flag is not 0 or 1: ${supervised}")
    km_io_join(arguments 2 4)
    if(supervised EQUAL 0)
      set(call "if (OutputDbTableItem* output = table.addOutput(${arguments}, ${feedback})) {\n        output->m_bSupervised = false;\n    }")
    else()
      set(call "table.addOutput(${arguments}, ${feedback});")
    endif()
  elseif(kind STREQUAL "leverxy")
    km_io_numbers(2 13 20 21)
    km_io_items(3 4 5 6 7 8 10 11 12 14 15 16 17 18 19)
    list(GET fields 9 scale)
    kalder_table_expect("${where}" "${scale}" "^-?[0-9]+$" "the full scale is not a number: ${scale}")
    set(call "{\n        LeverAxisStandardParams lever;\n")
    kalder_table_assign(call "        " lever axis.tableId @2 axis.raw @3 axis.gainPos @4 axis.gainNeg @5
      axis.offset @6 axis.value @7 axis.ok @8 axis.scale "${scale}.0" axis.deflection @10 axis.zero @11
      zeroZone @12 resolveId @13 axis.deadZone @14 axis.deadZoneQualifier 0 axis.calibMode @15
      axis.calibrated @16 axis.upperLimit @17 axis.lowerLimit @18 axis.status @19 axis.qualifier @20
      axis.calibQualifier @21 axis.oneSided false axis.lowerReached -1 axis.upperReached -1
      axis.minDeflection -1)
    string(APPEND call "        table.addLeverAxis(lever);\n    }")
  elseif(kind STREQUAL "leverz")
    km_io_numbers(2 18 19)
    km_io_items(3 4 5 6 7 8 10 11 12 13 14 15 16 17)
    list(GET fields 9 scale)
    kalder_table_expect("${where}" "${scale}" "^-?[0-9]+$" "the full scale is not a number: ${scale}")
    set(call "{\n        LeverAxisParams lever;\n")
    kalder_table_assign(call "        " lever tableId @2 raw @3 gainPos @4 gainNeg @5 offset @6 value @7 ok @8
      scale "${scale}.0" deflection @10 zero @11 deadZone @12 deadZoneQualifier 0 calibMode @13 calibrated @14
      upperLimit @15 lowerLimit @16 status @17 qualifier @18 calibQualifier @19 oneSided false lowerReached -1
      upperReached -1 minDeflection -1)
    string(APPEND call "        table.addLeverAxis(lever);\n    }")
  elseif(kind STREQUAL "dect2init")
    km_io_numbers(3 4)
    list(GET fields 2 marking)
    list(GET fields 3 unit)
    list(GET fields 4 module)
    kalder_table_expect("${where}" "${marking}" "^[A-Z0-9:-]+$"
      "the marking is not a schematic designation: ${marking}")
    string(CONCAT call "{\n        DecT2InitItem record;\n        record.m_strModuleKind = \"Dec\";\n        record.m_strMarking = \"${marking}\";\n"
             "        record.m_lKeyboard = 1;\n        record.m_lNet = ${unit};\n        record.m_lModule = ${module};\n"
             "        table.initRecords().add(record);\n    }")
  elseif(kind STREQUAL "iot2init")
    km_io_numbers(2 3 4)
    list(GET fields 2 unit)
    list(GET fields 3 module)
    list(GET fields 4 parameter)
    string(CONCAT call "{\n        IoT2InitItem record;\n        record.m_lNet = ${unit};\n        record.m_lModule = ${module};\n"
             "        record.m_lDiop2Value = ${parameter};\n        table.initRecords().add(record);\n    }")
  elseif(kind STREQUAL "resolverinit")
    km_io_numbers(2 3 4 5)
    list(GET fields 2 unit)
    list(GET fields 3 module)
    list(GET fields 4 connector)
    list(GET fields 5 threshold)
    string(CONCAT call "{\n        ResolverInitItem record;\n        record.m_lNet = ${unit};\n        record.m_lModule = ${module};\n"
             "        record.m_lChannel = ${connector};\n        record.m_bNoWrap = false;\n"
             "        record.m_lWrapThreshold = ${threshold};\n        table.initRecords().add(record);\n    }")
  elseif(kind STREQUAL "object")
    km_io_numbers(3 4 7)
    list(GET fields 2 class)
    list(GET fields 3 unit)
    list(GET fields 4 module)
    list(GET fields 5 name)
    list(GET fields 6 marking)
    list(GET fields 7 object_number)
    list(GET fields 8 items)
    kalder_table_expect("${where}" "${class}" "^(LengthSensorInput|AbsoluteEncoder|AnalogOutBeckhoff)$"
      "unknown I/O object class: ${class}")
    kalder_table_expect("${where}" "${name}" "^[A-Za-z0-9]+$" "the kind text is not a word: ${name}")
    kalder_table_expect("${where}" "${marking}" "^[A-Z0-9:-]+$"
      "the marking is not a schematic designation: ${marking}")
    string(REPLACE " " ";" item_list "${items}")
    foreach(item IN LISTS item_list)
      kalder_table_expect("${where}" "${item}" "^(DBI_[A-Z0-9_]+|-1)$" "not an item name: ${item}")
    endforeach()
    list(LENGTH item_list item_count)
    set(object_head "table, ${unit}, ${module}, ZelString(\"${name}\"), ZelString(\"${marking}\"), ${object_number}")
    set(object_add "table.addIoObject(object, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL);")
    if(class STREQUAL "LengthSensorInput")
      # The fields of LengthSensorInput::Items, in the order of the record's items.
      set(fields_of_items raw gain position offset calibration init baseHasInit guiValue sdoReceived sdoLength
          sdoData ok statusText)
      list(LENGTH fields_of_items field_count)
      if(NOT item_count EQUAL field_count)
        message(FATAL_ERROR "${where}: a length sensor takes ${field_count} items, not ${item_count}")
      endif()
      set(call "{\n        LengthSensorInput::Items items;\n")
      foreach(field item IN ZIP_LISTS fields_of_items item_list)
        string(APPEND call "        items.${field} = ${item};\n")
      endforeach()
      string(APPEND call "        IOBase* object = new LengthSensorInput(${object_head}, items);\n"
             "        ${object_add}\n    }")
    elseif(class STREQUAL "AnalogOutBeckhoff")
      if(NOT item_count EQUAL 5)
        message(FATAL_ERROR "${where}: an analog output takes 4 channel items and its status item, not ${item_count}")
      endif()
      list(GET item_list 4 status_item)
      if(status_item STREQUAL "-1")
        message(FATAL_ERROR "${where}: the analog output has no status item")
      endif()
      string(CONCAT call "{\n        AnalogOutBeckhoff* object = new AnalogOutBeckhoff(${object_head});\n"
               "        ZelVector<std::int32_t> channels(AnalogOutBeckhoff::kChannels);\n")
      foreach(channel RANGE 3)
        list(GET item_list ${channel} channel_item)
        string(APPEND call "        channels.set(${channel}, ${channel_item});\n")
      endforeach()
      string(APPEND call "        object->setChannelItems(channels);\n"
             "        object->bindItem(DataBaseIdent(${status_item}, DataBaseIdent::kOwnUnitAtConstruction, 0), 0, 1);\n"
             "        ${object_add}\n    }")
    else()
      if(NOT item_count EQUAL 7)
        message(FATAL_ERROR "${where}: an absolute encoder takes 7 items, not ${item_count}")
      endif()
      list(JOIN item_list ", " item_args)
      string(CONCAT call "{\n        AbsoluteEncoder* object = new AbsoluteEncoder(table, ${unit}, ${module}, "
               "ZelString(\"${name}\"), ZelString(\"${marking}\"), false, ${object_number});\n"
               "        object->setItems(${item_args});\n        ${object_add}\n    }")
    endif()
  elseif(kind STREQUAL "keyledcreate")
    set(call "IKeyLed();")
  elseif(kind STREQUAL "keyled")
    km_io_numbers(2 4)
    km_io_items(3)
    list(GET fields 2 selector)
    list(GET fields 3 item)
    list(GET fields 4 module)
    set(call "IKeyLed().bindLedItem(${selector}, ${item}, ${module});")
  endif()

  if(NOT condition STREQUAL open_condition)
    if(NOT open_condition STREQUAL "all")
      string(APPEND body "    }\n")
    endif()
    if(NOT condition STREQUAL "all")
      string(APPEND body "    if (${condition_${condition}}) {\n")
    endif()
    set(open_condition "${condition}")
  endif()
  if(condition STREQUAL "all")
    string(APPEND body "    ${call}\n")
  else()
    string(REPLACE "\n    " "\n        " call "${call}")
    string(APPEND body "        ${call}\n")
  endif()
endforeach()
if(NOT open_condition STREQUAL "all")
  string(APPEND body "    }\n")
endif()

set(out "// Generated at build time from KMIoTable.csv; edit the data file.\n")
string(APPEND out "#include \"KMInterface/KMIoTableQuor4.h\"\n\n")
string(APPEND out "#include <cstdint>\n\n")
string(APPEND out "#include \"Base/iotable/IIoTable.h\"\n")
string(APPEND out "#include \"Base/iotable/ModuleInitItems.h\"\n")
string(APPEND out "#include \"Base/iotable/OutputDbTableItems.h\"\n")
string(APPEND out "#include \"Base/keyled/IKeyLed.h\"\n")
string(APPEND out "#include \"KMConfiguration/IKMConfiguration.h\"\n")
string(APPEND out "#include \"KMInterface/KMItemIds.h\"\n")
string(APPEND out "#include \"RBInterface/AbsoluteEncoder.h\"\n")
string(APPEND out "#include \"RBInterface/AnalogOutBeckhoff.h\"\n")
string(APPEND out "#include \"RBInterface/LengthSensorInput.h\"\n")
string(APPEND out "#include \"RBInterface/RigDataPointIds.h\"\n")
string(APPEND out "#include \"ZelBasic/BitMask128.h\"\n")
string(APPEND out "#include \"ZelBasic/ZelString.h\"\n")
string(APPEND out "#include \"ZelBasic/ZelVector.h\"\n")
string(APPEND out "#include \"ZelGeneral/database/DataBaseIdent.h\"\n\n")
string(APPEND out "void fillKMIoTable(zel::io::IIoTable& table, const kalder::IKMConfiguration& conf)\n{\n")
string(APPEND out "    using namespace zel::io;\n")
string(APPEND out "${body}")
string(APPEND out "}\n")
file(WRITE "${OUTPUT}" "${out}")
