// CanAccess: ICanAccess over the program's CAN functions.
#ifndef ZELGENERAL_CAN_CANACCESS_H
#define ZELGENERAL_CAN_CANACCESS_H

#include "ZelGeneral/can/ICanAccess.h"

class CanAccess : public ICanAccess {
public:
    void canSend(const CanMail& mail) override;
    void canRegisterReceiver(OSH_Mailbox mailbox, const CanMailHeader& header) override;
    void canUnregisterReceiver(const CanMailHeader& header) override;
};

#endif
