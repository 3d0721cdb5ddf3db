# The bus namespaces of the tests and what they leave in /dev/shm.
#
# Every registered test runs with KALDER_TEST_SPACES naming one list file of
# the build, in which the tests note the bus namespaces they make
# (HwTest/TestSpaces.h; test_space in the window tests' scripts), and
# requires the fixture kalder_test_spaces: CTest runs TestSpacesBegin,
# which empties the list, before the first of them and TestSpacesLeftBehind
# after the last, which fails when any namespace listed left an object in
# /dev/shm (a test killed at its time-out cannot remove its own).
set(KALDER_TEST_SPACES_LIST ${CMAKE_BINARY_DIR}/test-spaces.txt)

# kalder_test_spaces(<test>...): the tests note their namespaces in the
# list and are checked after the suite.
function(kalder_test_spaces)
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED kalder_test_spaces
    ENVIRONMENT "KALDER_TEST_SPACES=${KALDER_TEST_SPACES_LIST}")
endfunction()

add_test(NAME TestSpacesBegin
  COMMAND ${CMAKE_COMMAND} -DLIST=${KALDER_TEST_SPACES_LIST} -DBEGIN=ON
          -P ${CMAKE_CURRENT_LIST_DIR}/TestSpacesLeftBehind.cmake)
add_test(NAME TestSpacesLeftBehind
  COMMAND ${CMAKE_COMMAND} -DLIST=${KALDER_TEST_SPACES_LIST}
          -P ${CMAKE_CURRENT_LIST_DIR}/TestSpacesLeftBehind.cmake)
set_tests_properties(TestSpacesBegin PROPERTIES FIXTURES_SETUP kalder_test_spaces)
set_tests_properties(TestSpacesLeftBehind PROPERTIES FIXTURES_CLEANUP kalder_test_spaces)
