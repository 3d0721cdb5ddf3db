#include "IoFsm/VoPwmIo.h"

#include "Base/iomodules/PwmIoLayout.h"
#include "ZelGeneral/database/DbParamOrder.h"

VoPwmIo::VoPwmIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : VoReportingIo(process, net, moduleNumber, master, table, database, download,
                    Configuration{"VoPwmIo", 239, 243, kConfigurationIndex, -82, -83, kFirstModuleNumber, 135, 249,
                                  254}),
      m_ain0(net, moduleNumber, 0, table, ownerIdent(process), database),
      m_ain1(net, moduleNumber, 1, table, ownerIdent(process), database),
      m_digin(net, moduleNumber, table, ownerIdent(process), database), m_ain0Received(false), m_ain1Received(false),
      m_diginReceived(false)
{
    for (int block = 0; block < 4; ++block) {
        m_blocks[block] =
            std::make_unique<VoPwmIoOut>(net, moduleNumber, master, block, table, ownerIdent(process), database);
    }
    connect(pwmio::kDigitalInFunction, false);
    connect(pwmio::kAnalogInFunction, false);
    connect(pwmio::kReportFunction, true);
}

VoPwmIo::~VoPwmIo() = default;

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
        onReport(mail);
        break;
    default:
        reportUnknownFunction(mail.functionCode);
        break;
    }
}

bool VoPwmIo::isInputComplete()
{
    m_ain0.setStatus(m_ain0Received);
    m_ain1.setStatus(m_ain1Received);
    m_digin.setStatus(m_diginReceived);
    pollInfoOnce();
    return !((m_digin.isUsed() && !m_diginReceived) || (m_ain0.isUsed() && !m_ain0Received) ||
             (m_ain1.isUsed() && !m_ain1Received));
}

void VoPwmIo::writeOutputs()
{
    for (auto& block : m_blocks) {
        writePart(*block, pwmio::kOutFunction);
    }
}

void VoPwmIo::onParameterChange(DbParamOrder& order)
{
    m_ain0.onParameterChange(order);
    m_ain1.onParameterChange(order);
    m_digin.onParameterChange(order);
    pollStatusOnChange(order);
}

void VoPwmIo::setOutputSupervision(bool on)
{
    for (auto& block : m_blocks) {
        block->setSupervision(on);
    }
}
