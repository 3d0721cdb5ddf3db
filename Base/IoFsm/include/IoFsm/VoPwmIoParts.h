// The PDO parts of a PWM I/O module, by the frame layouts of
// Base/iomodules/PwmIoLayout.h:
//
//     VoPwmIoOut    RPDO 1, one per block of four outputs
//     VoPwmIoDigin  TPDO 1: OUT 1..16 and AIN 1..8 as digital inputs; at
//                   least 3 bytes
//     VoPwmIoAin    TPDO 3, byte 0 the frame (0: AIN 1..4, 1: AIN 5..8);
//                   at least 7 bytes
//     TPDO 4 by byte 0, each into its two items:
//       0 VoPwmIoStatus        status word (bytes 1..4), status byte (5)
//       1 VoPwmIoModuleStatus  part 1 (bytes 1..4), part 2 (bytes 5..6)
//       2 VoPwmIoModuleInfo    part 1, part 2 as the module status
//     RPDO 4 the polls: one byte 1 (module status) or 2 (module information)
//
// Inputs are bound for the own unit index, outputs as those of the
// decoders (getDecOutputUnits). A refused pack or unpack is a failed check
// that answers 0.
#ifndef IOFSM_VOPWMIOPARTS_H
#define IOFSM_VOPWMIOPARTS_H

#include <cstdint>

#include "Base/ModuleStatusItems.h"
#include "Base/VoPwmIoStatusInterpreter.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoPwmOutputs.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoPwmIoOut : public VoPwmOutputs<pwmio::kBlockOutputs> {
public:
    static constexpr long kLength = pwmio::kOutLength;

    VoPwmIoOut(std::int32_t net, std::int32_t moduleNumber, bool master, int block, zel::io::IIoTable& table,
               const ProcessIdent& process, DataBaseAccess database);

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    int m_block;
};

class VoPwmIoDigin : public VoDigitalInputs<pwmio::kDigitalInputs> {
public:
    static constexpr long kLength = pwmio::kDigitalInLength;

    VoPwmIoDigin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                 DataBaseAccess database);
};

class VoPwmIoAin : public VoAnalogInputs<pwmio::AnalogIn, pwmio::analogInOf, pwmio::kGroupInputs> {
public:
    static constexpr long kLength = pwmio::kAnalogInLength;

    VoPwmIoAin(std::int32_t net, std::int32_t moduleNumber, int frame, zel::io::IIoTable& table,
               const ProcessIdent& process, DataBaseAccess database);
};

class VoPwmIoStatus : public VoStatusWords<VoPwmIoStatusInterpreter> {
public:
    static constexpr long kLength = pwmio::kStatusLength;

    VoPwmIoStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database);
};

// The report parts of the module object (VoReportingIo.h).
struct VoPwmIoReports {
    using Status = VoPwmIoStatus;
    static constexpr std::uint16_t kPollFunction = pwmio::kPollFunction;
    static constexpr VoReportForms kForms = {
        {"VoPwmIoModuleStatus", 42, 47, 7, true, pwmio::kStatusItems[2], pwmio::kStatusItems[3]},
        {"VoPwmIoModuleInfo", 48, 53, 7, true, pwmio::kStatusItems[4], pwmio::kStatusItems[5]},
        "VoPwmIoPollModuleStatus",
        "VoPwmIoPollModuleInfo"};
};

#endif
