#include "IoFsm/VoPwmIo.h"

#include "Base/io/IIoModuleOwner.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "Base/iotable/IoTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

ProcessIdent pwmIoOwnerIdent(IIoModuleOwner* process)
{
    return process != nullptr ? process->getProcessIdent() : ProcessIdent();
}

} // namespace

VoPwmIo::VoPwmIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : VoConfiguredIo(process, net, moduleNumber, table, database, download,
                     Configuration{"VoPwmIo", 239, 243, kConfigurationIndex, -82, -83, kFirstModuleNumber}),
      m_init(net, moduleNumber, master, table),
      m_ain0(net, moduleNumber, 0, table, pwmIoOwnerIdent(process), database),
      m_ain1(net, moduleNumber, 1, table, pwmIoOwnerIdent(process), database),
      m_digin(net, moduleNumber, table, pwmIoOwnerIdent(process), database), m_status(net, moduleNumber, database),
      m_moduleInfo(net, moduleNumber, database), m_moduleStatus(net, moduleNumber, database),
      m_ain0Received(false), m_ain1Received(false), m_diginReceived(false), m_pollInfoPending(true)
{
    for (int block = 0; block < 4; ++block) {
        m_blocks[block] = std::make_unique<VoPwmIoOut>(net, moduleNumber, master, block, table,
                                                       pwmIoOwnerIdent(process), database);
    }
    connect(pwmio::kDigitalInFunction, false);
    connect(pwmio::kAnalogInFunction, false);
    connect(pwmio::kReportFunction, true);
}

VoPwmIo::~VoPwmIo() = default;

std::unique_ptr<IOBase> VoPwmIo::create(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber,
                                        bool master)
{
    return std::unique_ptr<IOBase>(
        new VoPwmIo(&owner, net, moduleNumber, master, *zel::io::GlobalIoTableProvider::instance()->getIoTable()));
}

void VoPwmIo::init() { configure(m_init); }

bool VoPwmIo::startCycle()
{
    m_ain0Received = false;
    m_ain1Received = false;
    m_diginReceived = false;
    return false;
}

void VoPwmIo::onPdo(CanMail& mail)
{
    const long length = mail.length;
    switch (mail.functionCode) {
    case pwmio::kDigitalInFunction:
        m_digin.serialize(mail.data, length, false);
        m_digin.update();
        m_diginReceived = true;
        break;
    case pwmio::kAnalogInFunction:
        if (length > 0 && mail.data[0] == 0) {
            m_ain0.serialize(mail.data, length, false);
            m_ain0.update();
            m_ain0Received = true;
        } else if (length > 0 && mail.data[0] == 1) {
            m_ain1.serialize(mail.data, length, false);
            m_ain1.update();
            m_ain1Received = true;
        }
        break;
    case pwmio::kReportFunction:
        if (length > 0 && mail.data[0] == 0) {
            m_status.serialize(mail.data, length, false);
        } else if (length > 0 && mail.data[0] == 1) {
            m_moduleStatus.serialize(mail.data, length, false);
        } else if (length > 0 && mail.data[0] == 2) {
            m_moduleInfo.serialize(mail.data, length, false);
        }
        break;
    default:
        DebugInfo::reportAssertValue("VoPwmIo", 135, mail.functionCode);
        break;
    }
}

bool VoPwmIo::isInputComplete()
{
    m_ain0.setStatus(m_ain0Received);
    m_ain1.setStatus(m_ain1Received);
    m_digin.setStatus(m_diginReceived);
    if (m_pollInfoPending) {
        sendPart(m_pollModuleInfo, pwmio::kPollFunction, 1);
        m_pollInfoPending = false;
    }
    return !((m_digin.isUsed() && !m_diginReceived) || (m_ain0.isUsed() && !m_ain0Received) ||
             (m_ain1.isUsed() && !m_ain1Received));
}

void VoPwmIo::writeOutputs()
{
    for (auto& block : m_blocks) {
        if (block->isUsed()) {
            block->update();
            sendPart(*block, pwmio::kOutFunction, 8);
        }
    }
}

void VoPwmIo::onParameterChange(DbParamOrder& order)
{
    m_ain0.onParameterChange(order);
    m_ain1.onParameterChange(order);
    m_digin.onParameterChange(order);
    if (isOwnPollChange(order)) {
        sendPart(m_pollModuleStatus, pwmio::kPollFunction, 1);
    }
}

void VoPwmIo::onSdo(CanMail&) { DebugInfo::reportAssertValue("VoPwmIo", 249, moduleNumber()); }

void VoPwmIo::onEmergency(CanMail&) { DebugInfo::reportAssertValue("VoPwmIo", 254, moduleNumber()); }

void VoPwmIo::setOutputSupervision(bool on)
{
    for (auto& block : m_blocks) {
        block->setSupervision(on);
    }
}
