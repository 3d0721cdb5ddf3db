#include "ZelGeneral/can/CanAccess.h"

#include "ZelGeneral/can/ICan.h"

void CanAccess::canSend(const CanMail& mail)
{
    ::canSend(mail, false);
}

void CanAccess::canRegisterReceiver(OSH_Mailbox mailbox, const CanMailHeader& header)
{
    ::canRegisterReceiver(mailbox, header);
}

void CanAccess::canUnregisterReceiver(const CanMailHeader& header)
{
    ::canUnregisterReceiver(header);
}
