// The PDO parts of a decoder T2, one payload each (little-endian):
//
//     VoDecT2Ain     TPDO 1 types 0, 1: five 10-bit analog inputs of one
//                    group (channels 44 and 49 on), low bytes 1..5, high
//                    bits in byte 6 (inputs 0..3) and byte 7 (input 4); 8 bytes
//     VoDecT2Digin   TPDO 1 type 2: 17 digital inputs (channels 54..65 and
//                    the key inputs 92..96), bytes 1..3; 4 bytes
//     VoDecT2DOut    RPDO 1 type 0: 31 digital outputs (channels 67..91,
//                    97..101, 66), bytes 1..4; 5 bytes
//     VoDecT2PWMOut  RPDO 1 type 1: the PWM or frequency outputs on
//                    channels 90, 91 and 66, 16 bits each; 7 bytes
//     VoDecT2Status  TPDO 4: the status word (bytes 0..3) into its item
//                    (VoDecStatus.h)
//
// The counter and encoder groups (VoDecT2_Encoder, VoDecT2CounterInBase)
// are encoder parts (VoDecEncoderBase.h). Inputs and outputs are bound as
// every decoder's (VoDecItemGroups.h).
#ifndef IOFSM_VODECT2PARTS_H
#define IOFSM_VODECT2PARTS_H

#include <array>
#include <cstdint>

#include "Base/io/AoutItem.h"
#include "Base/iomodules/DecT2Layout.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoDecAinGroup.h"
#include "IoFsm/VoDecEncoderBase.h"
#include "IoFsm/VoDecItemGroups.h"
#include "IoFsm/VoDecStatus.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoDecT2Ain : public VoDecAinFrame<dect2::AnalogIn, dect2::putAnalogIn, dect2::analogInOf> {
public:
    static constexpr int kInputs = dect2::kGroupInputs;
    static constexpr long kLength = dect2::kAnalogInLength;

    VoDecT2Ain(std::int32_t net, std::int32_t moduleNumber, std::int32_t firstChannel, std::uint8_t group,
               zel::io::IIoTable& table, const ProcessIdent& process, DataBaseAccess database);
    ~VoDecT2Ain() override;
};

class VoDecT2Digin : public VoDecDiginGroup<dect2::kDigitalInputs> {
public:
    static constexpr long kLength = 4;

    VoDecT2Digin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                 DataBaseAccess database);
    ~VoDecT2Digin() override;
};

class VoDecT2DOut : public VoDecDoutGroup<dect2::kDigitalOutputs> {
public:
    static constexpr long kLength = 5;

    VoDecT2DOut(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                const ProcessIdent& process, DataBaseAccess database);
    ~VoDecT2DOut() override;
};

class VoDecT2PWMOut : public PDOBase {
public:
    static constexpr int kOutputs = dect2::kAnalogOutputs;
    static constexpr long kLength = 7;
    static constexpr std::int32_t kUnbound = 0;
    static constexpr std::int32_t kFrequency = 9;
    static constexpr std::int32_t kPwm = 10;

    VoDecT2PWMOut(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                  const ProcessIdent& process, DataBaseAccess database);
    ~VoDecT2PWMOut() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    void update();
    void setFeedback(bool written);
    void setSupervision(bool on);
    bool hasItems() const { return m_hasItems; }
    std::int32_t getKind(int output) const { return m_kind[output]; }

private:
    bool m_hasItems;
    std::array<std::int32_t, 2> m_kind;
    std::array<AoutItem, kOutputs> m_items;
};

// The status word, one part of four bytes.
class VoDecT2Status : public VoDecStatus {
public:
    VoDecT2Status(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
};

// An encoder group of a decoder T2 (signal type 8): the channels first,
// first + 2 and first + 4, as many as the count.
class VoDecT2_Encoder : public VoDecEncoderBase {
public:
    VoDecT2_Encoder(std::int32_t net, std::int32_t moduleNumber, std::int32_t firstChannel, std::int32_t count,
                    std::uint8_t messageType, zel::io::IIoTable& table, const ProcessIdent& process,
                    DataBaseAccess database);
};

// A counter group of a decoder T2 (signal type 5): consecutive channels
// from the first, as many as the count.
class VoDecT2CounterInBase : public VoDecEncoderBase {
public:
    VoDecT2CounterInBase(std::int32_t net, std::int32_t moduleNumber, std::int32_t firstChannel, std::int32_t count,
                         std::uint8_t messageType, zel::io::IIoTable& table, const ProcessIdent& process,
                         DataBaseAccess database);
};

#endif
