# Writes the builders of the rig-common events, or their header of event
# ids, from the data file.
#
#     cmake -DINPUT=<RigCommonEventItems.csv> -DOUTPUT=<file> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateRigCommonEventItems.cmake
#
# The output's extension chooses: .h the ids, anything else the builders.
# Every line is one event in the order of addition, with 15 fields
# separated by commas (no quoting, no header line):
#
#     builder (main or engine), form (descriptor or args), event id, name
#     ("-" for none), kind, severity, show symbol, text id, notify displays,
#     symbol id, notify listener, no event log, attached item id (-1 none),
#     forward id, extra
#
# A descriptor row carries its name; an args row has none. A malformed line
# stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateRigCommonEventItems lines PLACES places)

set(main "")
set(engine "")
set(ids "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_fields("${line}" "${where}" 15 fields)
  list(GET fields 0 builder)
  list(GET fields 1 form)
  list(GET fields 2 id)
  list(GET fields 3 name)
  set(values "")
  foreach(index RANGE 4 14)
    list(GET fields ${index} value)
    kalder_table_expect("${where}" "${value}" "^-?[0-9]+$" "field ${index} is not a number: ${value}")
    list(APPEND values ${value})
  endforeach()
  kalder_table_expect("${where}" "${id}" "^-[0-9]+$" "not an event id: ${id}")
  list(GET values 0 kind)
  list(GET values 1 severity)
  list(GET values 2 show)
  list(GET values 3 text)
  list(GET values 4 displays)
  list(GET values 5 symbol)
  list(GET values 6 listener)
  list(GET values 7 nolog)
  list(GET values 8 item)
  list(GET values 9 forward)
  list(GET values 10 extra)
  foreach(flag displays listener nolog)
    if(NOT ${flag} MATCHES "^[01]$")
      message(FATAL_ERROR "${where}: ${flag} must be 0 or 1: ${${flag}}")
    endif()
  endforeach()
  foreach(flag displays listener nolog)
    if(${flag} EQUAL 1)
      set(${flag} true)
    else()
      set(${flag} false)
    endif()
  endforeach()
  set(row "    {\n        EventMapItemParams event;\n")
  if(form STREQUAL "descriptor")
    kalder_table_expect("${where}" "${name}" "^[A-Za-z][A-Za-z0-9_]*$"
      "a descriptor row needs a name: ${name}")
    kalder_table_assign(row "        " event id ${id} name "ZelString(\"${name}\")")
    string(APPEND ids "inline constexpr std::int32_t ${name} = ${id};\n")
  elseif(form STREQUAL "args")
    if(NOT name STREQUAL "-")
      message(FATAL_ERROR "${where}: an args row has no name: ${name}")
    endif()
    kalder_table_assign(row "        " event id ${id})
  else()
    message(FATAL_ERROR "${where}: unknown form: ${form}")
  endif()
  kalder_table_assign(row "        " event level ${kind} eventClass ${severity} detailKind ${show} textId ${text}
    showToOperator ${displays} detailId ${symbol} forwardToReceiver ${listener} logSuppressed ${nolog}
    itemIdent "item(${item})" ouDisplayId ${forward} userValue ${extra})
  string(APPEND row "        add(map, EventMapItem(event));\n    }\n")
  if(builder STREQUAL "main")
    string(APPEND main "${row}")
  elseif(builder STREQUAL "engine")
    string(APPEND engine "${row}")
  else()
    message(FATAL_ERROR "${where}: unknown builder: ${builder}")
  endif()
endforeach()

if(OUTPUT MATCHES "\\.h$")
  kalder_write_id_header("${OUTPUT}" RigCommonEventItems.csv "The ids of the named rig-common events."
    RIGCOMMON_RIGCOMMONEVENTIDS_H "${ids}")
else()
  set(text "// Generated at build time from RigCommonEventItems.csv; edit the data file.\n")
  string(APPEND text "#include \"RigCommon/RigCommonEventItems.h\"\n\n#include \"Base/eventmap/EventMap.h\"\n\n")
  string(APPEND text "using zel::eventreport::EventMapItem;\nusing zel::eventreport::EventMapItemParams;\n\nnamespace {\n\n")
  string(APPEND text "DataBaseIdent item(std::int32_t id) { return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, 0); }\n\n")
  string(APPEND text "void add(zel::eventreport::IEventMap& map, const EventMapItem& row) { map.addItem(row); }\n\n} // namespace\n\n")
  string(APPEND text "RigCommonEventItems::RigCommonEventItems() : RigCommonEventItems(*zel::eventreport::EventMap::instance()) {}\n\n")
  string(APPEND text "RigCommonEventItems::RigCommonEventItems(zel::eventreport::IEventMap& map)\n{\n${main}}\n\n")
  string(APPEND text "RigCommonEngineEventItems::RigCommonEngineEventItems()\n    : RigCommonEngineEventItems(*zel::eventreport::EventMap::instance())\n{\n}\n\n")
  string(APPEND text "RigCommonEngineEventItems::RigCommonEngineEventItems(zel::eventreport::IEventMap& map)\n{\n${engine}}\n")
  file(WRITE "${OUTPUT}" "${text}")
endif()
