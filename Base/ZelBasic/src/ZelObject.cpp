// ZelObject and the scalar serialization functions.
#include "ZelBasic/ZelObject.h"

#include <cstring>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"

namespace {

// Little-endian byte transfer of an unsigned integer of N bytes.
template <class U>
void putLE(U value, unsigned char* buffer)
{
    // Shifting instead of copying memory makes the result independent of the host's byte order:
    // 0x01020304 becomes 04 03 02 01.
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        buffer[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

template <class U>
U getLE(const unsigned char* buffer)
{
    U value = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        // The byte is widened to U before the shift, since shifting a plain int by up to 56 bits
        // would be undefined for 8-byte types. The outer cast narrows the result again, because
        // 16-bit operands are promoted to int.
        value = static_cast<U>(value | (static_cast<U>(buffer[i]) << (8 * i)));
    }
    return value;
}

// Buffer form over the unsigned image U of a value type V of the same size.
template <class U, class V>
long bufferForm(V* value, unsigned char* buffer, long size, bool toBuffer, int line)
{
    static_assert(sizeof(U) == sizeof(V), "size mismatch");
    // Everything is checked before the first byte moves, so a failed call returns 0 and changes
    // neither side. The line comes from the caller, so the report tells the overloads apart.
    if (size < static_cast<long>(sizeof(U)) || buffer == nullptr || value == nullptr) {
        DebugInfo::reportAssert(__FILE__, line);
        return 0;
    }
    if (toBuffer) {
        U image;
        // memcpy takes over the bit pattern, which works for signed and floating types alike
        // without breaking the aliasing rules.
        std::memcpy(&image, value, sizeof(U));
        putLE<U>(image, buffer);
    } else {
        U image = getLE<U>(buffer);
        std::memcpy(value, &image, sizeof(U));
    }
    return static_cast<long>(sizeof(U));
}

// Sends the same little-endian image through a stream by way of a local byte array. The result is
// the byte size, or 0 when the stream moved a different number of bytes.
template <class U, class V>
long streamForm(V* value, ZelText& stream, bool store)
{
    static_assert(sizeof(U) == sizeof(V), "size mismatch");
    unsigned char bytes[sizeof(U)];
    if (store) {
        U image;
        std::memcpy(&image, value, sizeof(U));
        putLE<U>(image, bytes);
        std::int32_t n = stream.write(bytes, static_cast<std::int32_t>(sizeof(U)), 1);
        return n == static_cast<std::int32_t>(sizeof(U)) ? static_cast<long>(sizeof(U)) : 0;
    }
    std::int32_t n = stream.read(bytes, static_cast<std::int32_t>(sizeof(U)), 1);
    if (n != static_cast<std::int32_t>(sizeof(U))) {
        // The value is assigned only after all its bytes have arrived, so a short read leaves it
        // as it was.
        return 0;
    }
    U image = getLE<U>(bytes);
    std::memcpy(value, &image, sizeof(U));
    return static_cast<long>(sizeof(U));
}

} // namespace

ZelObject::~ZelObject() = default;

// Moves nothing and reports the call. A class with a stream form brings its own function of this
// signature, as ZelString does.
long ZelObject::serialize(ZelText& /*stream*/, bool /*store*/)
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return 0;
}

// The sign survives the unsigned image because only bits are copied: -2 is stored as FE FF FF FF
// and reads back as -2.
long ZelObject::serialize(std::int32_t* value, unsigned char* buffer, long size, bool toBuffer)
{
    return bufferForm<std::uint32_t>(value, buffer, size, toBuffer, __LINE__);
}

long ZelObject::serialize(std::uint32_t* value, unsigned char* buffer, long size, bool toBuffer)
{
    return bufferForm<std::uint32_t>(value, buffer, size, toBuffer, __LINE__);
}

long ZelObject::serialize(std::int16_t* value, unsigned char* buffer, long size, bool toBuffer)
{
    return bufferForm<std::uint16_t>(value, buffer, size, toBuffer, __LINE__);
}

long ZelObject::serialize(std::uint16_t* value, unsigned char* buffer, long size, bool toBuffer)
{
    return bufferForm<std::uint16_t>(value, buffer, size, toBuffer, __LINE__);
}

long ZelObject::serialize(char16_t* value, unsigned char* buffer, long size, bool toBuffer)
{
    return bufferForm<std::uint16_t>(value, buffer, size, toBuffer, __LINE__);
}

// Takes 8 bytes and keeps the exact bits: 1.0 is stored as six zero bytes followed by F0 3F.
long ZelObject::serialize(double* value, unsigned char* buffer, long size, bool toBuffer)
{
    return bufferForm<std::uint64_t>(value, buffer, size, toBuffer, __LINE__);
}

// Stores a double in 4 bytes at float precision, so the round trip is not exact: 0.1 comes back as
// about 0.100000001. On a failed read the value stays as it was.
long ZelObject::serializeAsFloat(double* value, unsigned char* buffer, long size, bool toBuffer)
{
    float f = (toBuffer && value != nullptr) ? static_cast<float>(*value) : 0.0f;
    long n = bufferForm<std::uint32_t>(&f, buffer, size, toBuffer, __LINE__);
    if (n > 0 && !toBuffer) {
        *value = static_cast<double>(f);
    }
    return n;
}

// The byte is converted by hand: other nonzero bytes than 1 also read as true, while copying such
// a byte's bits into a bool would be undefined.
long ZelObject::serialize(bool* value, unsigned char* buffer, long size, bool toBuffer)
{
    if (size < 1 || buffer == nullptr || value == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    if (toBuffer) {
        buffer[0] = *value ? 1 : 0;
    } else {
        *value = buffer[0] != 0;
    }
    return 1;
}

long ZelObject::serialize(char* value, unsigned char* buffer, long size, bool toBuffer)
{
    return bufferForm<std::uint8_t>(value, buffer, size, toBuffer, __LINE__);
}

long ZelObject::serialize(unsigned char* value, unsigned char* buffer, long size, bool toBuffer)
{
    return bufferForm<std::uint8_t>(value, buffer, size, toBuffer, __LINE__);
}

// Copies a zero-terminated text in either direction and returns the bytes used, terminator
// included. The size limits both sides, so when reading, the text array must have room for as many
// as size bytes. A null text is stored as an empty one.
long ZelObject::serializeText(char* text, unsigned char* buffer, long size, bool toBuffer)
{
    if (size < 1 || buffer == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    const char* from = toBuffer ? text : reinterpret_cast<const char*>(buffer);
    char* to = toBuffer ? reinterpret_cast<char*>(buffer) : text;
    if (to == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    if (from == nullptr) {
        to[0] = '\0';
        return 1;
    }
    // Length within size bytes (no read beyond size for a buffer text).
    long length = 0;
    while (length < size && from[length] != '\0') {
        ++length;
    }
    // The terminator lies within the limit, so the extra byte copied is the terminator itself.
    if (length < size) {
        std::memcpy(to, from, static_cast<std::size_t>(length) + 1);
        return length + 1;
    }
    // Without a terminator within the limit the last byte is given up for one: "abcdef" with size
    // 4 becomes "abc" and returns 4.
    std::memcpy(to, from, static_cast<std::size_t>(size));
    to[size - 1] = '\0';
    return size;
}

long ZelObject::serialize(std::int32_t* value, ZelText& stream, bool store)
{
    return streamForm<std::uint32_t>(value, stream, store);
}

long ZelObject::serialize(std::uint32_t* value, ZelText& stream, bool store)
{
    return streamForm<std::uint32_t>(value, stream, store);
}

long ZelObject::serialize(std::int16_t* value, ZelText& stream, bool store)
{
    return streamForm<std::uint16_t>(value, stream, store);
}

long ZelObject::serialize(std::uint16_t* value, ZelText& stream, bool store)
{
    return streamForm<std::uint16_t>(value, stream, store);
}

long ZelObject::serialize(double* value, ZelText& stream, bool store)
{
    return streamForm<std::uint64_t>(value, stream, store);
}

// Uses the same 4-byte float image as the buffer form, so both forms have the same loss of
// precision.
long ZelObject::serializeAsFloat(double* value, ZelText& stream, bool store)
{
    float f = store ? static_cast<float>(*value) : 0.0f;
    long n = streamForm<std::uint32_t>(&f, stream, store);
    if (n > 0 && !store) {
        *value = static_cast<double>(f);
    }
    return n;
}

// Goes through a local byte, which keeps the stored form at one byte whatever the size of a bool
// is, and leaves the value alone when the read fails.
long ZelObject::serialize(bool* value, ZelText& stream, bool store)
{
    unsigned char byte = (store && *value) ? 1 : 0;
    long n = streamForm<std::uint8_t>(&byte, stream, store);
    if (n > 0 && !store) {
        *value = byte != 0;
    }
    return n;
}

long ZelObject::serialize(char* value, ZelText& stream, bool store)
{
    return streamForm<std::uint8_t>(value, stream, store);
}
