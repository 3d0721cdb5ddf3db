// Checksum lines that seal configuration and database text files against
// hand edits. A sealed file ends with one line
//
//     form A  ";CHECKSUM      =     <hex>"   the database process's image files
//     form B  "CHECKSUM                 <hex>" configuration files
//
// holding the complement of a CRC-32 (class Crc32: reflected, register
// starting at all ones) over every line before it. The lines are fed with
// carriage return and line feed line ends whatever the file holds, so a file
// keeps its checksum when its line ends change between CR LF and LF. Lines
// after the checksum line are not covered.
//
// Each form has two generator polynomials: files are sealed with the first
// and accepted with either. Tools that seal files must use the same values.
#ifndef HW_CHECKSUMLINE_H
#define HW_CHECKSUMLINE_H

#include <cstdint>

constexpr std::uint32_t CHECKSUM_A_FIRST_POLYNOMIAL = 0x1EDC6F41u;
constexpr std::uint32_t CHECKSUM_A_SECOND_POLYNOMIAL = 0x741B8CD7u;
constexpr std::uint32_t CHECKSUM_B_FIRST_POLYNOMIAL = 0x04C11DB7u;
constexpr std::uint32_t CHECKSUM_B_SECOND_POLYNOMIAL = 0x814141ABu;

// True when the file carries a checksum line (first token "CHECKSUM", second
// a hexadecimal number) that matches the lines before it under one of the
// form's polynomials. False for a missing file, a missing or malformed
// checksum line and a wrong checksum.
bool verifyChecksumA(const char* fileName);
bool verifyChecksumB(const char* fileName);

// Appends the form's checksum line (CR LF terminated) to the file, sealed
// with its first polynomial. A last line without a line end is ended first,
// so that the checksum line stands on a line of its own. False when the file
// cannot be read or appended to.
bool appendChecksumA(const char* fileName);
bool appendChecksumB(const char* fileName);

#endif
