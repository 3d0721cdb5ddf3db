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
// The task is created held and starts with all other tasks. Destruction
// stops it and returns when the task no longer touches the object; the
// registrations stay with the net (mailboxes are never removed).
#ifndef ZELGENERAL_CAN_ALIVERECEIVERTASK_H
#define ZELGENERAL_CAN_ALIVERECEIVERTASK_H

#include <cstdint>

#include "ZelGeneral/can/CanReceiverTask.h"

class CanMail;
class UnitStatusCollection;

class AliveReceiverTask {
public:
    static constexpr std::int32_t kPriority = 32;
    static constexpr std::uint32_t kStackSize = 0x4000;
    static constexpr std::int32_t kMailboxMails = 300;
    static constexpr std::uint16_t kNet = 0;

    AliveReceiverTask();
    explicit AliveReceiverTask(UnitStatusCollection& collection);
    AliveReceiverTask(const AliveReceiverTask&) = delete;
    AliveReceiverTask& operator=(const AliveReceiverTask&) = delete;

    OSH_Mailbox getMailbox() const { return m_receiver.getMailbox(); }
    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_receiver.getTaskIndex(); }

private:
    void take(const CanMail& mail);

    UnitStatusCollection& m_collection;
    CanReceiverTask m_receiver;
};

#endif
