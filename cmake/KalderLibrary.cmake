# kalder_library(<name>
#     [SOURCES <files>...]      explicit sources (default: every src/*.cpp)
#     [DEPS <targets>...]       libraries this one uses in its public headers
#     [PRIVATE_DEPS <targets>...]
#     [TEST_DEPS <targets>...]  extra libraries for the tests only
#     [ONE_PER_CASE <suites>...]  test suites whose cases each need a fresh process
#     [LONG_SUITES <suites>...]   test suites that run for minutes (a longer time-out)
#     [PROCESS_PER_CASE])         every case of the tests needs a fresh process
#
# Builds the folder's library from src/, publishes include/, and builds the
# tests in tests/ (every *.cpp there) into <name>_tests, registered with CTest
# one test suite a process (cmake/GTestSuites.cmake).
#
# Framework libraries are static archives linked whole: classes register
# themselves (serialization export keys, factories) from static initialisers,
# and nothing may be dropped because no symbol of its object file is used.
# With KALDER_SHARED_LIBS (the test build) they are shared libraries
# instead, which hold every object file as well: each library's code is in
# the build once, not once in every test program and peer that links it.
function(kalder_library name)
  cmake_parse_arguments(ARG "PROCESS_PER_CASE" "" "SOURCES;DEPS;PRIVATE_DEPS;TEST_DEPS;ONE_PER_CASE;LONG_SUITES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  endif()
  if(KALDER_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
    # Every symbol is visible (as in the archive); no export macro, so the
    # objects compile as in the static build and share its cache entries.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  # Batches of sixteen instead of eight: the sources of one library share
  # most of their headers, and each batch parses them and emits their inline
  # code once (a fifth less compile time than batches of eight).
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${KALDER_LIBRARY_UNITY_BATCH_SIZE})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    kalder_link_whole(${name} PUBLIC ${dep})
  endforeach()
  foreach(dep IN LISTS ARG_PRIVATE_DEPS)
    kalder_link_whole(${name} PRIVATE ${dep})
  endforeach()

  if(KALDER_TESTS AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(test_sources)
      add_executable(${name}_tests ${test_sources})
      # Test sources share more of their headers (gtest, the fixtures, the
      # library's whole interface) than library sources: larger batches.
      set_target_properties(${name}_tests PROPERTIES UNITY_BUILD_BATCH_SIZE ${KALDER_TEST_UNITY_BATCH_SIZE})
      if(KALDER_TEST_OPTIONS)
        target_compile_options(${name}_tests PRIVATE ${KALDER_TEST_OPTIONS})
      endif()
      target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      kalder_link_whole(${name}_tests PRIVATE ${name})
      target_link_libraries(${name}_tests PRIVATE ${ARG_TEST_DEPS} GTest::gmock)
      if(ARG_PROCESS_PER_CASE)
        kalder_gtest_suites(${name}_tests ALL_PER_CASE LONG ${ARG_LONG_SUITES})
      else()
        kalder_gtest_suites(${name}_tests ONE_PER_CASE ${ARG_ONE_PER_CASE} LONG ${ARG_LONG_SUITES})
      endif()
    endif()
  endif()
endfunction()

# kalder_build_after(<target> <targets>...)
#
# Builds the target, when there is one, after those of the targets that
# exist: the simulated bus and serial libraries, which programs and tests
# load by name at run time and never link.
function(kalder_build_after target)
  if(NOT TARGET ${target})
    return()
  endif()
  foreach(need IN LISTS ARGN)
    if(TARGET ${need})
      add_dependencies(${target} ${need})
    endif()
  endforeach()
endfunction()

# Links a framework library or a third-party target. Our own static archives
# are linked whole (see above); imported and interface targets are linked as
# they are.
function(kalder_link_whole target scope dep)
  if(TARGET ${dep})
    get_target_property(type ${dep} TYPE)
    get_target_property(imported ${dep} IMPORTED)
    if(type STREQUAL "STATIC_LIBRARY" AND NOT imported)
      target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
      return()
    endif()
  endif()
  target_link_libraries(${target} ${scope} ${dep})
endfunction()

# kalder_generated_table(<target> DATA <csv> SCRIPT <generator> OUTPUT <file>... COMMENT <text>
#                        [DEFINES <name>=<value>...])
#
# Adds to the target the C++ files that the generator script writes from the
# data table at build time (the script includes cmake/DataTable.cmake), one
# run of the script for each output (it chooses what to write by the
# output's name). With several outputs, each run's comment names its file.
# A relative DATA names a file of the folder's data/, a relative SCRIPT one
# of its cmake/ and a relative OUTPUT one below generated/ of its build
# folder; a header generated below generated/include/ is published from
# there. DEFINES are further variables of every run of the script.
function(kalder_generated_table target)
  cmake_parse_arguments(ARG "" "DATA;SCRIPT;COMMENT" "OUTPUT;DEFINES" ${ARGN})
  set(helpers ${PROJECT_SOURCE_DIR}/cmake/DataTable.cmake)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(include_root ${generated}/include)
  get_filename_component(data ${ARG_DATA} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data)
  get_filename_component(script ${ARG_SCRIPT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/cmake)
  list(TRANSFORM ARG_DEFINES PREPEND -D OUTPUT_VARIABLE defines)
  list(LENGTH ARG_OUTPUT outputs)
  set(files "")
  foreach(output IN LISTS ARG_OUTPUT)
    get_filename_component(output ${output} ABSOLUTE BASE_DIR ${generated})
    list(APPEND files ${output})
    cmake_path(IS_PREFIX include_root ${output} NORMALIZE published)
    if(published)
      get_target_property(include_dirs ${target} INCLUDE_DIRECTORIES)
      if(NOT include_root IN_LIST include_dirs)
        target_include_directories(${target} PUBLIC ${include_root})
      endif()
    endif()
    set(comment "${ARG_COMMENT}")
    if(outputs GREATER 1)
      get_filename_component(name ${output} NAME)
      string(APPEND comment " (${name})")
    endif()
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${data} -DOUTPUT=${output} -DHELPERS=${helpers} ${defines} -P ${script}
      DEPENDS ${data} ${script} ${helpers}
      COMMENT "${comment}"
      VERBATIM)
  endforeach()
  target_sources(${target} PRIVATE ${files})
endfunction()
