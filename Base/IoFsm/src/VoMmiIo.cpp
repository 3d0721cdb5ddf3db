#include "IoFsm/VoMmiIo.h"

#include "Base/io/IIoModuleOwner.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iotable/IoTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

ProcessIdent mmiIoOwnerIdent(IIoModuleOwner* process)
{
    return process != nullptr ? process->getProcessIdent() : ProcessIdent();
}

} // namespace

VoMmiIo::VoMmiIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : VoConfiguredIo(process, net, moduleNumber, table, database, download,
                     Configuration{"VoMmiIo", 249, 253, kConfigurationIndex, -85, -86, kFirstModuleNumber}),
      m_out1Written(false), m_out2Written(false), m_diginReceived(false),
      m_ain0Received(false), m_ain1Received(false), m_encReceived(false), m_pollInfoPending(true),
      m_init(net, moduleNumber, master, table),
      m_out1(net, moduleNumber, master, table, mmiIoOwnerIdent(process), database),
      m_out2(net, moduleNumber, master, table, mmiIoOwnerIdent(process), database),
      m_digin(net, moduleNumber, table, mmiIoOwnerIdent(process), database),
      m_ain0(net, moduleNumber, 0, table, mmiIoOwnerIdent(process), database),
      m_ain1(net, moduleNumber, 1, table, mmiIoOwnerIdent(process), database),
      m_enc(net, moduleNumber, table, mmiIoOwnerIdent(process), database), m_status(net, moduleNumber, database),
      m_moduleInfo(net, moduleNumber, database), m_moduleStatus(net, moduleNumber, database)
{
    connect(mmiio::kDigitalInFunction, false);
    connect(mmiio::kAnalogInFunction, false);
    connect(mmiio::kReportFunction, true);
}

VoMmiIo::~VoMmiIo() = default;

std::unique_ptr<IOBase> VoMmiIo::create(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber,
                                        bool master)
{
    return std::unique_ptr<IOBase>(
        new VoMmiIo(&owner, net, moduleNumber, master, *zel::io::GlobalIoTableProvider::instance()->getIoTable()));
}

void VoMmiIo::init() { configure(m_init); }

bool VoMmiIo::startCycle()
{
    if (m_out1.isUsed()) {
        for (int k = 0; k < 22; ++k) {
            m_out1.item(k).setFeedback(m_out1Written && m_status.getChannelBit(k + 1) == 0);
        }
        for (int k = 0; k < 2; ++k) {
            m_out1.item(22 + k).setFeedback(m_out1Written && m_status.getLastChannelBit(k + 1) == 0);
        }
    }
    if (m_out2.isUsed()) {
        for (int k = 0; k < VoMmiIoOut2::kChannels; ++k) {
            m_out2.setFeedback(k, m_out2Written && m_status.getTwoBitState(k + 1) == 0);
        }
    }
    m_out1Written = false;
    m_out2Written = false;
    m_diginReceived = false;
    m_ain0Received = false;
    m_ain1Received = false;
    m_encReceived = false;
    return false;
}

void VoMmiIo::onAnalogPdo(CanMail& mail)
{
    const long length = mail.length;
    const int frame = length >= 8 ? (mail.data[7] >> 4) & 0x0F : -1;
    switch (frame) {
    case 0:
        m_ain0.serialize(mail.data, length, false);
        m_ain0.update();
        m_ain0Received = true;
        break;
    case 1:
        m_ain1.serialize(mail.data, length, false);
        m_ain1.update();
        m_ain1Received = true;
        break;
    case 2:
        m_enc.serialize(mail.data, length, false);
        m_enc.update();
        m_encReceived = true;
        break;
    default:
        break;
    }
}

void VoMmiIo::onReportPdo(CanMail& mail)
{
    const long length = mail.length;
    if (length <= 0) {
        return;
    }
    switch (mail.data[0]) {
    case 0:
        m_status.serialize(mail.data, length, false);
        break;
    case 1:
        m_moduleStatus.serialize(mail.data, length, false);
        break;
    case 2:
        m_moduleInfo.serialize(mail.data, length, false);
        break;
    default:
        break;
    }
}

void VoMmiIo::onPdo(CanMail& mail)
{
    switch (mail.functionCode) {
    case mmiio::kDigitalInFunction:
        m_digin.serialize(mail.data, mail.length, false);
        m_digin.update();
        m_diginReceived = true;
        break;
    case mmiio::kAnalogInFunction:
        onAnalogPdo(mail);
        break;
    case mmiio::kReportFunction:
        onReportPdo(mail);
        break;
    default:
        DebugInfo::reportAssertValue("VoMmiIo", 121, mail.functionCode);
        break;
    }
}

bool VoMmiIo::isInputComplete()
{
    m_digin.setStatus(m_diginReceived);
    m_ain0.setStatus(m_ain0Received);
    m_ain1.setStatus(m_ain1Received);
    m_enc.setStatus(m_encReceived);
    if (m_pollInfoPending) {
        sendPart(m_pollModuleInfo, mmiio::kPollFunction, 1);
        m_pollInfoPending = false;
    }
    return !((m_digin.isUsed() && !m_diginReceived) || (m_ain0.isUsed() && !m_ain0Received) ||
             (m_ain1.isUsed() && !m_ain1Received) || (m_enc.isUsed() && !m_encReceived));
}

void VoMmiIo::writeOutputs()
{
    if (m_out1.isUsed()) {
        m_out1.update();
        sendPart(m_out1, mmiio::kOut1Function, 8);
    }
    m_out1Written = true;
    if (m_out2.isUsed()) {
        m_out2.update();
        sendPart(m_out2, mmiio::kOut2Function, 8);
    }
    m_out2Written = true;
}

void VoMmiIo::onParameterChange(DbParamOrder& order)
{
    m_digin.onParameterChange(order);
    m_ain0.onParameterChange(order);
    m_ain1.onParameterChange(order);
    m_enc.onParameterChange(order);
    if (isOwnPollChange(order)) {
        sendPart(m_pollModuleStatus, mmiio::kPollFunction, 1);
    }
}

void VoMmiIo::onSdo(CanMail&) { DebugInfo::reportAssertValue("VoMmiIo", 259, moduleNumber()); }

void VoMmiIo::onEmergency(CanMail&) { DebugInfo::reportAssertValue("VoMmiIo", 264, moduleNumber()); }

void VoMmiIo::setOutputSupervision(bool on)
{
    m_out1.setSupervision(on);
    m_out2.setSupervision(on);
}
