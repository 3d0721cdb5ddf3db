// VoPowIo: the module object of a power I/O module (module type 30): eight
// power outputs, four PWM outputs and an H-bridge, and digital inputs on
// the twelve output channels. init block-downloads the configuration
// message to SDO index 0x2201 and subscribes the I/O process to the
// module's element (module number - 220) of the poll item; a change of it
// sends the module-status poll. Each cycle it
//
//     startCycle      writes the feedback of the last outputs (written and
//                     no fault of the channel in the last status)
//     onPdo           TPDO 1 the digital inputs; TPDO 4 by byte 0 status,
//                     module status, module information
//     isInputComplete the inputs' status; after the first read phase the
//                     module-information poll
//     writeOutputs    RPDO 1 (power outputs) and RPDO 2 (PWM and H-bridge)
//                     when used
//
// A failed configuration download is a failed check with the module
// number on every attempt and leaves the module unconfigured.
#ifndef IOFSM_VOPOWIO_H
#define IOFSM_VOPOWIO_H

#include <cstdint>
#include <tuple>

#include "Base/iomodules/PowIoLayout.h"
#include "IoFsm/IoInit.h"
#include "IoFsm/VoCycleParts.h"
#include "IoFsm/VoPowIoInit.h"
#include "IoFsm/VoPowIoParts.h"
#include "IoFsm/VoReportingIo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace zel::can_open {
class ICanOpenSDOClientDownload;
} // namespace zel::can_open

class VoPowIo : public VoReportingIo<VoPowIo, VoPowIoReports, VoPowIoInit> {
public:
    static constexpr std::int32_t kModuleType = powio::kModuleType;
    static constexpr std::int32_t kFirstModuleNumber = 220;
    static constexpr std::uint16_t kConfigurationIndex = powio::kInitObject;

    // A null download takes the program's SDO download engine.
    VoPowIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
            zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess(),
            zel::can_open::ICanOpenSDOClientDownload* download = nullptr);
    ~VoPowIo() override;

    void onPdo(CanMail& mail) override;

private:
    friend VoReportingIo;

    // The parts of the cycle (VoReportingIo.h), inputs in the order they
    // are settled.
    auto cycleInputs() { return std::tie(m_digin); }
    auto fedBackOutputs() { return std::tie(m_out1, m_out2); }
    static constexpr std::uint16_t kOutputFunctions[2] = {powio::kOut1Function, powio::kOut2Function};

    VoCycleInput<VoPowIoDigin> m_digin;
    VoCycleOutput<VoPowIoOut1> m_out1;
    VoCycleOutput<VoPowIoOut2> m_out2;
};

// The creator IoInit registers for the type (IoInit.h).
template <>
struct IoModuleCreatorOf<IO_MODULE_POWIO> : IoModuleCreatorIs<&VoPdoModule::create<VoPowIo>> {
};

#endif
