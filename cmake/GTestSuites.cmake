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
# LONG (whole runs of the programs) 900 s.
function(kalder_gtest_suites target)
  cmake_parse_arguments(ARG "ALL_PER_CASE" "" "ONE_PER_CASE;LONG" ${ARGN})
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
      -P ${script}
    DEPENDS ${target} ${script}
    COMMENT "Listing the test suites of ${target}"
    VERBATIM)
  add_custom_target(${target}_suites ALL DEPENDS ${out})
  # CTest reads the list when it runs; before the first build there is none.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${out})
endfunction()
