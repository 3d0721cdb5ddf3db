#include "IoFsm/VoPowIo.h"

#include "Base/iomodules/PowIoLayout.h"

VoPowIo::VoPowIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database,
                 zel::can_open::ICanOpenSDOClientDownload* download)
    : VoReportingIo(process, net, moduleNumber, master, table, database, download,
                    Configuration{"VoPowIo", 205, 209, kConfigurationIndex, -79, -80, kFirstModuleNumber, 94, 215,
                                  220}),
      m_digin(net, moduleNumber, table, ownerIdent(process), database),
      m_out1(net, moduleNumber, master, table, ownerIdent(process), database),
      m_out2(net, moduleNumber, master, table, ownerIdent(process), database)
{
    connect(powio::kDigitalInFunction, false);
    connect(powio::kReportFunction, true);
}

VoPowIo::~VoPowIo() = default;

void VoPowIo::onPdo(CanMail& mail)
{
    switch (mail.functionCode) {
    case powio::kDigitalInFunction:
        m_digin.take(mail);
        break;
    case powio::kReportFunction:
        onReport(mail);
        break;
    default:
        reportUnknownFunction(mail.functionCode);
        break;
    }
}
