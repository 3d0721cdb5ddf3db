// LocalCanAccess: the CAN access of a role that this program plays beside
// its own modules: every mail it sends goes to the bus and to this program's
// own receivers as well, since the bus never hands a sender its own frames.
// Registrations are CanAccess's, the CAN functions' own.
#ifndef HELVIKBASE_LOCALCANACCESS_H
#define HELVIKBASE_LOCALCANACCESS_H

#include "ZelGeneral/can/CanAccess.h"

class LocalCanAccess : public CanAccess {
public:
    void canSend(const CanMail& mail) override;
};

#endif
