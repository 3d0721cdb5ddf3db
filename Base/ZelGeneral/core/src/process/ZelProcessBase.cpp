/*
 * Ties an OS task, a mailbox and an identity together into a process. The constructors create the
 * task and enter the object into one process-wide list; the task then starts in taskEntry, which
 * leads through threadBody to the derived run(). Outgoing messages go through the MailServer,
 * which finds the receiver by its ident. The list serves findProcess and sendToSubscribers, and
 * its mutex also guards the subscriptions of the processes in it.
 */
#include "ZelGeneral/process/ZelProcessBase.h"

#include <vector>

#include "Hw/OsShell.h"
#include "Hw/ZelMutex.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelMutexBase.h"
#include "ZelGeneral/exception/IExceptionHandler.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

typedef ZelMap<ProcessIdent, ZelProcessBase*> ProcessList;

constexpr std::uint32_t kProcessIdleSleep = 10000;
constexpr std::uint32_t kRetryPause = 100;

// Never destroyed: process threads may use them until the very end.
ZelMutex& processListMutex()
{
    static ZelMutex* const mutex = new ZelMutex("ZelProcessBase::ProcessList");
    return *mutex;
}

// Returns the pointer by reference so that enterProcessList can create the list on first use. Read
// or change it only with processListMutex held; it is null until the first process has entered.
ProcessList*& processList()
{
    static ProcessList* list = nullptr;
    return list;
}

const char* processNameOrDefault(const char* name)
{
    return name != nullptr ? name : "NoName";
}

} // namespace

// The mailbox gets the name as passed, null included, while m_name falls back to "NoName" because
// createTask needs a text.
ZelProcessBase::ZelProcessBase(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup,
                               const char* name, zel::exception::IExceptionHandler* handler, bool startLater,
                               const zel::exception::ISafetyActuationConfiguration& configuration)
    : m_ident(),
      m_mailbox(setup.mailboxSize, MailboxName{name}),
      m_taskIndex(0),
      m_name(processNameOrDefault(name)),
      m_subscriptions(),
      m_handler(handler),
      m_catchExceptions(configuration.getFirstFlag())
{
    MailServer* server = MailServer::instance();
    m_ident = ProcessIdent(processId, instance, currentModuleIndex());
    // The mailbox is registered before the task is created: the new thread may run at once, and
    // other processes can reach it by then.
    server->registerProcess(m_ident, m_mailbox.getHandle());
    createTask(setup.priority, setup.stackSize, startLater);
    enterProcessList();
}

ZelProcessBase::ZelProcessBase(std::int32_t processId, const ProcessSetup& setup, const char* name,
                               zel::exception::IExceptionHandler* handler, bool startLater,
                               const zel::exception::ISafetyActuationConfiguration& configuration)
    : ZelProcessBase(processId, 0, setup, name, handler, startLater, configuration)
{
}

// Makes a process without an id of its own: the mailbox has size 0, m_ident stays at its default
// and nothing is registered with the mail server.
ZelProcessBase::ZelProcessBase(const ProcessSetup& setup, const char* name, zel::exception::IExceptionHandler* handler,
                               bool startLater, const zel::exception::ISafetyActuationConfiguration& configuration)
    : m_ident(),
      m_mailbox(MailboxSize{0}),
      m_taskIndex(0),
      m_name(processNameOrDefault(name)),
      m_subscriptions(),
      m_handler(handler),
      m_catchExceptions(configuration.getFirstFlag())
{
    // The results are dropped; the calls matter only for what they do themselves, ahead of the new
    // thread.
    MailServer::instance();
    ProcessMap::instance();
    createTask(setup.priority, setup.stackSize, startLater);
    enterProcessList();
}

ZelProcessBase::~ZelProcessBase() = default;

void ZelProcessBase::createTask(TaskPriority priority, StackSize stackSize, bool startLater)
{
    m_taskIndex = OSH_createTask(m_name.c_str(), &ZelProcessBase::taskEntry, priority, stackSize, this, startLater);
}

// The lock covers both the creation of the list and the insert, so two processes that start
// together cannot each create a list.
void ZelProcessBase::enterProcessList()
{
    MutexLock lock(processListMutex());
    ProcessList*& list = processList();
    if (list == nullptr) {
        list = new ProcessList(kProcessListCapacity);
    }
    list->insert(m_ident, this);
}

void ZelProcessBase::taskEntry(void* data)
{
    static_cast<ZelProcessBase*>(data)->threadBody();
}

void ZelProcessBase::threadBody()
{
    // Without the exception policy the owner may destroy this object as
    // soon as run() returns: nothing of it is touched after that.
    const bool catchExceptions = m_catchExceptions;
    zel::exception::runThreadBody(catchExceptions, m_handler, zel::exception::ThreadInfo(m_name, m_ident),
                                  [this] { run(); });
    // With the exception policy the object has to stay alive, as the thread goes on into afterRun
    // and does not come back. Without it the thread function simply returns.
    if (catchExceptions) {
        afterRun();
    }
}

// Keeps the thread of a finished process busy for good. Its mailbox is still registered, so mails
// are taken out and thrown away; otherwise it would fill up and hold senders that wait for room.
// Without a mailbox there is nothing to drain and the thread just sleeps.
void ZelProcessBase::afterRun()
{
    for (;;) {
        if (m_mailbox.exists()) {
            ZelMail dropped;
            m_mailbox.receive(dropped);
        } else {
            OSH_sleep(kProcessIdleSleep);
        }
    }
}

void ZelProcessBase::resume() { OSH_resumeTask(m_taskIndex); }

void ZelProcessBase::setPriority(TaskPriority priority)
{
    OSH_setTaskPriority(m_taskIndex, priority);
}

void ZelProcessBase::receive(ZelMail& mail) { m_mailbox.receive(mail); }

bool ZelProcessBase::receiveTimeout(ZelMail& mail, std::uint32_t milliseconds)
{
    return m_mailbox.receiveTimeout(mail, milliseconds);
}

bool ZelProcessBase::tryReceive(ZelMail& mail) { return m_mailbox.tryReceive(mail); }

// The send methods start from this mail, which carries the process's own id and instance, and let
// the message fill in the rest through toMail.
ZelMail ZelProcessBase::makeMail() const
{
    return ZelMail(m_ident.getProcessId(), m_ident.getInstance());
}

void ZelProcessBase::send(const ProcessIdent& receiver, const Message& message)
{
    ZelMail mail = makeMail();
    MailServer::instance()->send(receiver, message.toMail(mail));
}

bool ZelProcessBase::sendTimeout(const ProcessIdent& receiver, const Message& message, std::uint32_t milliseconds)
{
    ZelMail mail = makeMail();
    return MailServer::instance()->sendTimeout(receiver, message.toMail(mail), milliseconds);
}

void ZelProcessBase::sendUrgent(const ProcessIdent& receiver, const Message& message)
{
    ZelMail mail = makeMail();
    MailServer::instance()->sendUrgent(receiver, message.toMail(mail));
}

bool ZelProcessBase::sendUrgentTimeout(const ProcessIdent& receiver, const Message& message,
                                       std::uint32_t milliseconds)
{
    ZelMail mail = makeMail();
    return MailServer::instance()->sendUrgentTimeout(receiver, message.toMail(mail), milliseconds);
}

bool ZelProcessBase::trySend(const ProcessIdent& receiver, const Message& message)
{
    ZelMail mail = makeMail();
    return MailServer::instance()->trySend(receiver, message.toMail(mail));
}

bool ZelProcessBase::trySendUrgent(const ProcessIdent& receiver, const Message& message)
{
    ZelMail mail = makeMail();
    return MailServer::instance()->trySendUrgent(receiver, message.toMail(mail));
}

// Takes the list mutex because sendToSubscribers reads these subscriptions from other threads
// under the same lock. An id added twice is stored twice, but the process still gets one mail for
// each message.
void ZelProcessBase::subscribe(std::int32_t messageId)
{
    MutexLock lock(processListMutex());
    m_subscriptions.addTail(messageId);
}

// Takes no lock itself; sendToSubscribers calls it with the list mutex already held.
bool ZelProcessBase::isSubscribed(std::int32_t messageId) const
{
    ZelList<std::int32_t>::Position position = nullptr;
    return m_subscriptions.find(messageId, position);
}

// Gives null for an unknown ident and before the first process exists. The lock ends with the
// lookup, so the caller has to know that the process outlives its use of the pointer.
ZelProcessBase* ZelProcessBase::findProcess(const ProcessIdent& ident)
{
    MutexLock lock(processListMutex());
    const ProcessList* list = processList();
    ZelProcessBase* const* process = list != nullptr ? list->findValue(ident) : nullptr;
    return process != nullptr ? *process : nullptr;
}

// Works in two phases: the receivers are collected under the list mutex, then served without it,
// so the pauses between attempts do not block processes that start, subscribe or look each other
// up.
void ZelProcessBase::sendToSubscribers(const ProcessIdent& excluded, const Message& message,
                                       std::uint32_t maxWaitMs, zel::hw::IOsShell* shell)
{
    zel::hw::IOsShell& pauses = shell != nullptr ? *shell : *zel::hw::OsShell::instance();
    std::vector<ProcessIdent> pending;
    {
        MutexLock lock(processListMutex());
        const ProcessList* list = processList();
        if (list == nullptr) {
            return;
        }
        for (long i = 0; i < list->getCount(); ++i) {
            const ProcessIdent& ident = list->getKeyAt(i);
            const ZelProcessBase* process = list->getValueAt(i);
            if (ident != excluded && process != nullptr && process->isSubscribed(message.getMessageId())) {
                pending.push_back(ident);
            }
        }
    }
    // A receiver that cannot take the mail stays in pending for the next round. The first round
    // comes before the time check, so a maxWaitMs of 0 still gives one attempt. With 250 the
    // rounds run at waited 0, 100, 200 and 300, and the last one ends the loop. Only the pauses
    // are counted, not the time spent sending.
    for (std::uint32_t waited = 0;; waited += kRetryPause) {
        for (auto it = pending.begin(); it != pending.end();) {
            ZelMail mail(it->getProcessId(), it->getInstance());
            it = MailServer::instance()->trySendUrgent(*it, message.toMail(mail)) ? pending.erase(it) : it + 1;
        }
        if (pending.empty() || waited >= maxWaitMs) {
            break;
        }
        pauses.OSH_sleep(kRetryPause);
    }
    // What is left never accepted the mail in time; each such receiver is reported by its process
    // id.
    for (const ProcessIdent& ident : pending) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, ident.getProcessId());
    }
}
