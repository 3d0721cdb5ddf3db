// The PDO parts of an MMI I/O module, by the frame layouts of
// Base/iomodules/MmiIoLayout.h:
//
//     VoMmiIoOut1   RPDO 1: DIO 1..22, EDIO 1, 2
//     VoMmiIoOut2   RPDO 2: PWM 1..4
//     VoMmiIoDigin  TPDO 1: DIO, EDIO, PWM 1..4 and AIN 7..12 as digital
//                   inputs; at least 5 bytes
//     TPDO 3 by its group:
//       0, 1 VoMmiIoAin  AIN 1..5, 6..10
//       2    VoMmiIoEnc  AIN 11, 12 and the counter sample
//     TPDO 4 by byte 0, each into its two items:
//       0 VoMmiIoStatus        status word (bytes 1..4), status byte (5)
//       1 VoMmiIoModuleStatus  part 1 (bytes 1..4), part 2 (byte 5)
//       2 VoMmiIoModuleInfo    part 1 (bytes 1..4), part 2 (bytes 5..6)
//     RPDO 4 the polls: one byte 1 (module status) or 2 (module information)
//
// Inputs are bound for the own unit index, outputs as those of the
// decoders (getDecOutputUnits). A refused pack or unpack is a failed check
// that answers 0.
#ifndef IOFSM_VOMMIIOPARTS_H
#define IOFSM_VOMMIIOPARTS_H

#include <cstdint>

#include "Base/ModuleStatusItems.h"
#include "Base/VoMmiIoStatusInterpreter.h"
#include "Base/io/AinItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoEncoderCount.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoPwmOutputs.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoMmiIoOut1 : public PDOBase {
public:
    static constexpr int kOutputs = mmiio::kDigitalOutputs;
    static constexpr long kLength = mmiio::kOut1Length;

    VoMmiIoOut1(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                const ProcessIdent& process, DataBaseAccess database);
    ~VoMmiIoOut1() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    // May throw zel::iofsm::IoOutTimeoutException.
    void update();
    void setSupervision(bool on);
    // Written and no fault bit of the channel in the last status: DIO
    // 1..22, then EDIO 1, 2.
    void feedback(bool written, const VoMmiIoStatusInterpreter& status);
    bool isUsed() const { return m_used; }

private:
    VoItems<DigoutItem, kOutputs> m_items;
    bool m_used;
};

class VoMmiIoOut2 : public VoPwmOutputs<mmiio::kPwmChannelCount> {
public:
    static constexpr long kLength = mmiio::kOut2Length;

    VoMmiIoOut2(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                const ProcessIdent& process, DataBaseAccess database);

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    // Written and no fault code of the channel in the last status.
    void feedback(bool written, const VoMmiIoStatusInterpreter& status);
};

class VoMmiIoDigin : public VoDigitalInputs<mmiio::kDigitalInputs> {
public:
    static constexpr long kLength = mmiio::kDigitalInLength;

    VoMmiIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                 DataBaseAccess database);
};

class VoMmiIoAin : public VoAnalogInputs<mmiio::AnalogIn, mmiio::analogInOf, mmiio::kGroupInputs> {
public:
    static constexpr long kLength = mmiio::kAnalogInLength;

    VoMmiIoAin(std::int32_t net, std::int32_t moduleNumber, int frame, zel::io::IIoTable& table,
               const ProcessIdent& process, DataBaseAccess database);
};

class VoMmiIoEnc : public PDOBase {
public:
    static constexpr long kLength = mmiio::kAnalogInLength;

    VoMmiIoEnc(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
               DataBaseAccess database);
    ~VoMmiIoEnc() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    void update();
    void onParameterChange(DbParamOrder& order);
    void setStatus(bool ok);
    bool isUsed() const { return m_used; }
    std::int32_t getCounterRaw() const { return m_counter.getRaw(); }

private:
    AinItem m_ain11;
    AinItem m_ain12;
    AinItem m_counter;
    VoEncoderCount m_count;
    bool m_used;
};

class VoMmiIoStatus : public VoStatusWords<VoMmiIoStatusInterpreter> {
public:
    static constexpr long kLength = mmiio::kStatusLength;

    VoMmiIoStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
};

// The report parts of the module object (VoReportingIo.h).
struct VoMmiIoReports {
    using Status = VoMmiIoStatus;
    static constexpr std::uint16_t kPollFunction = mmiio::kPollFunction;
    static constexpr VoReportForms kForms = {
        {"VoMmiIoModuleStatus", 42, 47, 6, true, mmiio::kStatusItems[2], mmiio::kStatusItems[3]},
        {"VoMmiIoModuleInfo", 48, 53, 7, true, mmiio::kStatusItems[4], mmiio::kStatusItems[5]},
        "VoMmiIoPollModuleStatus",
        "VoMmiIoPollModuleInfo"};
};

#endif
