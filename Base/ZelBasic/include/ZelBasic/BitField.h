#ifndef ZELBASIC_BITFIELD_H
#define ZELBASIC_BITFIELD_H

#include <cstdint>

// Bit-field access to the packed process data of the I/O modules. Bit 0 is
// the lowest bit of byte 0, bit 8 the lowest of byte 1, and so on. Field
// index i of width w covers the bits i x w .. i x w + w - 1, the first of
// them the value's lowest bit.
namespace zel::bytes {

// The value of field index of width bits (1 to 32). A width outside that
// range is a failed check and reads 0.
std::uint32_t readField(const unsigned char* data, std::uint32_t index, std::uint32_t width);

// Sets or clears the bits of field index from the lowest width bits of
// value; all other bits stay. A width outside 1 to 32 is a failed check and
// writes nothing.
void writeField(std::uint32_t value, unsigned char* data, std::uint32_t index, std::uint32_t width);

// byte |= (value AND mask) << shift for a shift of 1 to 7, unshifted
// otherwise. No bit is cleared.
void orIntoByte(unsigned char& byte, unsigned char value, int shift, unsigned char mask);

// The field of a byte as a signed value: v = (byte >> shift for a shift of 1
// to 7, else byte) AND mask; when v has the highest bit of the mask set, the
// bits outside the mask are set as well (sign extension).
std::int8_t signedFieldOfByte(unsigned char byte, int shift, unsigned char mask);

} // namespace zel::bytes

#endif
