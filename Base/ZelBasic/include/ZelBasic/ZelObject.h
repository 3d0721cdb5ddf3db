// ZelObject, the root object class with its serialization
// contract, and the static functions that serialize scalar values to byte
// buffers and ZelText streams.
//
// Serialized scalar layout: little-endian, no padding, no type tags: long and
// unsigned long 4 bytes (std::int32_t / std::uint32_t), short and unsigned
// short 2, 16-bit character 2, double 8, float 4, bool 1 (0 or 1; any
// non-zero byte reads as true), char and unsigned char 1.
//
// Buffer form (value*, buffer, size, toBuffer): toBuffer copies the value into
// the buffer, otherwise the buffer into the value; a too-small buffer is a
// failed check and returns 0. Stream form (value*, stream, store): store
// writes with the stream's write (data, element size, count 1); load reads
// with its read and returns 0, leaving the value unchanged, when the read
// fails. Each returns the number of bytes used.
#ifndef ZELBASIC_ZELOBJECT_H
#define ZELBASIC_ZELOBJECT_H

#include <cstdint>
#include <type_traits>

class ZelText;

class ZelObject {
public:
    virtual ~ZelObject();
    // Default: a failed check (source file ZelObject), returns 0.
    virtual long serialize(ZelText& stream, bool store);
    virtual long serialize(unsigned char* buffer, long size, bool toBuffer) = 0;

    // Buffer forms.
    static long serialize(std::int32_t* value, unsigned char* buffer, long size, bool toBuffer);
    static long serialize(std::uint32_t* value, unsigned char* buffer, long size, bool toBuffer);
    static long serialize(std::int16_t* value, unsigned char* buffer, long size, bool toBuffer);
    static long serialize(std::uint16_t* value, unsigned char* buffer, long size, bool toBuffer);
    static long serialize(char16_t* value, unsigned char* buffer, long size, bool toBuffer);
    static long serialize(double* value, unsigned char* buffer, long size, bool toBuffer);
    static long serialize(bool* value, unsigned char* buffer, long size, bool toBuffer);
    static long serialize(char* value, unsigned char* buffer, long size, bool toBuffer);
    static long serialize(unsigned char* value, unsigned char* buffer, long size, bool toBuffer);
    // Any other 4-byte integer or enumeration, through unsigned long.
    template <class T,
              typename std::enable_if<(std::is_enum<T>::value || std::is_integral<T>::value) &&
                                          sizeof(T) == 4 && !std::is_same<T, std::int32_t>::value &&
                                          !std::is_same<T, std::uint32_t>::value,
                                      int>::type = 0>
    static long serialize(T* value, unsigned char* buffer, long size, bool toBuffer)
    {
        std::uint32_t v = toBuffer ? static_cast<std::uint32_t>(*value) : 0u;
        long n = serialize(&v, buffer, size, toBuffer);
        if (n > 0 && !toBuffer) {
            *value = static_cast<T>(v);
        }
        return n;
    }
    // A double stored as a 4-byte float.
    static long serializeAsFloat(double* value, unsigned char* buffer, long size, bool toBuffer);
    // NUL-terminated text of at most size bytes. Storing (text -> buffer): a
    // null text writes one NUL (1); a shorter text is copied with its NUL
    // (length + 1); a longer one is cut: size bytes, the last one NUL (size).
    // Loading (buffer -> text, text has room for size bytes): the same rule.
    // size below 1 is a failed check (0).
    static long serializeText(char* text, unsigned char* buffer, long size, bool toBuffer);

    // Stream forms.
    static long serialize(std::int32_t* value, ZelText& stream, bool store);
    static long serialize(std::uint32_t* value, ZelText& stream, bool store);
    static long serialize(std::int16_t* value, ZelText& stream, bool store);
    static long serialize(std::uint16_t* value, ZelText& stream, bool store);
    static long serialize(double* value, ZelText& stream, bool store);
    static long serializeAsFloat(double* value, ZelText& stream, bool store);
    static long serialize(bool* value, ZelText& stream, bool store);
    static long serialize(char* value, ZelText& stream, bool store);
};

#endif
