#include "ZelGeneral/can/EmergencyReceiver.h"

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/EmergencyError.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"

EmergencyReceiver::EmergencyReceiver() : EmergencyReceiver(UnitStatusCollection::instance()) {}

EmergencyReceiver::EmergencyReceiver(UnitStatusCollection& collection)
    : m_collection(collection),
      m_receiver({"EmergencyReceiver", kPriority, kStackSize, kMailboxMails, "EmergencyReceiverMbx"}, nullptr,
                 [this](CanMail& mail) { take(mail); })
{
}

void EmergencyReceiver::registerModules(const std::vector<std::int32_t>& modules)
{
    for (std::int32_t module : modules) {
        canRegisterReceiver(m_receiver.getMailbox(), CanMailHeader(kNet, canopen::kEmergencyFunction, false, module));
    }
}

void EmergencyReceiver::take(CanMail& mail)
{
    EmergencyError error;
    if (error.serialize(mail.data, mail.length, false) == EmergencyError::kSerializedSize) {
        m_collection.setEmergencyError(makeUnitId(mail.module), error);
    }
}
