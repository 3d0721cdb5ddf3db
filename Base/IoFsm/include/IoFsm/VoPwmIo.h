// VoPwmIo: the module object of a PWM I/O module (module type 31):
// sixteen outputs in four blocks, their digital inputs and eight analog
// inputs. init block-downloads the configuration message to SDO index
// 0x2202 and subscribes the I/O process to the module's element (module
// number - 230) of the poll item; a change of it sends the module-status
// poll. Each cycle it takes
//
//     TPDO 1  the digital inputs
//     TPDO 3  byte 0: analog frame 0 or 1
//     TPDO 4  byte 0: 0 status, 1 module status, 2 module information
//             (also outside the read phase)
//
// after the first read phase it sends the module-information poll, and it
// writes every used output block over RPDO 1. A failed configuration
// download is a failed check with the module number on every attempt and
// leaves the module unconfigured.
#ifndef IOFSM_VOPWMIO_H
#define IOFSM_VOPWMIO_H

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>

#include "Base/iomodules/PwmIoLayout.h"
#include "IoFsm/IoInit.h"
#include "IoFsm/VoCycleParts.h"
#include "IoFsm/VoPwmIoInit.h"
#include "IoFsm/VoPwmIoParts.h"
#include "IoFsm/VoReportingIo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace zel::can_open {
class ICanOpenSDOClientDownload;
} // namespace zel::can_open

class VoPwmIo : public VoReportingIo<VoPwmIo, VoPwmIoReports, VoPwmIoInit> {
public:
    static constexpr std::int32_t kModuleType = pwmio::kModuleType;
    static constexpr std::int32_t kFirstModuleNumber = 230;
    static constexpr std::uint16_t kConfigurationIndex = pwmio::kInitObject;

    // A null download takes the program's SDO download engine.
    VoPwmIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
            zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess(),
            zel::can_open::ICanOpenSDOClientDownload* download = nullptr);
    ~VoPwmIo() override;

    void writeOutputs() override;
    void onPdo(CanMail& mail) override;
    void setOutputSupervision(bool on) override;

private:
    friend VoReportingIo;

    // The parts of the cycle (VoReportingIo.h), inputs in the order they
    // are settled; the output blocks get no feedback.
    auto cycleInputs() { return std::tie(m_ain0, m_ain1, m_digin); }
    auto fedBackOutputs() { return std::tuple<>(); }

    void onAnalogPdo(CanMail& mail);

    VoCycleInput<VoPwmIoAin> m_ain0;
    VoCycleInput<VoPwmIoAin> m_ain1;
    VoCycleInput<VoPwmIoDigin> m_digin;
    std::array<std::unique_ptr<VoPwmIoOut>, pwmio::kBlocks> m_blocks;
};

// The creator IoInit registers for the type (IoInit.h).
template <>
struct IoModuleCreatorOf<IO_MODULE_PWMIO> : IoModuleCreatorIs<&VoPdoModule::create<VoPwmIo>> {
};

#endif
