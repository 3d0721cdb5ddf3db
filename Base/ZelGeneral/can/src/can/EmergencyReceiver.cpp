#include "ZelGeneral/can/EmergencyReceiver.h"

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/EmergencyError.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"

EmergencyReceiver::EmergencyReceiver() : EmergencyReceiver(UnitStatusCollection::instance()) {}

EmergencyReceiver::EmergencyReceiver(UnitStatusCollection& collection)
    : UnitStatusReceiver(collection, {TaskName{"EmergencyReceiver"}, kSetup, MailboxName{"EmergencyReceiverMbx"}},
                         nullptr, &EmergencyReceiver::take)
{
}

void EmergencyReceiver::registerModules(const std::vector<std::int32_t>& modules)
{
    for (std::int32_t module : modules) {
        canRegisterReceiver(getMailbox(), CanMailHeader(kNet, canopen::kEmergencyFunction, false, module));
    }
}

void EmergencyReceiver::take(UnitStatusCollection& collection, CanMail& mail)
{
    EmergencyError error;
    if (error.serialize(mail.data, mail.length, false) == EmergencyError::kSerializedSize) {
        collection.setEmergencyError(makeUnitId(mail.module), error);
    }
}
