// The IoT2 configuration messages of the transmission, synchronisation and
// counter settings, sent before the module's first cycle as receive PDO 4
// (function code 10) with the message number in byte 0. Each works out its
// content at construction from the I/O table and packs it on sending;
// unpacking, and packing into less room than the message needs, are failed
// checks ("VoIoT2Init") that answer 0.
//
//     VoIoT2InitSend  03 s2 s1 s3 s5 s4 (t1<<4 | t2<<2 | t3 | flag<<7)
//                     defaults 03 32 32 32 64 64 2A
//     VoIoT2InitSync  06 y1 .. y7, defaults 06 00 01 00 01 00 01 00
//     VoIoT2InitIo1   00, analog inputs used, the pin nibbles of the two
//                     low-side pairs and five DIO pairs, the DIO option flags
//     VoIoT2InitDIOP  01 or 02, the pin nibbles of four PWM channels, the
//                     group's kind and RegRef bits, group value and byte,
//                     the channels' option flags; defaults 01 00 00 00 03 0A 00
//     VoIoT2InitAin   04 or 05, the mode-2 bits of three analog pairs, then
//                     the parameters of their six channels
//     VoIoT2InitIo4   08 mode: 0 counter, 1 frequency input on channel 106,
//                     2 neither
#ifndef IOFSM_VOIOT2INITMESSAGES_H
#define IOFSM_VOIOT2INITMESSAGES_H

#include <cstdint>
#include <vector>

#include "IoFsm/PDOBase.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoIoT2InitSend : public PDOBase {
public:
    static constexpr long kLength = 7;

    VoIoT2InitSend(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::int32_t m_send[5];
    std::int32_t m_settings[3];
    bool m_flag;
};

class VoIoT2InitSync : public PDOBase {
public:
    static constexpr long kLength = 8;

    VoIoT2InitSync(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::int32_t m_sync[7];
};

class VoIoT2InitIo4 : public PDOBase {
public:
    static constexpr long kLength = 2;

    // The first of the unit indexes whose view has a counter or frequency
    // signal decides. A net other than 0 and 1 is a failed check; the mode
    // stays 2.
    VoIoT2InitIo4(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                  const std::vector<std::int32_t>& unitIndexes);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::uint8_t getCounterMode() const { return m_counterMode; }

private:
    std::uint8_t m_counterMode;
};

class VoIoT2InitIo1 : public PDOBase {
public:
    static constexpr long kLength = 8;

    // Low-side pins: 1 sensor input, 2 sinking output, 3 encoder (both pins
    // of the pair); DIO pins: 1 digital input, 2 digital output.
    VoIoT2InitIo1(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                  const std::vector<std::int32_t>& unitIndexes);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    void evaluate(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, std::int32_t unit);

    bool m_analogUsed[6][2];
    std::int32_t m_lowSideA[2];
    std::int32_t m_lowSideB[2];
    std::int32_t m_dioA[5];
    std::int32_t m_dioB[5];
    bool m_outputA[5];
    bool m_outputB[5];
    bool m_option65A[5];
    bool m_option65B[5];
};

class VoIoT2InitDIOP : public PDOBase {
public:
    static constexpr long kLength = 7;

    // Message 1 covers PWM channels 1-4, message 2 channels 5-8. Pin modes:
    // 1 digital input, 2 digital output, 3 PWM, 4 RegRef PWM (both pins).
    VoIoT2InitDIOP(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                   const std::vector<std::int32_t>& unitIndexes, std::uint8_t messageNumber);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    // Notes the PWM kind (0 PWM, 1 true PWM) of a signal; a kind other than
    // the group's first is a failed check and clears the mode.
    void noteKind(std::int32_t kind, std::int32_t& mode);
    void evaluate(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, std::int32_t unit);

    std::uint8_t m_messageNumber;
    std::int32_t m_firstChannel;
    std::int32_t m_pinA[4];
    std::int32_t m_pinB[4];
    bool m_option[4];
    std::int32_t m_firstKind;
    std::int32_t m_kind;
    std::int32_t m_groupValue;
    std::uint8_t m_groupByte;
};

class VoIoT2InitAin : public PDOBase {
public:
    static constexpr long kLength = 8;

    // Message 4 covers analog pairs 1-3, message 5 pairs 4-6; another
    // number is a failed check and covers pairs 1-3. Per channel the first
    // unit index that gives a mode-2 flag or a parameter decides it.
    VoIoT2InitAin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                  const std::vector<std::int32_t>& unitIndexes, std::uint8_t messageNumber);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::uint8_t m_messageNumber;
    bool m_mode2[6];
    std::int32_t m_parameters[6];
};

#endif
