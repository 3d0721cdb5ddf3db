// VoMmiIo: the module object of an MMI I/O module (module type 32): 22
// digital channels, two that can also count, four PWM or current outputs
// and twelve analog inputs. init block-downloads the configuration message
// to SDO index 0x2203 and subscribes the I/O process to the module's
// element (module number - 240) of the poll item; a change of it sends the
// module-status poll. Each cycle it takes
//
//     TPDO 1  the digital inputs
//     TPDO 3  bits 60..63: analog frame 0 or 1, or the counter frame
//     TPDO 4  byte 0: 0 status, 1 module status, 2 module information
//             (also outside the read phase)
//
// after the first read phase it sends the module-information poll, it
// writes the used output parts over RPDO 1 and 2, and each cycle's output
// feedback is what was written less the faults of the last status word. A
// failed configuration download is a failed check with the module number
// on every attempt and leaves the module unconfigured.
#ifndef IOFSM_VOMMIIO_H
#define IOFSM_VOMMIIO_H

#include <cstdint>
#include <tuple>

#include "Base/iomodules/MmiIoLayout.h"
#include "IoFsm/IoInit.h"
#include "IoFsm/VoCycleParts.h"
#include "IoFsm/VoMmiIoInit.h"
#include "IoFsm/VoMmiIoParts.h"
#include "IoFsm/VoReportingIo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace zel::can_open {
class ICanOpenSDOClientDownload;
} // namespace zel::can_open

class VoMmiIo : public VoReportingIo<VoMmiIo, VoMmiIoReports, VoMmiIoInit> {
public:
    static constexpr std::int32_t kModuleType = mmiio::kModuleType;
    static constexpr std::int32_t kFirstModuleNumber = 240;
    static constexpr std::uint16_t kConfigurationIndex = mmiio::kInitObject;

    // A null download takes the program's SDO download engine.
    VoMmiIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
            zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess(),
            zel::can_open::ICanOpenSDOClientDownload* download = nullptr);
    ~VoMmiIo() override;

    void onPdo(CanMail& mail) override;

    const VoMmiIoEnc& getCounterFrame() const { return m_enc.part(); }
    const VoMmiIoOut2& getPwmOutputs() const { return m_out2.part(); }

private:
    friend VoReportingIo;

    // The parts of the cycle (VoReportingIo.h), inputs in the order they
    // are settled.
    auto cycleInputs() { return std::tie(m_digin, m_ain0, m_ain1, m_enc); }
    auto fedBackOutputs() { return std::tie(m_out1, m_out2); }
    static constexpr std::uint16_t kOutputFunctions[2] = {mmiio::kOut1Function, mmiio::kOut2Function};

    void onAnalogPdo(CanMail& mail);

    VoCycleOutput<VoMmiIoOut1> m_out1;
    VoCycleOutput<VoMmiIoOut2> m_out2;
    VoCycleInput<VoMmiIoDigin> m_digin;
    VoCycleInput<VoMmiIoAin> m_ain0;
    VoCycleInput<VoMmiIoAin> m_ain1;
    VoCycleInput<VoMmiIoEnc> m_enc;
};

// The creator IoInit registers for the type (IoInit.h).
template <>
struct IoModuleCreatorOf<IO_MODULE_MMIIO> : IoModuleCreatorIs<&VoPdoModule::create<VoMmiIo>> {
};

#endif
