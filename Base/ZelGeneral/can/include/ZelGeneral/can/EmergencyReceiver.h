// EmergencyReceiver: the task "EmergencyReceiver" (priority 29) that takes
// the CANopen emergency frames of net 0 into a UnitStatusCollection (the
// program's one unless another is given).
//
// registerModules registers its mailbox "EmergencyReceiverMbx" (100
// CanMails) for function code 1 of each listed module. Every mail is read as
// an EmergencyError from its data bytes and handed to setEmergencyError of
// the module as a whole (makeUnitId(module)). A frame of fewer than 8 data
// bytes is the EmergencyError's failed check, and nothing is recorded.
//
// The task is created held and starts with all other tasks. Destruction
// stops it and returns when the task no longer touches the object; the
// registrations stay with the net (mailboxes are never removed).
#ifndef ZELGENERAL_CAN_EMERGENCYRECEIVER_H
#define ZELGENERAL_CAN_EMERGENCYRECEIVER_H

#include <cstdint>
#include <vector>

#include "ZelGeneral/can/CanReceiverTask.h"

class CanMail;
class UnitStatusCollection;

class EmergencyReceiver {
public:
    static constexpr std::int32_t kPriority = 29;
    static constexpr std::uint32_t kStackSize = 0x4000;
    static constexpr std::int32_t kMailboxMails = 100;
    static constexpr std::uint16_t kNet = 0;

    EmergencyReceiver();
    explicit EmergencyReceiver(UnitStatusCollection& collection);
    EmergencyReceiver(const EmergencyReceiver&) = delete;
    EmergencyReceiver& operator=(const EmergencyReceiver&) = delete;

    void registerModules(const std::vector<std::int32_t>& modules);

    OSH_Mailbox getMailbox() const { return m_receiver.getMailbox(); }
    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_receiver.getTaskIndex(); }

private:
    void take(CanMail& mail);

    UnitStatusCollection& m_collection;
    CanReceiverTask m_receiver;
};

#endif
