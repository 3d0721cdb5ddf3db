// The PDO parts of a decoder T3, one payload each, by the channels and
// frame layouts of Base/iomodules/DecT3Layout.h:
//
//     VoDecT3Ain         TPDO 1 types 0..3: six 10-bit analog inputs of one
//                        group
//     VoDecT3Digin       TPDO 1 type 4: 35 digital inputs
//     VoDecT3DOut        RPDO 1 type 0: 56 digital outputs
//     VoDecT3LedFeedOut  RPDO 1 type 1: two LED feed switches and their duty
//                        cycles
//     VoDecT3Status      TPDO 4: status part 1 (bytes 0..2) and part 2
//                        (bytes 3..4) into the status items; 5 bytes
//                        (VoDecStatus.h)
//
// Inputs are bound for the program's own unit index. Outputs are bound
// for the own unit first and then, on the central net of the master, for
// each higher active boom unit on the channels still free. A refused pack
// or unpack is a failed check that answers 0.
#ifndef IOFSM_VODECT3PARTS_H
#define IOFSM_VODECT3PARTS_H

#include <array>
#include <cstdint>

#include "Base/io/AoutItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iomodules/DecT3Layout.h"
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

class VoDecT3Ain : public VoDecAinFrame<dect3::AnalogIn, dect3::putAnalogIn, dect3::analogInOf> {
public:
    static constexpr int kInputs = dect3::kGroupInputs;
    static constexpr long kLength = dect3::kAnalogInLength;

    VoDecT3Ain(std::int32_t net, std::int32_t moduleNumber, std::int32_t firstChannel, std::uint8_t group,
               zel::io::IIoTable& table, const ProcessIdent& process, DataBaseAccess database);
    ~VoDecT3Ain() override;
};

class VoDecT3Digin : public VoDecDiginGroup<dect3::kDigitalInputs> {
public:
    static constexpr long kLength = dect3::kDigitalInLength;

    VoDecT3Digin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                 DataBaseAccess database);
    ~VoDecT3Digin() override;
};

class VoDecT3DOut : public VoDecDoutGroup<dect3::kDigitalOutputs> {
public:
    static constexpr long kLength = dect3::kDigitalOutLength;

    VoDecT3DOut(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                const ProcessIdent& process, DataBaseAccess database);
    ~VoDecT3DOut() override;
};

class VoDecT3LedFeedOut : public PDOBase {
public:
    static constexpr long kLength = dect3::kLedFeedLength;

    VoDecT3LedFeedOut(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                      const ProcessIdent& process, DataBaseAccess database);
    ~VoDecT3LedFeedOut() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    void update();
    void setFeedback(bool written);
    void setSupervision(bool on);
    bool hasItems() const { return m_hasItems; }

private:
    bool m_hasItems;
    std::array<DigoutItem, 2> m_switches;
    std::array<AoutItem, 2> m_duty;
};

// Status part 1 (three bytes) and part 2 (two bytes).
class VoDecT3Status : public VoDecStatus {
public:
    VoDecT3Status(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
};

// The three encoders of a decoder T3 (channels 205, 186 and 191; message
// type 6).
class VoDecT3_Encoder : public VoDecEncoderBase {
public:
    VoDecT3_Encoder(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                    DataBaseAccess database);
};

#endif
