// Bit fields of the I/O modules' frame payloads and initialisation records:
// bit n is bit (n mod 8) of byte (n div 8), a field's least significant bit
// first. putBitField adds the value's bits to those already set.
#ifndef BASE_IOMODULES_FRAMEBITS_H
#define BASE_IOMODULES_FRAMEBITS_H

#include <cstdint>

// The modules' periods travel as one byte each, in units of 10 ms.
constexpr std::int32_t kFramePeriodUnitMs = 10;

// A period in milliseconds as its byte.
inline std::uint8_t periodByte(std::int32_t ms)
{
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(ms) / kFramePeriodUnitMs) & 0xFFU);
}

// The low byte of a record value.
inline std::uint8_t lowByte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

// The value of count bytes (at most 4) from data on, the low byte first.
inline std::uint32_t littleEndianValue(const std::uint8_t* data, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    }
    return value;
}

// Where a module's periods message and modes message set the transmission
// of one kind of input frame: the period byte and the two-bit mode field
// (byte, shift).
struct InputTiming {
    int periodByte;
    int modeByte;
    int modeShift;
};

// The decoders' analog enables message: the enable of analog channel k
// (counted over all the groups) in frame bit kFirstAnalogEnableBit + k.
constexpr int kFirstAnalogEnableBit = 8;

inline void putBitField(std::uint8_t* data, int position, int width, std::uint32_t value)
{
    for (int bit = 0; bit < width; ++bit) {
        if (((value >> bit) & 1u) != 0) {
            const int at = position + bit;
            data[at / 8] = static_cast<std::uint8_t>(data[at / 8] | (1u << (at % 8)));
        }
    }
}

// The two-bit mode of a kind of input frame in a modes message, and adding
// a mode's low two bits to those already set.
inline std::int32_t inputMode(const std::uint8_t* data, const InputTiming& timing)
{
    return (data[timing.modeByte] >> timing.modeShift) & 3;
}

inline void putInputMode(std::uint8_t* data, const InputTiming& timing, std::int32_t mode)
{
    putBitField(data, 8 * timing.modeByte + timing.modeShift, 2, static_cast<std::uint32_t>(mode) & 3U);
}

inline std::int32_t bitField(const std::uint8_t* data, int position, int width)
{
    std::int32_t value = 0;
    for (int bit = 0; bit < width; ++bit) {
        const int at = position + bit;
        value |= ((data[at / 8] >> (at % 8)) & 1) << bit;
    }
    return value;
}

// The bits of a record value that a field of the mask's width holds.
inline std::uint32_t fieldBits(std::int32_t value, std::uint32_t mask)
{
    return static_cast<std::uint32_t>(value) & mask;
}

// Values side by side in fields of width bits from position on: value k in
// the field at position + width * k, with the low width bits of the value.
inline void putBitFields(std::uint8_t* data, int position, int width, const std::int32_t* values, int count)
{
    for (int k = 0; k < count; ++k) {
        putBitField(data, position + width * k, width, static_cast<std::uint32_t>(values[k]));
    }
}

inline void bitFields(const std::uint8_t* data, int position, int width, std::int32_t* values, int count)
{
    for (int k = 0; k < count; ++k) {
        values[k] = bitField(data, position + width * k, width);
    }
}

inline bool frameBit(const std::uint8_t* data, int position)
{
    return ((data[position / 8] >> (position % 8)) & 1U) != 0;
}

inline void setFrameBit(std::uint8_t* data, int position)
{
    data[position / 8] = static_cast<std::uint8_t>(data[position / 8] | (1U << (position % 8)));
}

// A 10-bit value (the low 10 bits of the value) with its low byte in byte
// at and bits 8-9 in the field at highBit.
inline void putTenBitValue(std::uint8_t* data, int at, int highBit, std::int32_t value)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(value) & 0x3FFU;
    data[at] = static_cast<std::uint8_t>(bits & 0xFFU);
    putBitField(data, highBit, 2, bits >> 8);
}

inline std::int32_t tenBitValue(const std::uint8_t* data, int at, int highBit)
{
    return data[at] | (bitField(data, highBit, 2) << 8);
}

// Six 10-bit values split over eight bytes: the low bytes in bytes 0..5,
// bits 8-9 of value k in byte 6 + k / 4 at bit 2 (k mod 4).
constexpr int kSplitTenBitValues = 6;

inline void putSplitTenBitValues(const std::int32_t (&values)[kSplitTenBitValues], std::uint8_t* data)
{
    data[6] = data[7] = 0;
    for (int k = 0; k < kSplitTenBitValues; ++k) {
        putTenBitValue(data, k, 8 * 6 + 2 * k, values[k]);
    }
}

inline std::int32_t splitTenBitValue(const std::uint8_t* data, int k)
{
    return tenBitValue(data, k, 8 * 6 + 2 * k);
}

#endif
