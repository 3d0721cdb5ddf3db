#include "ZelGeneral/can/EmergencyReceiver.h"

#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/EmergencyError.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"

namespace {

constexpr std::uint32_t kEndPollMs = 1;

} // namespace

EmergencyReceiver::EmergencyReceiver() : EmergencyReceiver(UnitStatusCollection::instance()) {}

EmergencyReceiver::EmergencyReceiver(UnitStatusCollection& collection)
    : m_collection(collection),
      m_mailbox(kMailboxMails, "EmergencyReceiverMbx"),
      m_stopping(false),
      m_ended(false),
      m_taskIndex(OSH_createTask("EmergencyReceiver", &EmergencyReceiver::taskEntry, kPriority, kStackSize, this,
                                 false))
{
}

EmergencyReceiver::~EmergencyReceiver()
{
    m_stopping = true;
    if (m_taskIndex != 0) {
        OSH_resumeTask(m_taskIndex);
        // A full mailbox wakes the task by itself.
        m_mailbox.trySend(CanMail());
        while (!m_ended.load()) {
            OSH_sleep(kEndPollMs);
        }
    }
}

void EmergencyReceiver::registerModules(const std::vector<std::int32_t>& modules)
{
    for (std::int32_t module : modules) {
        canRegisterReceiver(m_mailbox.getHandle(), CanMailHeader(kNet, kEmergencyCode, false, module));
    }
}

void EmergencyReceiver::taskEntry(void* data)
{
    EmergencyReceiver* receiver = static_cast<EmergencyReceiver*>(data);
    receiver->run();
    // The last touch of the object: the destructor may go on from here.
    receiver->m_ended = true;
}

void EmergencyReceiver::run()
{
    CanMail mail;
    for (;;) {
        m_mailbox.receive(mail);
        if (m_stopping.load()) {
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
