#include "IoFsm/VoPowIo.h"

#include "Base/iomodules/PowIoLayout.h"
#include "ZelGeneral/database/DbParamOrder.h"

VoPowIo::VoPowIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : VoReportingIo(process, net, moduleNumber, master, table, database, download,
                    Configuration{"VoPowIo", 205, 209, kConfigurationIndex, -79, -80, kFirstModuleNumber, 94, 215,
                                  220}),
      m_diginReceived(false), m_out1Written(false), m_out2Written(false),
      m_digin(net, moduleNumber, table, ownerIdent(process), database),
      m_out1(net, moduleNumber, master, table, ownerIdent(process), database),
      m_out2(net, moduleNumber, master, table, ownerIdent(process), database)
{
    connect(powio::kDigitalInFunction, false);
    connect(powio::kReportFunction, true);
}

VoPowIo::~VoPowIo() = default;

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
    switch (mail.functionCode) {
    case powio::kDigitalInFunction:
        m_digin.serialize(mail.data, mail.length, false);
        m_digin.update();
        m_diginReceived = true;
        break;
    case powio::kReportFunction:
        onReport(mail);
        break;
    default:
        reportUnknownFunction(mail.functionCode);
        break;
    }
}

bool VoPowIo::isInputComplete()
{
    m_digin.setStatus(m_diginReceived);
    pollInfoOnce();
    return !m_digin.isUsed() || m_diginReceived;
}

void VoPowIo::writeOutputs()
{
    writePart(m_out1, powio::kOut1Function);
    m_out1Written = true;
    writePart(m_out2, powio::kOut2Function);
    m_out2Written = true;
}

void VoPowIo::onParameterChange(DbParamOrder& order)
{
    m_digin.onParameterChange(order);
    pollStatusOnChange(order);
}

void VoPowIo::setOutputSupervision(bool on)
{
    m_out1.setSupervision(on);
    m_out2.setSupervision(on);
}
