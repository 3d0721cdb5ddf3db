// AliveReceiverTask: the task "AliveReceiverTask" (priority 32) that takes
// the heartbeats of net 0 into a UnitStatusCollection (the program's one
// unless another is given).
//
// When it starts it registers its mailbox "AliveReceiverMbx" (300 CanMails)
// for function code 14 of every module of net 0. Then, for every mail:
// - one data byte: the heartbeat of the module as a whole, unit id
//   makeUnitId(module), NMT state = the byte without its toggle bit (AND
//   0x7F);
// - two data bytes: the heartbeat of a sub-unit, unit id
//   makeUnitId(byte 1, module), NMT state = byte 0;
// - any other length: a failed check ("AliveReceiverTask", line 53), and the
//   mail is skipped;
// and the unit is set alive with its state.
//
// The task and its registrations are those of UnitStatusReceiver.h.
#ifndef ZELGENERAL_CAN_ALIVERECEIVERTASK_H
#define ZELGENERAL_CAN_ALIVERECEIVERTASK_H

#include <cstdint>

#include "ZelGeneral/can/UnitStatusReceiver.h"

class AliveReceiverTask : public UnitStatusReceiver {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kAliveReceiverTask, kStackSize, MailboxSize{300}};

    AliveReceiverTask();
    explicit AliveReceiverTask(UnitStatusCollection& collection);

private:
    static void take(UnitStatusCollection& collection, CanMail& mail);
};

#endif
