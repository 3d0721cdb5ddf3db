# Writes the CTest registrations of one test program (see GTestSuites.cmake):
# cmake -DPROGRAM=<exe> -DOUTPUT=<file> -DWORKDIR=<dir> -DPER_CASE=<a,b>
#       -DALL_PER_CASE=<ON|OFF> -DTIMEOUT=<s> -DLONG=<a,b> -DLONG_TIMEOUT=<s>
#       -DSPACES=<file> -P GTestSuitesList.cmake
#
# Every registered test runs in a working folder of its own below
# WORKDIR/run: the suites of one program run side by side, and what a
# program keeps in its working folder (its NV-RAM file, its disks, the logs)
# must not be shared between two of them. Each notes its bus namespaces in
# the list SPACES and is checked after the suite (cmake/TestSpaces.cmake).
cmake_minimum_required(VERSION 3.25)

# Appends the registration of one test, run with the gtest filter, to script.
macro(kalder_register_test name)
  string(MAKE_C_IDENTIFIER "${name}" folder_name)
  set(folder ${WORKDIR}/run/${folder_name})
  file(MAKE_DIRECTORY ${folder})
  set(timeout ${TIMEOUT})
  # A long suite starts among the first when CTest has no measured costs
  # (a new build folder): last, it would run alone at the end.
  set(cost "")
  if(suite IN_LIST long_suites)
    set(timeout ${LONG_TIMEOUT})
    set(cost " COST ${LONG_TIMEOUT}")
  endif()
  string(APPEND script "add_test([=[${name}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${name}]=])\n")
  string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${folder}]=] TIMEOUT ${timeout}${cost} LABELS ${program_name}"
    " FIXTURES_REQUIRED kalder_test_spaces ENVIRONMENT [=[KALDER_TEST_SPACES=${SPACES}]=])\n")
endmacro()
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE rc
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc}):\n${listing}")
endif()
# Each test is labelled with its program's name (ctest -L selects programs).
get_filename_component(program_name ${PROGRAM} NAME)
string(REPLACE "," ";" per_case "${PER_CASE}")
string(REPLACE "," ";" long_suites "${LONG}")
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
      kalder_register_test("${suite}.*")
    endif()
  elseif(line MATCHES "^  ([^ #]+)" AND suite IN_LIST per_case)
    # The case's name first: a later match replaces CMAKE_MATCH_1.
    set(case ${CMAKE_MATCH_1})
    if(NOT case MATCHES "^DISABLED_" AND NOT suite MATCHES "(^|/)DISABLED_")
      kalder_register_test("${suite}.${case}")
    endif()
  endif()
endforeach()
file(WRITE ${OUTPUT} "${script}")
