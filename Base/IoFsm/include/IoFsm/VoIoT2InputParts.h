// The input parts of an IoT2 module: each unpacks one transmit PDO into
// its items and updates them. They are bound for the own application
// module's unit index only; a part is used when any of its channels is.
//
//     VoIoT2Digin        TPDO 1, byte 0 = 0: thirty digital inputs, bits
//                        of bytes 1..4 (at least 5 bytes)
//     VoIoT2EncoderBase  TPDO 1, byte 0 = 1: two 16-bit encoder samples
//                        and, in a 7-byte PDO, the 16-bit counter
//     VoIoT2Ain          TPDO 2, six analog inputs of 10 or 12 bits (8
//                        bytes); message 0 inputs 1..6, message 1 7..12
//
// Packing is refused: a failed check that answers 0, like a PDO too short.
#ifndef IOFSM_VOIOT2INPUTPARTS_H
#define IOFSM_VOIOT2INPUTPARTS_H

#include <array>
#include <cstdint>

#include "Base/io/AinItem.h"
#include "Base/io/DiginItem.h"
#include "Base/iomodules/IoT2Layout.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoEncoderCount.h"
#include "IoFsm/VoIoModuleParts.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoIoT2Digin : public VoInputGroup<DiginItem, iot2::kDigitalInputs> {
public:
    static constexpr long kLength = iot2::kDigitalInLength;

    VoIoT2Digin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
};

class VoIoT2EncoderBase : public PDOBase {
public:
    static constexpr long kShortLength = 5;
    static constexpr long kLongLength = iot2::kEncoderLength;

    VoIoT2EncoderBase(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                      const ProcessIdent& process,
                DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    bool isUsed() const { return m_used; }
    void setStatus(bool ok);
    void onParameterChange(DbParamOrder& order);
    AinItem& encoder(int index) { return m_encoders[index]; }
    AinItem& counter() { return m_counter; }

private:
    std::array<AinItem, 2> m_encoders;
    std::array<VoEncoderCount, 2> m_counts;
    AinItem m_counter;
    bool m_used;
};

class VoIoT2Ain : public VoInputGroup<AinItem, iot2::kGroupChannels> {
public:
    static constexpr long kLength = iot2::kAnalogInLength;

    // Message 0 or 1; another number is a failed check and takes the
    // channels of message 0.
    VoIoT2Ain(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
              std::uint8_t messageNumber, DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    bool isTwelveBitFirst() const { return m_twelveBitFirst; }

private:
    std::uint8_t m_messageNumber;
    bool m_twelveBitFirst;
};

#endif
