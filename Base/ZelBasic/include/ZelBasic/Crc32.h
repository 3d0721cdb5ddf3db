#ifndef ZELBASIC_CRC32_H
#define ZELBASIC_CRC32_H

#include <cstdint>

// Table-driven CRC-32 with reflected input and output.
//
// The polynomial is given in normal (non-reflected) notation. The running
// value starts at 0xFFFFFFFF; the final CRC is its bitwise complement
// (getCrc). With the default polynomial 0x04C11DB7 this is the standard
// CRC-32 of Ethernet, zip and PNG: the CRC of "123456789" is 0xCBF43926.
// Feeding data in several calls of update gives the same CRC as one call.
class Crc32 {
public:
    static constexpr std::uint32_t defaultPolynomial = 0x04C11DB7u;

    Crc32();
    explicit Crc32(std::uint32_t polynomial);

    // Feeds length bytes from data into the running value.
    void update(const void* data, unsigned length);

    // The running value (not complemented).
    std::uint32_t getValue() const { return m_value; }
    // The CRC of the bytes fed so far: the complement of the running value.
    std::uint32_t getCrc() const { return ~m_value; }
    std::uint32_t getPolynomial() const { return m_polynomial; }

private:
    std::uint32_t m_table[256];
    std::uint32_t m_polynomial;
    std::uint32_t m_value;
};

#endif
