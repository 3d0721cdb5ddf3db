# Writes the C++ transition table of the stinger manager machine from its
# data file.
#
#     cmake -DINPUT=<StingerManagerTransitions.csv> -DOUTPUT=<StingerManagerTransitionsData.cpp> \
#           -DHELPERS=<cmake/DataTable.cmake> -P GenerateStingerManagerTransitions.cmake
#
# Every line of the data file is one external transition, in the order in
# which the machine is built, with 6 fields separated by commas (no
# quoting, no header line):
#
#     number, source state, event, guard, target, name
#
# States are state class names, SMovePassiveStingers with its instance
# number (SMovePassiveStingers1 to 5), or history:<composite> for the deep
# history of a composite. The event is the event class (with its namespace
# when outside kalder::stinger). The guard is - or the guarded transition
# class, with :true or :false where it takes a parameter. Numbers rise by
# one from 1. A malformed line stops the build with its line number.

cmake_minimum_required(VERSION 3.25)

include("${HELPERS}")
kalder_table_open(GenerateStingerManagerTransitions lines)

set(records "")
set(line_number 0)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  set(where "${INPUT}:${line_number}")
  kalder_table_record("${line}" "${where}" number source event guard target name)
  if(NOT number EQUAL line_number)
    message(FATAL_ERROR "${where}: transition ${number} where ${line_number} was expected")
  endif()
  kalder_table_expect("${where}" "${source}" "^S[A-Za-z0-9]+$" "field 1 is not a state: ${source}")
  kalder_table_expect("${where}" "${event}" "^([a-z]+::)*Ev[A-Za-z0-9_]+$"
    "field 2 is not an event class: ${event}")
  kalder_table_expect("${where}" "${guard}" "^(-|[A-Za-z]+(:true|:false)?)$"
    "field 3 is not a guard: ${guard}")
  kalder_table_expect("${where}" "${target}" "^(history:)?S[A-Za-z0-9]+$"
    "field 4 is not a target: ${target}")
  if(name STREQUAL "" OR name MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${where}: field 5 is not a transition name: ${name}")
  endif()
  string(APPEND records "    {${number}, \"${source}\", \"${event}\", \"${guard}\", \"${target}\", \"${name}\"},\n")
endforeach()

set(array kStingerManagerTransitions)
set(functions "const StingerManagerTransition* stingerManagerTransitions()\n{\n    return ${array};\n}\n\n")
string(APPEND functions "std::size_t stingerManagerTransitionCount()\n{\n    return sizeof(${array}) / sizeof(${array}[0]);\n}\n")
kalder_write_table("${OUTPUT}" "StingerManagerTransitions.csv" "Stingers/Fsm/StingerManagerTransitions.h"
  StingerManagerTransition ${array} "${records}" "${functions}" kalder stinger)
