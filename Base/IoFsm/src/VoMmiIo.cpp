#include "IoFsm/VoMmiIo.h"

#include "Base/iomodules/MmiIoLayout.h"

VoMmiIo::VoMmiIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : VoReportingIo(process, net, moduleNumber, master, table, database, download,
                    Configuration{"VoMmiIo", 249, 253, kConfigurationIndex, -85, -86, kFirstModuleNumber, 121, 259,
                                  264}),
      m_out1(net, moduleNumber, master, table, ownerIdent(process), database),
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

void VoMmiIo::onAnalogPdo(CanMail& mail)
{
    const std::int32_t group = mail.length >= mmiio::kAnalogInLength ? mmiio::analogGroupOf(mail.data) : -1;
    switch (group) {
    case 0:
        m_ain0.take(mail);
        break;
    case 1:
        m_ain1.take(mail);
        break;
    case 2:
        m_enc.take(mail);
        break;
    default:
        break;
    }
}

void VoMmiIo::onPdo(CanMail& mail)
{
    switch (mail.functionCode) {
    case mmiio::kDigitalInFunction:
        m_digin.take(mail);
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
