/*
 * Passes CAN mails on to the global canSend, which the member of the same name would otherwise
 * hide.
 */
#include "HelvikBase/LocalCanAccess.h"

#include "ZelGeneral/can/ICan.h"

void LocalCanAccess::canSend(const CanMail& mail) { ::canSend(mail, true); }
