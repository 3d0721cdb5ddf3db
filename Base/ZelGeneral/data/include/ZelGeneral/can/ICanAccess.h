// ICanAccess: the part of the CAN functions that the process mail
// forwarding uses, behind an interface so that its tests can run over an
// in-process double. CanAccess forwards to the CAN functions.
#ifndef ZELGENERAL_CAN_ICANACCESS_H
#define ZELGENERAL_CAN_ICANACCESS_H

#include "Hw/os_shell_mailbox.h"

class CanMail;
struct CanMailHeader;

class ICanAccess {
public:
    virtual ~ICanAccess();
    // Sends on the bus only (not locally).
    virtual void canSend(const CanMail& mail) = 0;
    // The mailbox has CanMail slots (CanMailbox).
    virtual void canRegisterReceiver(OSH_Mailbox mailbox, const CanMailHeader& header) = 0;
    virtual void canUnregisterReceiver(const CanMailHeader& header) = 0;
};

#endif
