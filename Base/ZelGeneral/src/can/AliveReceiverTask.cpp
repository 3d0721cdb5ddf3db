#include "ZelGeneral/can/AliveReceiverTask.h"

#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"

namespace {

const char kSource[] = "AliveReceiverTask";
constexpr std::int32_t kLengthLine = 53;
constexpr std::uint32_t kEndPollMs = 1;
constexpr std::uint8_t kToggleBitOff = 0x7F;

} // namespace

AliveReceiverTask::AliveReceiverTask() : AliveReceiverTask(UnitStatusCollection::instance()) {}

AliveReceiverTask::AliveReceiverTask(UnitStatusCollection& collection)
    : m_collection(collection),
      m_mailbox(kMailboxMails, "AliveReceiverMbx"),
      m_stopping(false),
      m_ended(false),
      m_taskIndex(OSH_createTask("AliveReceiverTask", &AliveReceiverTask::taskEntry, kPriority, kStackSize, this,
                                 false))
{
}

AliveReceiverTask::~AliveReceiverTask()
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

void AliveReceiverTask::taskEntry(void* data)
{
    AliveReceiverTask* task = static_cast<AliveReceiverTask*>(data);
    task->run();
    // The last touch of the object: the destructor may go on from here.
    task->m_ended = true;
}

void AliveReceiverTask::run()
{
    if (m_stopping.load()) {
        return;
    }
    canRegisterReceiverForAllModules(m_mailbox.getHandle(), kNet, kHeartbeatCode);
    CanMail mail;
    for (;;) {
        m_mailbox.receive(mail);
        if (m_stopping.load()) {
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
        DebugInfo::reportAssert(kSource, kLengthLine);
        break;
    }
}
