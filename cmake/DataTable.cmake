# Helpers of the generators that turn a checked-in data table (one record a
# line, fields separated by commas, no quoting, no header line) into C++ at
# build time. The generators run in script mode and include this file.

# The lines of the table file, and in places_out (when given) the place of
# each line, "<file>:<line number>", for the messages: read them in step with
# foreach(line where IN ZIP_LISTS <out> <places_out>). Stops the build on
# characters that CMake lists cannot carry (semicolons, square brackets) and
# on an empty table.
function(kalder_table_lines input out)
  file(READ "${input}" content)
  if(content MATCHES "[][;]")
    message(FATAL_ERROR "${input}: the table must not contain semicolons or square brackets")
  endif()
  string(REPLACE "\r" "" content "${content}")
  string(REGEX REPLACE "\n$" "" content "${content}")
  if(content STREQUAL "")
    message(FATAL_ERROR "${input}: the table holds no record")
  endif()
  string(REPLACE "\n" ";" lines "${content}")
  set(${out} "${lines}" PARENT_SCOPE)
  if(ARGC GREATER 2)
    list(LENGTH lines count)
    set(places "")
    foreach(number RANGE 1 ${count})
      list(APPEND places "${input}:${number}")
    endforeach()
    set(${ARGV2} "${places}" PARENT_SCOPE)
  endif()
endfunction()

# The start of a generator's run: stops the build, naming the generator,
# unless INPUT, OUTPUT and the further variables that GIVEN names are
# defined; then the lines of the table INPUT names into lines_out, and with
# PLACES their places, as kalder_table_lines.
#
#     kalder_table_open(<generator> <lines_out> [PLACES <places_out>] [GIVEN <variable>...])
function(kalder_table_open generator lines_out)
  cmake_parse_arguments(ARG "" "PLACES" "GIVEN" ${ARGN})
  set(given INPUT OUTPUT HELPERS ${ARG_GIVEN})
  foreach(var IN LISTS given)
    if(NOT DEFINED ${var})
      list(POP_BACK given last)
      list(JOIN given ", " first)
      message(FATAL_ERROR "${generator}: ${first} and ${last} must be given")
    endif()
  endforeach()
  kalder_table_lines("${INPUT}" lines ${ARG_PLACES})
  set(${lines_out} "${lines}" PARENT_SCOPE)
  if(ARG_PLACES)
    set(${ARG_PLACES} "${${ARG_PLACES}}" PARENT_SCOPE)
  endif()
endfunction()

# The fields of one line; where names the file and line for the messages.
# Stops the build on an empty line or another number of fields.
function(kalder_table_fields line where expected out)
  if(line STREQUAL "")
    message(FATAL_ERROR "${where}: empty line")
  endif()
  string(REPLACE "," ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "${where}: ${count} fields, ${expected} expected")
  endif()
  set(${out} "${fields}" PARENT_SCOPE)
endfunction()

# The fields of one line into the caller's variables that the remaining
# arguments name, in field order; the checks as kalder_table_fields.
function(kalder_table_record line where)
  list(LENGTH ARGN expected)
  kalder_table_fields("${line}" "${where}" ${expected} fields)
  foreach(_field _value IN ZIP_LISTS ARGN fields)
    set(${_field} "${_value}" PARENT_SCOPE)
  endforeach()
endfunction()

# Stops the build with "<where>: <message>" when the value does not match
# the pattern.
function(kalder_table_expect where value pattern message)
  if(NOT "${value}" MATCHES "${pattern}")
    message(FATAL_ERROR "${where}: ${message}")
  endif()
endfunction()

# Stops the build at the first value that does not match the pattern, with
# "<where>: the <what> <complaint>: <value>". The arguments after the
# complaint come in pairs: what, then its value.
function(kalder_table_check where pattern complaint)
  list(LENGTH ARGN count)
  math(EXPR last "${count} - 2")
  foreach(index RANGE 0 ${last} 2)
    math(EXPR next "${index} + 1")
    list(GET ARGN ${index} what)
    list(GET ARGN ${next} value)
    kalder_table_expect("${where}" "${value}" "${pattern}" "the ${what} ${complaint}: ${value}")
  endforeach()
endfunction()

# A key that must come once in the table: stops the build with
# "<where>: <message>" when the list variable seen_var holds it already,
# else adds it there.
function(kalder_table_once value seen_var where message)
  if("${value}" IN_LIST ${seen_var})
    message(FATAL_ERROR "${where}: ${message}")
  endif()
  list(APPEND ${seen_var} "${value}")
  set(${seen_var} "${${seen_var}}" PARENT_SCOPE)
endfunction()

# A builder's sections: when the line's section is not the current one,
# closes the current one (if any) and opens the line's, an if over the
# builder's flags that the condition names ("always", or flags joined by
# "&"; with negation true each may be negated by "!"). Appends to the
# caller's variable body_var and sets its current_var to the section.
function(kalder_table_section section condition flags negation where body_var current_var)
  if("${section}" STREQUAL "${${current_var}}")
    return()
  endif()
  set(text "${${body_var}}")
  if(NOT "${${current_var}}" STREQUAL "")
    string(APPEND text "    }\n")
  endif()
  if(condition STREQUAL "always")
    set(test "true")
  else()
    string(REPLACE "&" ";" terms "${condition}")
    foreach(term IN LISTS terms)
      set(flag "${term}")
      if(negation)
        string(REGEX REPLACE "^!" "" flag "${term}")
      endif()
      if(NOT flag IN_LIST flags)
        message(FATAL_ERROR "${where}: unknown builder flag: ${flag}")
      endif()
    endforeach()
    list(JOIN terms " && " test)
  endif()
  string(APPEND text "    // Section ${section} (${condition}).\n    if (${test}) {\n")
  set(${body_var} "${text}" PARENT_SCOPE)
  set(${current_var} "${section}" PARENT_SCOPE)
endfunction()

# Appends to the caller's variable out_var one statement a member that fills
# a record by field name, "<indent><record>.<member> = <value>;": the
# arguments after the record come in pairs, a member and its value; a value
# @n is field n of the caller's list fields.
function(kalder_table_assign out_var indent record)
  set(text "${${out_var}}")
  list(LENGTH ARGN count)
  math(EXPR last "${count} - 1")
  foreach(index RANGE 0 ${last} 2)
    math(EXPR value_index "${index} + 1")
    list(GET ARGN ${index} member)
    list(GET ARGN ${value_index} value)
    if(value MATCHES "^@([0-9]+)$")
      list(GET fields ${CMAKE_MATCH_1} value)
    endif()
    string(APPEND text "${indent}${record}.${member} = ${value};\n")
  endforeach()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# The decimal number (a fraction and an exponent allowed) as a C++ double
# literal.
function(kalder_double_literal value out)
  if(value MATCHES "[.eE]")
    set(${out} "${value}" PARENT_SCOPE)
  else()
    set(${out} "${value}.0" PARENT_SCOPE)
  endif()
endfunction()

# Writes the header of a table's id constants (the lines of ids, each an
# "inline constexpr" definition) in its include guard, after the comment
# that says what they are. The source names the data file in the file's
# first line.
function(kalder_write_id_header output source comment guard ids)
  set(out "// Generated at build time from ${source}; edit the data file.\n// ${comment}\n")
  string(APPEND out "#ifndef ${guard}\n#define ${guard}\n\n#include <cstdint>\n\n${ids}\n#endif\n")
  file(WRITE "${output}" "${out}")
endfunction()

# Writes the C++ file of a table: the rows (each line "    {...},") as the
# constant array of the row type in an unnamed namespace, after the header
# that declares the type, then the functions (C++ text, each ending in a
# line break) that hand the array out, inside the namespaces that the
# remaining arguments name, outermost first (none: at global scope). The
# source names the data file in the file's first line.
function(kalder_write_table output source header type array rows functions)
  set(opening "")
  set(closing "")
  foreach(space IN LISTS ARGN)
    string(APPEND opening "namespace ${space} {\n")
    string(PREPEND closing "} // namespace ${space}\n")
  endforeach()
  if(NOT opening STREQUAL "")
    string(APPEND opening "\n")
    string(PREPEND closing "\n")
  endif()
  set(out "// Generated at build time from ${source}; edit the data file.\n")
  string(APPEND out "#include \"${header}\"\n\n")
  string(APPEND out "${opening}")
  string(APPEND out "namespace {\n\n")
  string(APPEND out "const ${type} ${array}[] = {\n")
  string(APPEND out "${rows}")
  string(APPEND out "};\n\n")
  string(APPEND out "} // namespace\n\n")
  string(APPEND out "${functions}")
  string(APPEND out "${closing}")
  file(WRITE "${output}" "${out}")
endfunction()

# A table as kalder_write_table whose function hands out the array with its
# count.
function(kalder_write_row_table output source header type array function rows)
  set(functions "const ${type}* ${function}(std::size_t& count)\n{\n")
  string(APPEND functions "    count = sizeof ${array} / sizeof ${array}[0];\n    return ${array};\n}\n")
  kalder_write_table("${output}" "${source}" "${header}" ${type} ${array} "${rows}" "${functions}" ${ARGN})
endfunction()

# A table as kalder_write_table that ends in the terminator row (its
# initialiser, without the braces' indent and comma) and whose function
# hands out the array alone.
function(kalder_write_terminated_table output source header type array function rows terminator)
  set(functions "const ${type}* ${function}()\n{\n    return ${array};\n}\n")
  kalder_write_table("${output}" "${source}" "${header}" ${type} ${array} "${rows}    ${terminator},\n" "${functions}"
    ${ARGN})
endfunction()
