// The PDO parts of a power I/O module, by the frame layouts of
// Base/iomodules/PowIoLayout.h:
//
//     VoPowIoOut1   RPDO 1: POUT 1..8 (power 0..200, or a digital output
//                   0/1)
//     VoPowIoOut2   RPDO 2: PWM 1..4 and the H-bridge
//     VoPowIoDigin  TPDO 1: POUT 1..8 and PWM 1..4; at least 2 bytes
//     TPDO 4 by byte 0, each into its items:
//       0 VoPowIoStatus        the status word (bytes 1..4)
//       1 VoPowIoModuleStatus  part 1 (bytes 1..4), part 2 (bytes 5..6)
//       2 VoPowIoModuleInfo    part 1, part 2 as the module status
//     RPDO 4 the polls: one byte 1 (module status) or 2 (module information)
//
// Inputs are bound for the own unit index, outputs as those of the
// decoders (getDecOutputUnits). A refused pack or unpack is a failed check
// that answers 0.
#ifndef IOFSM_VOPOWIOPARTS_H
#define IOFSM_VOPOWIOPARTS_H

#include <cstdint>

#include "Base/ModuleStatusItems.h"
#include "Base/VoPowIoStatusInterpreter.h"
#include "Base/io/AoutItem.h"
#include "Base/iomodules/PowIoLayout.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoPwmOutputs.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class VoPowIoOut1 : public VoOutputChannels<powio::kPowerOutputs> {
public:
    static constexpr long kLength = powio::kOut1Length;

    VoPowIoOut1(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                const ProcessIdent& process, DataBaseAccess database);

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    // Written and no fault code of the channel in the last status.
    void feedback(bool written, const VoPowIoStatusInterpreter& status);
};

class VoPowIoOut2 : public VoPwmOutputs<powio::kPwmOutputs> {
public:
    static constexpr long kLength = powio::kOut2Length;

    VoPowIoOut2(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                const ProcessIdent& process, DataBaseAccess database);

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    // The channels, then the H-bridge.
    void update();
    void feedback(bool written, const VoPowIoStatusInterpreter& status);
    void setSupervision(bool on);
    std::int32_t getHBridgeKind() const { return m_hBridgeKind; }

private:
    AoutItem m_hBridge;
    std::int32_t m_hBridgeKind;
};

class VoPowIoDigin : public VoDigitalInputs<powio::kDigitalInputs> {
public:
    static constexpr long kLength = powio::kDigitalInLength;

    VoPowIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                 DataBaseAccess database);
};

class VoPowIoStatus : public PDOBase, public VoPowIoStatusInterpreter {
public:
    static constexpr long kLength = powio::kStatusLength;

    VoPowIoStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    DataBaseAccess m_database;
    DataBaseIdent m_ident;
};

// The report parts of the module object (VoReportingIo.h).
struct VoPowIoReports {
    using Status = VoPowIoStatus;
    static constexpr std::uint16_t kPollFunction = powio::kPollFunction;
    static constexpr VoReportForms kForms = {
        {"VoPowIoModuleStatus", 42, 47, 7, true, powio::kStatusItems[1], powio::kStatusItems[2]},
        {"VoPowIoModuleInfo", 48, 53, 7, true, powio::kStatusItems[3], powio::kStatusItems[4]},
        "VoPowIoPollModuleStatus",
        "VoPowIoPollModuleInfo"};
};

#endif
