# kalder_gtest_suites(<target> [ALL_PER_CASE] [ONE_PER_CASE <suite>...] [LONG <suite>...])
#
# Registers the test program's cases with CTest one test suite a process:
# after each build the program lists its cases, and every suite becomes one
# CTest test "<suite>.*" that runs its cases in that process. Starting one
# of the large sanitizer programs costs about a second, which a process per
# case paid over a thousand times. The suites named after ONE_PER_CASE keep a
# process per case: their cases test process-wide state from a fresh start
# (first-use singletons, the OS shell's fixed task table); ALL_PER_CASE
# gives every case its own process. A test may take 300 s; the suites after
# LONG (whole runs of the programs) 900 s. The program gets its main from
# kalder_test_main with the same suites per case.
function(kalder_gtest_suites target)
  cmake_parse_arguments(ARG "ALL_PER_CASE" "" "ONE_PER_CASE;LONG" ${ARGN})
  if(ARG_ALL_PER_CASE)
    kalder_test_main(${target} ALL_PER_CASE)
  else()
    kalder_test_main(${target} ONE_PER_CASE ${ARG_ONE_PER_CASE})
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(script ${PROJECT_SOURCE_DIR}/cmake/GTestSuitesList.cmake)
  string(REPLACE ";" "," per_case "${ARG_ONE_PER_CASE}")
  string(REPLACE ";" "," long_suites "${ARG_LONG}")
  if(ARG_ALL_PER_CASE)
    set(all_per_case ON)
  else()
    set(all_per_case OFF)
  endif()
  # Listed again whenever the program, the script or the lists change.
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=$<TARGET_FILE:${target}>
      -DOUTPUT=${out}
      -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}
      -DPER_CASE=${per_case}
      -DALL_PER_CASE=${all_per_case}
      -DTIMEOUT=300
      -DLONG=${long_suites}
      -DLONG_TIMEOUT=900
      -DSPACES=${KALDER_TEST_SPACES_LIST}
      -P ${script}
    DEPENDS ${target} ${script}
    COMMENT "Listing the test suites of ${target}"
    VERBATIM)
  add_custom_target(${target}_suites ALL DEPENDS ${out})
  # CTest reads the list when it runs; before the program is built there is
  # none (a build of some programs only, as the ThreadSanitizer run's).
  set(guard ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_if_built.cmake)
  file(CONFIGURE OUTPUT ${guard} @ONLY CONTENT [=[
if(EXISTS "@out@")
  include("@out@")
endif()
]=])
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guard})
endfunction()

# kalder_test_main(<target> [ALL_PER_CASE] [ONE_PER_CASE <suite>...])
#
# Gives the test program its main (testmain/): run by hand with a selection
# of several suites, it runs each suite, and each case of the suites named
# after ONE_PER_CASE (of all suites with ALL_PER_CASE), in a child process
# and a temporary working folder of its own, as CTest runs them. The main is
# written into the build folder with the suites per case. It first installs
# the framework's hooks of the libraries the program links, as App's main
# does: installFrameworkHooks when it links the CAN functions,
# installDataHooks and a database link to no bus (the data library's test
# support) when it links the data library without them. A program sees a
# library's headers exactly when it links the library, so the main asks for
# the headers.
function(kalder_test_main target)
  cmake_parse_arguments(ARG "ALL_PER_CASE" "" "ONE_PER_CASE" ${ARGN})
  if(ARG_ALL_PER_CASE)
    set(per_case "*")
  else()
    string(REPLACE ";" ":" per_case "${ARG_ONE_PER_CASE}")
  endif()
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${target}_main.cpp)
  # Written only when it changes: the program is not rebuilt at each configure.
  file(CONFIGURE OUTPUT ${main} @ONLY CONTENT [=[
// The main of @target@ (kalder_test_main in cmake/GTestSuites.cmake).
#include "TestMain/TestMain.h"

#if __has_include("ZelGeneral/can/FrameworkHooks.h")
#include "ZelGeneral/can/FrameworkHooks.h"
static void installLinkedHooks() { installFrameworkHooks(); }
#elif __has_include("ZelGeneral/database/DataHooks.h")
#include "ZelGeneral/database/DataHooks.h"
#include "database/DbCanLinkWithoutBus.h"
static void installLinkedHooks()
{
    installDataHooks();
    dbtest::installDbCanLinkWithoutBus();
}
#else
static void installLinkedHooks() {}
#endif

int main(int argc, char** argv)
{
    installLinkedHooks();
    return runTestProgram(argc, argv, "@per_case@");
}
]=])
  target_sources(${target} PRIVATE ${main})
  # Not in a unity batch: a change of the suites per case compiles it alone.
  set_source_files_properties(${main} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${target} PRIVATE TestMain)
endfunction()
