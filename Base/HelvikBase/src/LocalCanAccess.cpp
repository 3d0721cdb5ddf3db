#include "HelvikBase/LocalCanAccess.h"

#include "ZelGeneral/can/ICan.h"

void LocalCanAccess::canSend(const CanMail& mail) { ::canSend(mail, true); }

void LocalCanAccess::canRegisterReceiver(OSH_Mailbox mailbox, const CanMailHeader& header)
{
    ::canRegisterReceiver(mailbox, header);
}

void LocalCanAccess::canUnregisterReceiver(const CanMailHeader& header) { ::canUnregisterReceiver(header); }
