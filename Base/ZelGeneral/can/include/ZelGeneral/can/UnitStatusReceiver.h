// UnitStatusReceiver: what the receivers that take frames of net 0 into a
// UnitStatusCollection share (AliveReceiverTask, EmergencyReceiver): the
// collection (the program's one unless another is given) and the
// CanReceiverTask that serves the receiver's mailbox. When the task starts
// it hands the mailbox to the receiver's register function (none: the
// receiver registers it itself), then every mail to its take function, with
// the collection.
//
// The task is created held and starts with all other tasks. Destruction
// stops it and returns when the task no longer touches the object; the
// registrations stay with the net (mailboxes are never removed).
#ifndef ZELGENERAL_CAN_UNITSTATUSRECEIVER_H
#define ZELGENERAL_CAN_UNITSTATUSRECEIVER_H

#include <cstdint>

#include "ZelGeneral/can/CanReceiverTask.h"

class CanMail;
class UnitStatusCollection;

class UnitStatusReceiver {
public:
    static constexpr StackSize kStackSize{0x4000};
    static constexpr std::uint16_t kNet = 0;

    using Register = void (*)(OSH_Mailbox mailbox);
    using Take = void (*)(UnitStatusCollection& collection, CanMail& mail);

    UnitStatusReceiver(const UnitStatusReceiver&) = delete;
    UnitStatusReceiver& operator=(const UnitStatusReceiver&) = delete;

    OSH_Mailbox getMailbox() const { return m_receiver.getMailbox(); }
    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_receiver.getTaskIndex(); }

protected:
    UnitStatusReceiver(UnitStatusCollection& collection, const CanReceiverTask::Setup& setup, Register onStart,
                       Take take);
    ~UnitStatusReceiver() = default;

private:
    UnitStatusCollection& m_collection;
    CanReceiverTask m_receiver;
};

#endif
