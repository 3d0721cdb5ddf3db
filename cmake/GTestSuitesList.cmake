# Writes the CTest registrations of one test program (see GTestSuites.cmake):
# cmake -DPROGRAM=<exe> -DOUTPUT=<file> -DWORKDIR=<dir> -DPER_CASE=<a,b>
#       -DALL_PER_CASE=<ON|OFF> -DTIMEOUT=<s> -P GTestSuitesList.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE rc
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc}):\n${listing}")
endif()
string(REPLACE "," ";" per_case "${PER_CASE}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
    if(ALL_PER_CASE)
      list(APPEND per_case ${suite})
    endif()
    if(NOT suite MATCHES "(^|/)DISABLED_" AND NOT suite IN_LIST per_case)
      string(APPEND script "add_test([=[${suite}.*]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n")
      string(APPEND script "set_tests_properties([=[${suite}.*]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=] TIMEOUT ${TIMEOUT})\n")
    endif()
  elseif(line MATCHES "^  ([^ #]+)" AND suite IN_LIST per_case)
    # The case's name first: a later match replaces CMAKE_MATCH_1.
    set(case ${CMAKE_MATCH_1})
    if(NOT case MATCHES "^DISABLED_" AND NOT suite MATCHES "(^|/)DISABLED_")
      string(APPEND script "add_test([=[${suite}.${case}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.${case}]=])\n")
      string(APPEND script "set_tests_properties([=[${suite}.${case}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=] TIMEOUT ${TIMEOUT})\n")
    endif()
  endif()
endforeach()
file(WRITE ${OUTPUT} "${script}")
