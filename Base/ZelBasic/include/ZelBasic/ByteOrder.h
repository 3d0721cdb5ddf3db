#ifndef ZELBASIC_BYTEORDER_H
#define ZELBASIC_BYTEORDER_H

#include <cstddef>
#include <cstdint>
#include <cstring>

// Little-endian stores and loads of the values in mails, database items and
// module data. Buffers need not be aligned.
namespace zel::bytes {

inline void store16(unsigned char* buffer, std::uint16_t value)
{
    buffer[0] = static_cast<unsigned char>(value);
    buffer[1] = static_cast<unsigned char>(value >> 8);
}

inline void store32(unsigned char* buffer, std::uint32_t value)
{
    buffer[0] = static_cast<unsigned char>(value);
    buffer[1] = static_cast<unsigned char>(value >> 8);
    buffer[2] = static_cast<unsigned char>(value >> 16);
    buffer[3] = static_cast<unsigned char>(value >> 24);
}

// store32, returning the top byte written.
inline unsigned char store32TopByte(unsigned char* buffer, std::uint32_t value)
{
    store32(buffer, value);
    return buffer[3];
}

// The bits of the IEEE value, as store32 (and the double's low word first).
inline void storeFloat(unsigned char* buffer, float value)
{
    static_assert(sizeof(float) == 4, "float must be 4 bytes");
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    store32(buffer, bits);
}

inline void storeDouble(unsigned char* buffer, double value)
{
    static_assert(sizeof(double) == 8, "double must be 8 bytes");
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    store32(buffer, static_cast<std::uint32_t>(bits));
    store32(buffer + 4, static_cast<std::uint32_t>(bits >> 32));
}

inline std::uint16_t load16(const unsigned char* buffer)
{
    return static_cast<std::uint16_t>(buffer[0] | (buffer[1] << 8));
}

inline std::uint32_t load32(const unsigned char* buffer)
{
    return static_cast<std::uint32_t>(buffer[0]) | (static_cast<std::uint32_t>(buffer[1]) << 8) |
           (static_cast<std::uint32_t>(buffer[2]) << 16) | (static_cast<std::uint32_t>(buffer[3]) << 24);
}

inline float loadFloat(const unsigned char* buffer)
{
    static_assert(sizeof(float) == 4, "float must be 4 bytes");
    const std::uint32_t bits = load32(buffer);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline double loadDouble(const unsigned char* buffer)
{
    static_assert(sizeof(double) == 8, "double must be 8 bytes");
    const std::uint64_t bits = static_cast<std::uint64_t>(load32(buffer)) |
                               (static_cast<std::uint64_t>(load32(buffer + 4)) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A byte; any non-zero byte is true.
inline bool loadBool(const unsigned char* buffer) { return buffer[0] != 0; }

// Stores 0 or 1.
inline void storeBool(unsigned char* buffer, bool value) { buffer[0] = value ? 1u : 0u; }

inline void copy8(unsigned char* destination, const unsigned char* source) { std::memmove(destination, source, 8); }

// The fields of a fixed layout in either direction, so that a record lists
// its fields once for writing and reading: with store set the field goes into
// the buffer, otherwise the buffer's bytes into the field.

// As store16 of the value, and load16 converted to the field's type.
template <class Field>
void transfer16(unsigned char* buffer, Field& field, bool store)
{
    if (store) {
        store16(buffer, static_cast<std::uint16_t>(field));
    } else {
        field = static_cast<Field>(load16(buffer));
    }
}

// As store32 of the value, and load32 converted to the field's type.
template <class Field>
void transfer32(unsigned char* buffer, Field& field, bool store)
{
    if (store) {
        store32(buffer, static_cast<std::uint32_t>(field));
    } else {
        field = static_cast<Field>(load32(buffer));
    }
}

inline void transfer8(unsigned char* buffer, std::uint8_t& field, bool store)
{
    if (store) {
        buffer[0] = field;
    } else {
        field = buffer[0];
    }
}

// A flag byte, 0 or 1 in both directions: any non-zero value is 1.
inline void transferFlag(unsigned char* buffer, std::uint8_t& field, bool store)
{
    if (store) {
        buffer[0] = field != 0 ? 1u : 0u;
    } else {
        field = buffer[0] != 0 ? 1u : 0u;
    }
}

// count bytes as they are.
inline void transferBytes(unsigned char* buffer, std::uint8_t* field, std::size_t count, bool store)
{
    if (store) {
        std::memcpy(buffer, field, count);
    } else {
        std::memcpy(field, buffer, count);
    }
}

// count bytes the layout keeps free: zeroed when stored, passed over when
// loaded.
inline void transferReserved(unsigned char* buffer, std::size_t count, bool store)
{
    if (store) {
        std::memset(buffer, 0, count);
    }
}

} // namespace zel::bytes

#endif
