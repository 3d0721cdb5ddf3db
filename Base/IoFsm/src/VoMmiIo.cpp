#include "IoFsm/VoMmiIo.h"

#include "Base/iomodules/MmiIoLayout.h"
#include "ZelGeneral/database/DbParamOrder.h"

VoMmiIo::VoMmiIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : VoReportingIo(process, net, moduleNumber, master, table, database, download,
                    Configuration{"VoMmiIo", 249, 253, kConfigurationIndex, -85, -86, kFirstModuleNumber, 121, 259,
                                  264}),
      m_out1Written(false), m_out2Written(false), m_diginReceived(false), m_ain0Received(false),
      m_ain1Received(false), m_encReceived(false), m_out1(net, moduleNumber, master, table, ownerIdent(process), database),
      m_out2(net, moduleNumber, master, table, ownerIdent(process), database),
      m_digin(net, moduleNumber, table, ownerIdent(process), database),
      m_ain0(net, moduleNumber, 0, table, ownerIdent(process), database),
      m_ain1(net, moduleNumber, 1, table, ownerIdent(process), database),
      m_enc(net, moduleNumber, table, ownerIdent(process), database)
{
    connect(mmiio::kDigitalInFunction, false);
    connect(mmiio::kAnalogInFunction, false);
    connect(mmiio::kReportFunction, true);
}

VoMmiIo::~VoMmiIo() = default;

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
        onReport(mail);
        break;
    default:
        reportUnknownFunction(mail.functionCode);
        break;
    }
}

bool VoMmiIo::isInputComplete()
{
    m_digin.setStatus(m_diginReceived);
    m_ain0.setStatus(m_ain0Received);
    m_ain1.setStatus(m_ain1Received);
    m_enc.setStatus(m_encReceived);
    pollInfoOnce();
    return !((m_digin.isUsed() && !m_diginReceived) || (m_ain0.isUsed() && !m_ain0Received) ||
             (m_ain1.isUsed() && !m_ain1Received) || (m_enc.isUsed() && !m_encReceived));
}

void VoMmiIo::writeOutputs()
{
    writePart(m_out1, mmiio::kOut1Function);
    m_out1Written = true;
    writePart(m_out2, mmiio::kOut2Function);
    m_out2Written = true;
}

void VoMmiIo::onParameterChange(DbParamOrder& order)
{
    m_digin.onParameterChange(order);
    m_ain0.onParameterChange(order);
    m_ain1.onParameterChange(order);
    m_enc.onParameterChange(order);
    pollStatusOnChange(order);
}

void VoMmiIo::setOutputSupervision(bool on)
{
    m_out1.setSupervision(on);
    m_out2.setSupervision(on);
}
