# Writes the C++ base event catalog from its data file.
#
#     cmake -DINPUT=<BaseEventCatalog.csv> -DOUTPUT=<BaseEventCatalogData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateBaseEventCatalog.cmake
#
# Every line of the data file is one event description, in catalog order,
# with 9 fields separated by commas (no quoting, no header line):
#
#     event id, name, shown to the operator (0/1), event class, level,
#     detail kind, detail id, text id, database item id (-1 for none)
#
# Numbers are decimal; the name begins with EV_ and holds only upper-case
# letters, digits and underscores. Every description gets user value -1,
# operator-unit display id -1, log suppression and forwarding off. A
# malformed line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateBaseEventCatalog lines PLACES places)

set(flag_fields 2)
set(rows "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_fields("${line}" "${where}" 9 fields)
  set(field_index 0)
  foreach(field IN LISTS fields)
    if(field_index EQUAL 1)
      kalder_table_expect("${where}" "${field}" "^EV_[A-Z0-9_]+$" "field 1 is not an event name: ${field}")
    elseif(field_index IN_LIST flag_fields)
      kalder_table_expect("${where}" "${field}" "^[01]$" "field ${field_index} is not 0 or 1: ${field}")
    elseif(NOT field MATCHES "^-?[0-9]+$")
      message(FATAL_ERROR "${where}: field ${field_index} is not a number: ${field}")
    endif()
    math(EXPR field_index "${field_index} + 1")
  endforeach()
  list(GET fields 0 id)
  list(GET fields 1 name)
  list(GET fields 2 show)
  list(GET fields 3 class)
  list(GET fields 4 level)
  list(GET fields 5 detail_kind)
  list(GET fields 6 detail_id)
  list(GET fields 7 text_id)
  list(GET fields 8 item)
  if(show EQUAL 1)
    set(show true)
  else()
    set(show false)
  endif()
  string(APPEND rows "    {\n        EventMapItemParams event;\n")
  kalder_table_assign(rows "        " event id ${id} name "\"${name}\"" level ${level} eventClass ${class}
    detailKind ${detail_kind} textId ${text_id} showToOperator ${show} detailId ${detail_id}
    forwardToReceiver false logSuppressed false
    itemIdent "DataBaseIdent(${item}, DataBaseIdent::kOwnUnitAtConstruction, 0)" ouDisplayId -1 userValue -1)
  string(APPEND rows "        map.addItem(EventMapItem(event));\n    }\n")
endforeach()

set(text "// Generated at build time from BaseEventCatalog.csv; edit the data file.\n")
string(APPEND text "#include \"Base/eventmap/BaseEventCatalog.h\"\n\n")
string(APPEND text "#include \"Base/eventmap/EventMap.h\"\n\n")
string(APPEND text "namespace zel {\nnamespace eventreport {\n\n")
string(APPEND text "void buildBaseEventCatalog(IEventMap& map)\n{\n")
string(APPEND text "${rows}")
string(APPEND text "}\n\n")
string(APPEND text "void buildBaseEventCatalog() { buildBaseEventCatalog(*EventMap::instance()); }\n\n")
string(APPEND text "} // namespace eventreport\n} // namespace zel\n")
file(WRITE "${OUTPUT}" "${text}")
