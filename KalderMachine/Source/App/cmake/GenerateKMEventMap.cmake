# Writes the C++ builder of the machine's event map from its data file.
#
#     cmake -DINPUT=<KMEventMap.csv> -DOUTPUT=<KMEventMapData.cpp> -DHELPERS=<cmake/DataTable.cmake> \
#           -P GenerateKMEventMap.cmake
#
# Every line is one entry, in registration order, with 8 fields separated by
# commas (no quoting, no header line):
#
#     event id, name (EV_..., or empty), type (0 warning, 1 error,
#     2 information), text id (-1 for none), display flag (0/1),
#     group flag (0/1), group id (0 for none), log filter (0/1)
#
# Every entry gets the empty item key, the attribute word 1, the remote
# flag 0, an empty second text and the words -1. The map keeps one entry
# per id, so an id may come again only right after an unnamed entry with
# that id, which the later one then replaces; a name may not come twice. A
# malformed line stops the build with the file and the line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateKMEventMap lines PLACES places)

set(rows "")
set(seen_ids "")
set(seen_names "")
set(previous_id "")
set(previous_name "")
foreach(line where IN ZIP_LISTS lines places)
  kalder_table_record("${line}" "${where}" id name type text_id display group_flag group_id log_filter)
  kalder_table_check("${where}" "^-?[0-9]+$" "is not a number"
    "id" "${id}" "text id" "${text_id}" "group id" "${group_id}")
  if(NOT name STREQUAL "" AND NOT name MATCHES "^EV_[A-Z0-9_]+$")
    message(FATAL_ERROR "${where}: the name is not an event name: ${name}")
  endif()
  kalder_table_expect("${where}" "${type}" "^[012]$" "the type is not 0, 1 or 2: ${type}")
  kalder_table_check("${where}" "^[01]$" "is not 0 or 1"
    "display flag" "${display}" "group flag" "${group_flag}" "log filter" "${log_filter}")
  if(id IN_LIST seen_ids AND NOT (id STREQUAL previous_id AND previous_name STREQUAL ""))
    message(FATAL_ERROR "${where}: the id ${id} is already in the map")
  endif()
  if(NOT name STREQUAL "" AND name IN_LIST seen_names)
    message(FATAL_ERROR "${where}: the name ${name} is already in the map")
  endif()
  list(APPEND seen_ids "${id}")
  if(NOT name STREQUAL "")
    list(APPEND seen_names "${name}")
  endif()
  set(previous_id "${id}")
  set(previous_name "${name}")
  string(APPEND rows
    "    {${id}, \"${name}\", ${type}, ${text_id}, ${display}, ${group_flag}, ${group_id}, ${log_filter}},\n")
endforeach()

kalder_write_row_table("${OUTPUT}" "KMEventMap.csv" "KMApp/KMEventMap.h" KMEventRow kKMEventMapRows getKMEventRows "${rows}")
