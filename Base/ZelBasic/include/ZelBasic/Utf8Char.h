#ifndef ZELBASIC_UTF8CHAR_H
#define ZELBASIC_UTF8CHAR_H

#include <cstdint>

// UTF-8 coding of single 16-bit code units for the 16-bit strings (no
// surrogate handling: a code unit of 0x800 and above takes three bytes).
namespace zel::bytes {

// The length of the sequence that lead starts: 0xxxxxxx 1, 110xxxxx 2,
// 1110xxxx 3, 11110xxx 4, 111110xx 5, 1111110x 6; a continuation byte
// (10xxxxxx), 0xFE and 0xFF give 0.
std::int32_t utf8LengthFromLead(unsigned char lead);

// The encoded length of code: below 0x80 1, below 0x800 2, else 3.
std::int32_t utf8EncodedLength(char16_t code);

// Decodes the character at bytes[0 .. available). A lead byte of a length
// other than 1 to 3, or a sequence longer than available, decodes to 0.
// Continuation bytes are taken as they are (their low six bits).
char16_t utf8DecodeChar(const unsigned char* bytes, std::int32_t available);

// Encodes code into out and returns the number of bytes (1 to 3), or 0 when
// they do not fit into size bytes.
std::int32_t utf8EncodeChar(char16_t code, unsigned char* out, std::int32_t size);

} // namespace zel::bytes

#endif
