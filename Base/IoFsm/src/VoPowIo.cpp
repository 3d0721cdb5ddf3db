#include "IoFsm/VoPowIo.h"

#include "Base/io/IIoModuleOwner.h"
#include "Base/iotable/IoTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

constexpr std::uint16_t kPowIoDiginPdo = 3;
constexpr std::uint16_t kPowIoOut1Pdo = 4;
constexpr std::uint16_t kPowIoOut2Pdo = 6;
constexpr std::uint16_t kPowIoReportPdo = 9;
constexpr std::uint16_t kPowIoPollPdo = 10;
constexpr long kPowIoConfigurationRoom = 100;

ProcessIdent powIoOwnerIdent(IIoModuleOwner* process)
{
    return process != nullptr ? process->getProcessIdent() : ProcessIdent();
}

} // namespace

VoPowIo::VoPowIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : IOBase(process, net, moduleNumber, ZelString(), ZelString(), -1, table), m_database(database),
      m_download(download), m_diginReceived(false), m_out1Written(false), m_out2Written(false),
      m_pollInfoPending(true), m_configured(false), m_init(net, moduleNumber, master, table),
      m_digin(net, moduleNumber, table, powIoOwnerIdent(process), database),
      m_out1(net, moduleNumber, master, table, powIoOwnerIdent(process), database),
      m_out2(net, moduleNumber, master, table, powIoOwnerIdent(process), database),
      m_status(net, moduleNumber, database), m_moduleInfo(net, moduleNumber, database),
      m_moduleStatus(net, moduleNumber, database), m_net(static_cast<std::uint16_t>(net)),
      m_moduleNumber(moduleNumber)
{
    connect(kPowIoDiginPdo, false);
    connect(kPowIoReportPdo, true);
}

VoPowIo::~VoPowIo() = default;

std::unique_ptr<IOBase> VoPowIo::create(IIoModuleOwner& owner, std::int32_t net, std::int32_t moduleNumber,
                                        bool master)
{
    return std::unique_ptr<IOBase>(
        new VoPowIo(&owner, net, moduleNumber, master, *zel::io::GlobalIoTableProvider::instance()->getIoTable()));
}

void VoPowIo::sendPart(PDOBase& part, std::uint16_t functionCode, long room)
{
    m_transmitMail.functionCode = functionCode;
    m_transmitMail.length = static_cast<std::uint16_t>(part.serialize(m_transmitMail.data, room, true));
    sendCanMail(m_transmitMail);
}

void VoPowIo::init()
{
    unsigned char message[kPowIoConfigurationRoom] = {};
    const long length = m_init.serialize(message, kPowIoConfigurationRoom, true);
    zel::can_open::ZelTextBufferGetCharAdapter source(reinterpret_cast<char*>(message),
                                                      static_cast<std::int32_t>(length));
    zel::can_open::ICanOpenSDOClientDownload& download =
        m_download != nullptr ? *m_download : zel::can_open::CanOpenSDOFactory::instance()->getDownloadClient();
    const std::uint32_t size = static_cast<std::uint32_t>(length);
    m_configured = download.blockDownload(m_net, m_moduleNumber, kConfigurationIndex, 0, source, &size);
    if (!m_configured) {
        DebugInfo::reportAssertValue("VoPowIo", 205, m_moduleNumber);
    }
    if (m_net > 1) {
        DebugInfo::reportAssertValue("VoPowIo", 209, m_net);
        return;
    }
    m_database.subscribe(DataBaseIdent(pollIdent(), DataBaseIdent::kOwnUnit, m_moduleNumber - kFirstModuleNumber),
                         getProcessIdent(), true, true);
}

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
    case kPowIoDiginPdo:
        m_digin.serialize(mail.data, length, false);
        m_digin.update();
        m_diginReceived = true;
        break;
    case kPowIoReportPdo:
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
        sendPart(m_pollModuleInfo, kPowIoPollPdo, 1);
        m_pollInfoPending = false;
    }
    return !m_digin.isUsed() || m_diginReceived;
}

void VoPowIo::writeOutputs()
{
    if (m_out1.isUsed()) {
        m_out1.update();
        sendPart(m_out1, kPowIoOut1Pdo, 8);
    }
    m_out1Written = true;
    if (m_out2.isUsed()) {
        m_out2.update();
        sendPart(m_out2, kPowIoOut2Pdo, 8);
    }
    m_out2Written = true;
}

void VoPowIo::onParameterChange(DbParamOrder& order)
{
    m_digin.onParameterChange(order);
    const DataBaseIdent ident = order.getDataBaseIdent();
    if ((ident.id == -79 || ident.id == -80) && ident.index + kFirstModuleNumber == m_moduleNumber) {
        sendPart(m_pollModuleStatus, kPowIoPollPdo, 1);
    }
}

void VoPowIo::onSdo(CanMail&) { DebugInfo::reportAssertValue("VoPowIo", 215, m_moduleNumber); }

void VoPowIo::onEmergency(CanMail&) { DebugInfo::reportAssertValue("VoPowIo", 220, m_moduleNumber); }

void VoPowIo::setOutputSupervision(bool on)
{
    m_out1.setSupervision(on);
    m_out2.setSupervision(on);
}
