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
// The task and its registrations are those of UnitStatusReceiver.h.
#ifndef ZELGENERAL_CAN_EMERGENCYRECEIVER_H
#define ZELGENERAL_CAN_EMERGENCYRECEIVER_H

#include <cstdint>
#include <vector>

#include "ZelGeneral/can/UnitStatusReceiver.h"

class EmergencyReceiver : public UnitStatusReceiver {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kEmergencyReceiver, kStackSize, MailboxSize{100}};

    EmergencyReceiver();
    explicit EmergencyReceiver(UnitStatusCollection& collection);

    void registerModules(const std::vector<std::int32_t>& modules);

private:
    static void take(UnitStatusCollection& collection, CanMail& mail);
};

#endif
