# The check of what the tests leave in /dev/shm (see cmake/TestSpaces.cmake):
#
#   cmake -DLIST=<file> -DBEGIN=ON -P TestSpacesLeftBehind.cmake
#       the suite's start: the list of namespaces is emptied;
#   cmake -DLIST=<file> -P TestSpacesLeftBehind.cmake
#       after the suite: every bus namespace the tests noted in the list
#       (HwTest/TestSpaces.h, test_space of the window tests' scripts) must
#       have left nothing in /dev/shm: no bus objects ("<space>."), no
#       semaphores ("sem.<space>."), no instance locks ("kalder-<space>.").
#       What is found is named and removed, and the check fails.
cmake_minimum_required(VERSION 3.25)

if(BEGIN)
  file(WRITE "${LIST}" "")
  return()
endif()
set(spaces "")
if(EXISTS "${LIST}")
  file(STRINGS "${LIST}" spaces)
  list(REMOVE_DUPLICATES spaces)
endif()
set(left "")
foreach(space IN LISTS spaces)
  file(GLOB found LIST_DIRECTORIES false
    "/dev/shm/${space}.*" "/dev/shm/sem.${space}.*" "/dev/shm/kalder-${space}.*")
  list(APPEND left ${found})
endforeach()
list(LENGTH spaces count)
if(left)
  file(REMOVE ${left})
  list(JOIN left "\n  " names)
  message(FATAL_ERROR "Of ${count} test namespaces the tests left these in /dev/shm (removed now):\n  ${names}")
endif()
message(STATUS "${count} test namespaces, none left anything in /dev/shm")
