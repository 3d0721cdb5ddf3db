/*
 * Passes each call on unchanged to the matching global CAN function, adding no check, lock or
 * error handling of its own.
 */
#include "IoFsm/IIoCan.h"

#include "ZelGeneral/can/ICan.h"

IIoCan::~IIoCan() = default;

void IoCan::send(const CanMail& mail, bool local) { ::canSend(mail, local); }

void IoCan::registerReceiver(OSH_Mailbox mailbox, const CanMailHeader& header)
{
    ::canRegisterReceiver(mailbox, header);
}

void IoCan::unregisterReceiver(const CanMailHeader& header) { ::canUnregisterReceiver(header); }

bool IoCan::is29Bit(std::uint16_t net) { return ::canIs29Bit(net); }
