// VoIoDccm: the module object of the serial I/O unit (module type 0) with
// 18 digital inputs, 6 analog inputs, 2 digital outputs and a status word,
// reached over the serial line of its IORs232Task instead of CAN. init
// sends the initialisation packet, poll asks for the inputs each cycle,
// writeOutputs sends the output packet; status packets are taken at any
// time, input packets only in the read window.
#ifndef IOFSM_VOIODCCM_H
#define IOFSM_VOIODCCM_H

#include <cstdint>

#include "IoFsm/VoModule.h"
#include "Base/iomodules/DccmLayout.h"
#include "IoFsm/VoIoDccmParts.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class IORs232Task;

class VoIoDccm : public VoModule {
public:
    static constexpr std::int32_t kModuleType = dccm::kModuleType;
    static constexpr std::uint8_t kInitPacket = dccm::kInitPacket;
    static constexpr std::uint8_t kStatusPacket = dccm::kStatusPacket;
    static constexpr std::uint8_t kAnalogPacket = dccm::kAnalogPacket;
    static constexpr std::uint8_t kDigitalPacket = dccm::kDigitalPacket;
    static constexpr std::uint8_t kOutputPacket = dccm::kOutputPacket;
    static constexpr std::uint8_t kPollPacket = dccm::kPollPacket;

    VoIoDccm(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, IORs232Task& serial,
             zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
    ~VoIoDccm() override;

    void init() override;
    void poll() override;
    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override;
    void onParameterChange(DbParamOrder& order) override;
    void onPdo(CanMail& mail) override;
    void onSerialPacket(const VoIoDccmPacket& packet) override;
    void setOutputSupervision(bool) override {}

    const VoIoDccmAIn& getAnalogInputs() const { return m_analog; }

private:
    void send(std::uint8_t type, PDOBase& part, long length);

    IORs232Task& m_serial;
    VoIoDccmInit m_init;
    VoIoDccmDigIn m_digital;
    VoIoDccmAIn m_analog;
    VoIoDccmStatus m_status;
    VoIoDccmDigout m_outputs;
    bool m_digitalReceived;
    bool m_analogReceived;
    bool m_outputsWritten;
};

#endif
