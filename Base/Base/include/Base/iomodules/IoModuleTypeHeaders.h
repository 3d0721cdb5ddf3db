// Includes one header of each I/O module type of the list
// (KALDER_IO_MODULE_TYPES), in the list's order: the header the including
// reader names by the macro KALDER_IO_MODULE_HEADER(Name), a path among
// the type's own files. A reader that must handle every type takes what
// each type defines in that header, so that a type without it does not
// compile ("<path>: No such file or directory" names the missing file):
//
//     #define KALDER_IO_MODULE_HEADER(Name) IoFsm/creators/Name.h
//     #include "Base/iomodules/IoModuleTypeHeaders.h"
//     #undef KALDER_IO_MODULE_HEADER
//
// Path segments must not be macro names. Included once per reader (no
// guard around the includes); for at most 16 types. Without the macro it
// includes nothing.
#ifndef BASE_IOMODULES_IOMODULETYPEHEADERS_H
#define BASE_IOMODULES_IOMODULETYPEHEADERS_H

#include "Base/iomodules/IoModuleCodes.h"

#define KALDER_IO_MODULE_STRING(text) #text
#define KALDER_IO_MODULE_PATH(path) KALDER_IO_MODULE_STRING(path)
#define KALDER_IO_MODULE_NAME(Name, constant, code, centralPlace) Name,
#define KALDER_IO_MODULE_ONE(Name, constant, code, centralPlace) +1
// The number of types, for #if.
#define KALDER_IO_MODULE_TYPE_COUNT (0 KALDER_IO_MODULE_TYPES(KALDER_IO_MODULE_ONE))
// The name of the type at place n of the list (from 0).
#define KALDER_IO_MODULE_NAME_AT(n, ...) KALDER_IO_MODULE_NAME_AT_##n(__VA_ARGS__)
#define KALDER_IO_MODULE_NAME_AT_0(a0, ...) a0
#define KALDER_IO_MODULE_NAME_AT_1(a0, a1, ...) a1
#define KALDER_IO_MODULE_NAME_AT_2(a0, a1, a2, ...) a2
#define KALDER_IO_MODULE_NAME_AT_3(a0, a1, a2, a3, ...) a3
#define KALDER_IO_MODULE_NAME_AT_4(a0, a1, a2, a3, a4, ...) a4
#define KALDER_IO_MODULE_NAME_AT_5(a0, a1, a2, a3, a4, a5, ...) a5
#define KALDER_IO_MODULE_NAME_AT_6(a0, a1, a2, a3, a4, a5, a6, ...) a6
#define KALDER_IO_MODULE_NAME_AT_7(a0, a1, a2, a3, a4, a5, a6, a7, ...) a7
#define KALDER_IO_MODULE_NAME_AT_8(a0, a1, a2, a3, a4, a5, a6, a7, a8, ...) a8
#define KALDER_IO_MODULE_NAME_AT_9(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, ...) a9
#define KALDER_IO_MODULE_NAME_AT_10(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, ...) a10
#define KALDER_IO_MODULE_NAME_AT_11(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, ...) a11
#define KALDER_IO_MODULE_NAME_AT_12(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, ...) a12
#define KALDER_IO_MODULE_NAME_AT_13(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, ...) a13
#define KALDER_IO_MODULE_NAME_AT_14(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, ...) a14
#define KALDER_IO_MODULE_NAME_AT_15(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, ...) a15
// The reader's header of the type at place n, as a string.
#define KALDER_IO_MODULE_HEADER_AT(n)                                                                                  \
    KALDER_IO_MODULE_PATH(                                                                                             \
        KALDER_IO_MODULE_HEADER(KALDER_IO_MODULE_NAME_AT(n, KALDER_IO_MODULE_TYPES(KALDER_IO_MODULE_NAME))))

#endif

#ifdef KALDER_IO_MODULE_HEADER
#if KALDER_IO_MODULE_TYPE_COUNT > 16
#error "IoModuleTypeHeaders.h includes the headers of 16 I/O module types: give it a line for each further type"
#endif
// clang-format off
#if KALDER_IO_MODULE_TYPE_COUNT > 0
#include KALDER_IO_MODULE_HEADER_AT(0)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 1
#include KALDER_IO_MODULE_HEADER_AT(1)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 2
#include KALDER_IO_MODULE_HEADER_AT(2)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 3
#include KALDER_IO_MODULE_HEADER_AT(3)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 4
#include KALDER_IO_MODULE_HEADER_AT(4)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 5
#include KALDER_IO_MODULE_HEADER_AT(5)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 6
#include KALDER_IO_MODULE_HEADER_AT(6)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 7
#include KALDER_IO_MODULE_HEADER_AT(7)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 8
#include KALDER_IO_MODULE_HEADER_AT(8)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 9
#include KALDER_IO_MODULE_HEADER_AT(9)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 10
#include KALDER_IO_MODULE_HEADER_AT(10)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 11
#include KALDER_IO_MODULE_HEADER_AT(11)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 12
#include KALDER_IO_MODULE_HEADER_AT(12)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 13
#include KALDER_IO_MODULE_HEADER_AT(13)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 14
#include KALDER_IO_MODULE_HEADER_AT(14)
#endif
#if KALDER_IO_MODULE_TYPE_COUNT > 15
#include KALDER_IO_MODULE_HEADER_AT(15)
#endif
// clang-format on
#endif
