#include "IoFsm/VoPowIo.h"

#include "Base/io/IIoModuleOwner.h"
#include "Base/iomodules/PowIoLayout.h"
#include "Base/iotable/IoTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

ProcessIdent powIoOwnerIdent(IIoModuleOwner* process)
{
    return process != nullptr ? process->getProcessIdent() : ProcessIdent();
}

} // namespace

VoPowIo::VoPowIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : VoConfiguredIo(process, net, moduleNumber, table, database, download,
                     Configuration{"VoPowIo", 205, 209, kConfigurationIndex, -79, -80, kFirstModuleNumber}),
      m_diginReceived(false), m_out1Written(false), m_out2Written(false),
      m_pollInfoPending(true), m_init(net, moduleNumber, master, table),
      m_digin(net, moduleNumber, table, powIoOwnerIdent(process), database),
      m_out1(net, moduleNumber, master, table, powIoOwnerIdent(process), database),
      m_out2(net, moduleNumber, master, table, powIoOwnerIdent(process), database),
      m_status(net, moduleNumber, database), m_moduleInfo(net, moduleNumber, database),
      m_moduleStatus(net, moduleNumber, database)
{
    connect(powio::kDigitalInFunction, false);
    connect(powio::kReportFunction, true);
}

VoPowIo::~VoPowIo() = default;

std::unique_ptr<IOBase> VoPowIo::create(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber,
                                        bool master)
{
    return std::unique_ptr<IOBase>(
        new VoPowIo(&owner, net, moduleNumber, master, *zel::io::GlobalIoTableProvider::instance()->getIoTable()));
}

void VoPowIo::init() { configure(m_init); }

bool VoPowIo::startCycle()
{
    if (m_out1.isUsed()) {
        m_out1.feedback(m_out1Written, m_status);
    }
    if (m_out2.isUsed()) {
        m_out2.feedback(m_out2Written, m_status);
    }
    m_diginReceived = false;
    m_out1Written = false;
    m_out2Written = false;
    return false;
}

void VoPowIo::onPdo(CanMail& mail)
{
    const long length = mail.length;
    switch (mail.functionCode) {
    case powio::kDigitalInFunction:
        m_digin.serialize(mail.data, length, false);
        m_digin.update();
        m_diginReceived = true;
        break;
    case powio::kReportFunction:
        if (length > 0 && mail.data[0] == 0) {
            m_status.serialize(mail.data, length, false);
        } else if (length > 0 && mail.data[0] == 1) {
            m_moduleStatus.serialize(mail.data, length, false);
        } else if (length > 0 && mail.data[0] == 2) {
            m_moduleInfo.serialize(mail.data, length, false);
        }
        break;
    default:
        DebugInfo::reportAssertValue("VoPowIo", 94, mail.functionCode);
        break;
    }
}

bool VoPowIo::isInputComplete()
{
    m_digin.setStatus(m_diginReceived);
    if (m_pollInfoPending) {
        sendPart(m_pollModuleInfo, powio::kPollFunction, 1);
        m_pollInfoPending = false;
    }
    return !m_digin.isUsed() || m_diginReceived;
}

void VoPowIo::writeOutputs()
{
    if (m_out1.isUsed()) {
        m_out1.update();
        sendPart(m_out1, powio::kOut1Function, 8);
    }
    m_out1Written = true;
    if (m_out2.isUsed()) {
        m_out2.update();
        sendPart(m_out2, powio::kOut2Function, 8);
    }
    m_out2Written = true;
}

void VoPowIo::onParameterChange(DbParamOrder& order)
{
    m_digin.onParameterChange(order);
    if (isOwnPollChange(order)) {
        sendPart(m_pollModuleStatus, powio::kPollFunction, 1);
    }
}

void VoPowIo::onSdo(CanMail&) { DebugInfo::reportAssertValue("VoPowIo", 215, moduleNumber()); }

void VoPowIo::onEmergency(CanMail&) { DebugInfo::reportAssertValue("VoPowIo", 220, moduleNumber()); }

void VoPowIo::setOutputSupervision(bool on)
{
    m_out1.setSupervision(on);
    m_out2.setSupervision(on);
}
