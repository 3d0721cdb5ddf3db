// DecoderStatusWord: the status word of the decoder module (and the byte
// helpers the I/O module state machines use on other status words).
#ifndef BASE_DECODERSTATUSWORD_H
#define BASE_DECODERSTATUSWORD_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseAccess.h"

class DecoderStatusWord {
public:
    DecoderStatusWord() : m_word(0) {}

    // Reads -59 DBI_CENTRAL_DECT2_STATUS_PART or -60 DBI_LOCAL_DECT2_STATUS_PART.
    void update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db = DataBaseAccess());

    std::uint32_t getByte1() const { return (m_word >> 8) & 0xFFU; }
    // Byte 1 times 0.5 (a supply voltage held in half volts).
    double getByte1Half() const { return getByte1() * 0.5; }
    bool isBit0Or1Set() const { return (m_word & 3U) != 0; }

    std::uint32_t m_word;
};

#endif
