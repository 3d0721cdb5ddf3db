# The programs and libraries beside a library's tests.

# kalder_test_support(<name> [DEPS <targets>...] [LIBS <targets>...])
#
# The test helpers of a folder's testsupport/ (built with the tests only):
# the static library <name> of every src/*.cpp, publishing include/. DEPS
# are the libraries it helps to test, linked whole (kalder_link_whole);
# LIBS the test helpers below it, linked as they are.
function(kalder_test_support name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  foreach(dep IN LISTS ARG_DEPS)
    kalder_link_whole(${name} PUBLIC ${dep})
  endforeach()
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

# kalder_test_peer(<name> TESTS <test program> SOURCES <files>... LIBS <targets>...
#                  [DEFINE <macro>])
#
# A program that the tests of <test program> start, built with it, when
# that test program is built: its LIBS are linked in the order given (our
# static archives whole, see kalder_link_whole). With DEFINE, the test
# program knows the peer's path by the macro.
function(kalder_test_peer name)
  cmake_parse_arguments(ARG "" "TESTS;DEFINE" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET ${ARG_TESTS})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  foreach(lib IN LISTS ARG_LIBS)
    kalder_link_whole(${name} PRIVATE ${lib})
  endforeach()
  add_dependencies(${ARG_TESTS} ${name})
  if(ARG_DEFINE)
    target_compile_definitions(${ARG_TESTS} PRIVATE ${ARG_DEFINE}="$<TARGET_FILE:${name}>")
  endif()
endfunction()

# kalder_xvfb_test(<name> TESTS <test program> SCREEN <width>x<height> TIMEOUT <seconds>
#                  [NEEDS <targets>...] COMMAND <script> <arguments>...)
#
# A test of a window under a real X server: the script run inside xvfb-run
# on a screen of the size given (24 bits deep), when the machine has
# xvfb-run and <test program> is built. The NEEDS that exist are built
# with <test program>. The script notes its bus namespaces for the check
# after the suite (kalder_test_spaces).
function(kalder_xvfb_test name)
  cmake_parse_arguments(ARG "" "SCREEN;TIMEOUT;TESTS" "NEEDS;COMMAND" ${ARGN})
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN OR NOT TARGET ${ARG_TESTS})
    return()
  endif()
  add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 ${ARG_SCREEN}x24" ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  kalder_test_spaces(${name})
  kalder_build_after(${ARG_TESTS} ${ARG_NEEDS})
endfunction()
