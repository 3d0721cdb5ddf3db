#include "ZelGeneral/can/AliveReceiverTask.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"

namespace {

const char kAliveReceiverTaskSource[] = "AliveReceiverTask";
constexpr std::int32_t kLengthLine = 53;
constexpr std::uint8_t kToggleBitOff = 0x7F;

} // namespace

AliveReceiverTask::AliveReceiverTask() : AliveReceiverTask(UnitStatusCollection::instance()) {}

AliveReceiverTask::AliveReceiverTask(UnitStatusCollection& collection)
    : m_collection(collection),
      m_mailbox(kMailboxMails, "AliveReceiverMbx"),
      m_task("AliveReceiverTask", kPriority, kStackSize, [this] { run(); })
{
}

AliveReceiverTask::~AliveReceiverTask()
{
    // A full mailbox wakes the task by itself.
    m_task.stop([this] { m_mailbox.trySend(CanMail()); });
}

void AliveReceiverTask::run()
{
    if (m_task.isStopping()) {
        return;
    }
    canRegisterReceiverForAllModules(m_mailbox.getHandle(), kNet, kHeartbeatCode);
    CanMail mail;
    for (;;) {
        m_mailbox.receive(mail);
        if (m_task.isStopping()) {
            return;
        }
        take(mail);
    }
}

void AliveReceiverTask::take(const CanMail& mail)
{
    switch (mail.length) {
    case 1:
        m_collection.setAlive(makeUnitId(mail.module), mail.data[0] & kToggleBitOff);
        break;
    case 2:
        m_collection.setAlive(makeUnitId(mail.data[1], mail.module), mail.data[0]);
        break;
    default:
        DebugInfo::reportAssert(kAliveReceiverTaskSource, kLengthLine);
        break;
    }
}
