#include "ZelGeneral/can/EmergencyReceiver.h"

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/EmergencyError.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"

EmergencyReceiver::EmergencyReceiver() : EmergencyReceiver(UnitStatusCollection::instance()) {}

EmergencyReceiver::EmergencyReceiver(UnitStatusCollection& collection)
    : m_collection(collection),
      m_mailbox(kMailboxMails, "EmergencyReceiverMbx"),
      m_task("EmergencyReceiver", kPriority, kStackSize, [this] { run(); })
{
}

EmergencyReceiver::~EmergencyReceiver()
{
    // A full mailbox wakes the task by itself.
    m_task.stop([this] { m_mailbox.trySend(CanMail()); });
}

void EmergencyReceiver::registerModules(const std::vector<std::int32_t>& modules)
{
    for (std::int32_t module : modules) {
        canRegisterReceiver(m_mailbox.getHandle(), CanMailHeader(kNet, kEmergencyCode, false, module));
    }
}

void EmergencyReceiver::run()
{
    CanMail mail;
    for (;;) {
        m_mailbox.receive(mail);
        if (m_task.isStopping()) {
            return;
        }
        take(mail);
    }
}

void EmergencyReceiver::take(CanMail& mail)
{
    EmergencyError error;
    if (error.serialize(mail.data, mail.length, false) == EmergencyError::kSerializedSize) {
        m_collection.setEmergencyError(makeUnitId(mail.module), error);
    }
}
