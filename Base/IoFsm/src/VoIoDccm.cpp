#include "IoFsm/VoIoDccm.h"

#include <memory>

#include "Base/config/SystemConfiguration.h"
#include "Base/iotable/IoTable.h"
#include "IoFsm/IOFSM.h"
#include "IoFsm/IORs232Task.h"
#include "IoFsm/SerialModule.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelList.h"

VoIoDccm::VoIoDccm(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, IORs232Task& serial,
                   zel::io::IIoTable& table, DataBaseAccess database)
    : VoModule(process, net, moduleNumber, ZelString("VoIoDccm"), kModuleType, table, {"VoIoDccm", 132, 137}), m_serial(serial),
      m_init(net, moduleNumber, table), m_digital(net, moduleNumber, table, ownerIdent(process), database),
      m_analog(net, moduleNumber, table, ownerIdent(process), database), m_status(database),
      m_outputs(net, moduleNumber, table, ownerIdent(process), database), m_digitalReceived(false),
      m_analogReceived(false), m_outputsWritten(false)
{
    setSerialDispatch(kStatusPacket, true);
    setSerialDispatch(kAnalogPacket, false);
    setSerialDispatch(kDigitalPacket, false);
}

VoIoDccm::~VoIoDccm() = default;

void VoIoDccm::send(std::uint8_t type, PDOBase& part, long length)
{
    std::uint8_t data[VoIoDccmPacket::kMaxData];
    const long used = part.serialize(data, length, true);
    if (used > 0) {
        m_serial.send(type, data, used);
    }
}

void VoIoDccm::init() { send(kInitPacket, m_init, VoIoDccmInit::kLength); }

void VoIoDccm::poll() { m_serial.send(kPollPacket, nullptr, 0); }

bool VoIoDccm::startCycle()
{
    if (m_outputs.isUsed()) {
        m_outputs.feedback(m_outputsWritten, m_status);
    }
    m_digitalReceived = false;
    m_analogReceived = false;
    m_outputsWritten = false;
    return false;
}

bool VoIoDccm::isInputComplete()
{
    m_analog.setStatus(m_analogReceived);
    m_digital.setStatus(m_digitalReceived);
    return (!m_analog.isUsed() || m_analogReceived) && (!m_digital.isUsed() || m_digitalReceived);
}

void VoIoDccm::writeOutputs()
{
    if (m_outputs.isUsed()) {
        m_outputs.update();
        send(kOutputPacket, m_outputs, VoIoDccmDigout::kLength);
    }
    m_outputsWritten = true;
}

void VoIoDccm::onParameterChange(DbParamOrder& order)
{
    m_digital.onParameterChange(order);
    m_analog.onParameterChange(order);
}

void VoIoDccm::onSerialPacket(const VoIoDccmPacket& packet)
{
    unsigned char data[VoIoDccmPacket::kMaxData];
    for (std::uint8_t i = 0; i < VoIoDccmPacket::kMaxData; ++i) {
        data[i] = packet.data[i];
    }
    switch (packet.type) {
    case kStatusPacket:
        m_status.serialize(data, packet.length, false);
        break;
    case kAnalogPacket:
        if (m_analog.serialize(data, packet.length, false) != 0) {
            m_analogReceived = true;
        }
        break;
    case kDigitalPacket:
        if (m_digital.serialize(data, packet.length, false) != 0) {
            m_digitalReceived = true;
        }
        break;
    default:
        DebugInfo::reportAssertValue("VoIoDccm", 68, packet.type);
        break;
    }
}

void VoIoDccm::onPdo(CanMail& mail) { DebugInfo::reportAssertValue("VoIoDccm", 127, mail.functionCode); }

void createSerialModule(IOFSM& fsm, IIoModuleOwner& owner)
{
    const SystemConfiguration* configuration = SystemConfiguration::installed();
    const auto* info = ModuleInfoProvider::instance()->getModuleInfo();
    if (configuration == nullptr || info->getModuleType() != VoIoDccm::kModuleType) {
        return;
    }
    ZelList<std::int32_t> applications;
    configuration->getDccmApps(applications);
    bool listed = false;
    for (std::int32_t application : applications) {
        listed = listed || application == info->getModuleIndex();
    }
    if (!listed) {
        return;
    }
    // The task lives to the end of the program.
    IORs232Task* serial = new IORs232Task(1);
    serial->setReceiver([&fsm](const VoIoDccmPacket& packet) { fsm.onSerialPacket(packet); });
    fsm.setSerialModule(std::unique_ptr<IOBase>(
        new VoIoDccm(&owner, 0, info->getModuleNumberOf(VoIoDccm::kModuleType, info->getModuleIndex()), *serial,
                     *zel::io::GlobalIoTableProvider::instance()->getIoTable())));
}
