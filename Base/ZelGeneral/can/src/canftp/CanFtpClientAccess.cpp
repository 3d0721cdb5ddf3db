#include "ZelGeneral/canftp/CanFtpClientAccess.h"

#include "ZelGeneral/canftp/CanFtpClientProxy.h"

CanFtpClientAccess::CanFtpClientAccess()
{
    CanFtpClientProxy::instance();
}

std::int32_t CanFtpClientAccess::handOver(const CanFtpClientMail& mail, std::int32_t clientModule)
{
    return CanFtpClientProxy::instance()->handOver(mail, clientModule);
}
