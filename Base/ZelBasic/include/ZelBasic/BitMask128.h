// BitMask128, a 128-bit flag mask of four unsigned 32-bit words,
// seen as a first and a second 64-bit half.
#ifndef ZELBASIC_BITMASK128_H
#define ZELBASIC_BITMASK128_H

#include <cstdint>

class BitMask128 {
public:
    // All bits clear.
    constexpr BitMask128() : m_words{0, 0, 0, 0} {}
    constexpr BitMask128(std::uint64_t first, std::uint64_t second)
        : m_words{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
                  static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)}
    {
    }
    // First half 0, the value in the second half.
    constexpr explicit BitMask128(std::uint64_t second) : BitMask128(0, second) {}

    std::uint64_t getFirst() const { return m_words[0] | (static_cast<std::uint64_t>(m_words[1]) << 32); }
    std::uint64_t getSecond() const { return m_words[2] | (static_cast<std::uint64_t>(m_words[3]) << 32); }

    BitMask128 operator&(const BitMask128& other) const
    {
        BitMask128 result;
        for (int i = 0; i < 4; ++i) {
            result.m_words[i] = m_words[i] & other.m_words[i];
        }
        return result;
    }
    BitMask128 operator|(const BitMask128& other) const
    {
        BitMask128 result;
        for (int i = 0; i < 4; ++i) {
            result.m_words[i] = m_words[i] | other.m_words[i];
        }
        return result;
    }
    bool operator==(const BitMask128& other) const
    {
        return m_words[0] == other.m_words[0] && m_words[1] == other.m_words[1] &&
               m_words[2] == other.m_words[2] && m_words[3] == other.m_words[3];
    }
    bool operator!=(const BitMask128& other) const { return !(*this == other); }
    bool isZero() const { return (m_words[0] | m_words[1] | m_words[2] | m_words[3]) == 0; }
    // True when every bit of the value is set in the second half.
    bool hasSecondBits(std::uint64_t value) const { return (getSecond() & value) == value; }

    std::uint32_t getWord(int i) const { return (i >= 0 && i < 4) ? m_words[i] : 0; }

    // The process-wide constants: all 128 bits set, no bit set.
    static const BitMask128 ALL;
    static const BitMask128 NONE;

private:
    std::uint32_t m_words[4];
};

inline const BitMask128 BitMask128::ALL(~static_cast<std::uint64_t>(0), ~static_cast<std::uint64_t>(0));
inline const BitMask128 BitMask128::NONE;

#endif
