// printf-style formatting with a 16-bit format text into a 16-bit buffer.
//
// Conversions as in printf (flags "-+ #0", width and precision, also as *,
// length modifiers hh h l ll j z t L) with these text conversions:
//   %s, %ls  a 16-bit NUL-terminated text (const char16_t*)
//   %hs      an 8-bit text (const char*), decoded as UTF-8
//   %c, %lc  a 16-bit character (passed as int)
//   %hc      an 8-bit character
// Width and precision of text conversions count 16-bit characters. %n is
// not supported and makes the formatting fail.
#ifndef ZELBASIC_SRC_UTF16FORMAT_H
#define ZELBASIC_SRC_UTF16FORMAT_H

#include <cstdarg>

namespace zel::text {

// Writes at most capacity - 1 characters and a terminating 0 into out.
// Returns the number of characters written, or -1 when the result does not
// fit or the format is malformed (out then holds a partial text).
long formatUtf16(char16_t* out, long capacity, const char16_t* format, va_list args);

} // namespace zel::text

#endif
