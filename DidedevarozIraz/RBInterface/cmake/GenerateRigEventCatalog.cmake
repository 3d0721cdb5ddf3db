# Writes the rig event catalog's builder, or its header of event ids, from
# the data file.
#
#     cmake -DINPUT=<RigEventCatalog.csv> -DOUTPUT=<file> -DHELPERS=<cmake/DataTable.cmake> \
#           -DPART=builder|ids -P GenerateRigEventCatalog.cmake
#
# Every line of the data file is one event, in the builder's order, with 8
# fields separated by commas (no quoting, no header line):
#
#     section, condition, event id, name, text id, type, profile, symbol id
#
# The condition is "always" or the builder's flags that select the section,
# joined by "&", each possibly negated by "!" (useHydraulicDrive&!useTwoChargePumps).
# The text id is a number or ARG (the builder's hydDriveMotorTextId). The
# profile (A, B, D, N, S, T, U, V, W) gives the status-bar flag, the display
# and log flags and the status text item:
#
#     A  0 shown, item 2179     B  0 shown, item 274     D  0 shown, item 1252
#     N  0 shown, no item       S  1 not shown           T  1 shown
#     U  1 not shown, not logged                          V  1 not shown, item 1535
#     W  1 not shown (no symbol)
#
# A malformed line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED PART)
  get_filename_component(out_name "${OUTPUT}" NAME)
  if(out_name MATCHES "\\.h$")
    set(PART ids)
  else()
    set(PART builder)
  endif()
endif()
include("${HELPERS}")
kalder_table_open(GenerateRigEventCatalog lines PLACES places)

# Each profile's status-bar flag, show and noLog flags and status text item.
set(profile_A 0 true false 2179)
set(profile_B 0 true false 274)
set(profile_D 0 true false 1252)
set(profile_N 0 true false -1)
set(profile_S 1 false false -1)
set(profile_T 1 true false -1)
set(profile_U 1 false true -1)
set(profile_V 1 false false 1535)
set(profile_W 1 false false -1)

set(flags useDriveTextsForThrust useHydraulicDrive useVfDrive usePipeLoader useAutoThreading useRodRack
          useTwoChargePumps)
set(body "")
set(ids "")
set(seen_names "")
set(current_section "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" section condition id name text type profile symbol)
  kalder_table_check("${where}" "^-?[0-9]+$" "is not a number" section "${section}" "event id" "${id}" type "${type}"
    "symbol id" "${symbol}")
  kalder_table_expect("${where}" "${name}" "^EV_[A-Z0-9_]+$" "not an event name: ${name}")
  if(text STREQUAL "ARG")
    set(text "hydDriveMotorTextId")
  elseif(NOT text MATCHES "^-?[0-9]+$")
    message(FATAL_ERROR "${where}: not a text id: ${text}")
  endif()

  if(NOT DEFINED profile_${profile})
    message(FATAL_ERROR "${where}: unknown profile: ${profile}")
  endif()
  list(GET profile_${profile} 0 bar)
  list(GET profile_${profile} 1 show)
  list(GET profile_${profile} 2 nolog)
  list(GET profile_${profile} 3 item)

  kalder_table_section("${section}" "${condition}" "${flags}" true "${where}" body current_section)
  # The values of an EventMapItem: id, name, attribute 1, type, status-bar
  # flag, text, show, symbol, forward, noLog, status text item, target -1
  # and reserved -1.
  string(APPEND body "        {\n            EventMapItemParams event;\n")
  kalder_table_assign(body "            " event id ${id} name "\"${name}\"" level 1 eventClass ${type} detailKind ${bar}
    textId ${text} showToOperator ${show} detailId ${symbol} forwardToReceiver false logSuppressed ${nolog}
    itemIdent "item(${item})" ouDisplayId -1 userValue -1)
  string(APPEND body "            add(map, EventMapItem(event));\n        }\n")

  if(NOT name IN_LIST seen_names)
    list(APPEND seen_names "${name}")
    string(APPEND ids "inline constexpr std::int32_t ${name} = ${id};\n")
  endif()
endforeach()
string(APPEND body "    }\n")

if(PART STREQUAL "ids")
  kalder_write_id_header("${OUTPUT}" RigEventCatalog.csv "The ids of the rig events."
    RBINTERFACE_RIGEVENTIDS_H "${ids}")
else()
  set(text "// Generated at build time from RigEventCatalog.csv; edit the data file.\n")
  string(APPEND text "#include \"RBInterface/RigEventCatalog.h\"\n\n")
  string(APPEND text "#include \"Base/eventmap/EventMap.h\"\n\n")
  string(APPEND text "using zel::eventreport::EventMapItem;\nusing zel::eventreport::EventMapItemParams;\n\n")
  string(APPEND text "namespace {\n\n")
  string(APPEND text "DataBaseIdent item(std::int32_t id) { return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, 0); }\n\n")
  string(APPEND text "void add(zel::eventreport::IEventMap& map, const EventMapItem& row) { map.addItem(row); }\n\n")
  string(APPEND text "} // namespace\n\n")
  string(APPEND text "RigEventCatalog::RigEventCatalog(bool useDriveTextsForThrust, bool useHydraulicDrive, bool useVfDrive,\n")
  string(APPEND text "                                 bool usePipeLoader, bool useAutoThreading, bool useRodRack,\n")
  string(APPEND text "                                 bool useTwoChargePumps, std::int32_t hydDriveMotorTextId)\n")
  string(APPEND text "    : RigEventCatalog(*zel::eventreport::EventMap::instance(), useDriveTextsForThrust, useHydraulicDrive,\n")
  string(APPEND text "                      useVfDrive, usePipeLoader, useAutoThreading, useRodRack, useTwoChargePumps,\n")
  string(APPEND text "                      hydDriveMotorTextId)\n{\n}\n\n")
  string(APPEND text "RigEventCatalog::RigEventCatalog(zel::eventreport::IEventMap& map, bool useDriveTextsForThrust,\n")
  string(APPEND text "                                 bool useHydraulicDrive, bool useVfDrive, bool usePipeLoader,\n")
  string(APPEND text "                                 bool useAutoThreading, bool useRodRack, bool useTwoChargePumps,\n")
  string(APPEND text "                                 std::int32_t hydDriveMotorTextId)\n{\n")
  string(APPEND text "${body}")
  string(APPEND text "}\n")
  file(WRITE "${OUTPUT}" "${text}")
endif()
