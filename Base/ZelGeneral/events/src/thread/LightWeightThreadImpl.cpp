/*
 * Runs jobs one at a time on a task of the OS shell. execute() stores the job, marks the thread
 * busy and sets the invoke event; the loop in run() wakes up, runs the job, clears the mark and
 * sets the executed event, on which waitUntilIdle() waits. The mailbox is separate from this:
 * other threads may post to it, but reading is left to the thread itself.
 */
#include "LightWeightThreadImpl.h"

#include <mutex>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/thread/IRunnable.h"

namespace zel::thread::detail {

namespace {

typedef std::lock_guard<CriticalSection> SectionGuard;

const char* textOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

// A null or empty name gives the lock a fixed name, while the thread's own name stays empty.
std::string lockNameFor(const char* name)
{
    const std::string given = textOrEmpty(name);
    return given.empty() ? std::string("LightWeightThreadImpl") : given;
}

} // namespace

LightWeightThreadImpl::LightWeightThreadImpl(const char* name, const ProcessSetup& setup, bool startLater)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      JobThreadState(setup.priority),
      m_mailbox(nullptr),
      m_name(textOrEmpty(name)),
      m_lockName(lockNameFor(name)),
      m_lock(m_lockName.c_str()),
      m_invoke(nullptr),
      m_executed(nullptr),
      m_ended(nullptr),
      m_runnable(nullptr)
{
    OSH_createEvent(&m_invoke);
    OSH_createEvent(&m_executed);
    OSH_createEvent(&m_ended);
    OSH_createMailbox(&m_mailbox, MessageSize{ZelMail::kMailSize}, setup.mailboxSize, MailboxName{m_name.c_str()});
    OSH_resetEvent(m_invoke);
    OSH_resetEvent(m_executed);
    // The task comes last, since without startLater its loop may begin at once and needs the
    // events.
    registerTask(OSH_createTask(m_name.c_str(), &Task::taskEntry, setup.priority, setup.stackSize, this, startLater));
}

LightWeightThreadImpl::~LightWeightThreadImpl()
{
    // The loop looks at the stop mark after a job, so a job already handed over is still run, and
    // this call lasts as long as it does. The events may be deleted only after that, as the loop
    // uses them.
    stopTask(getTaskIndex(), m_invoke, m_ended);
    OSH_deleteEvent(m_ended);
    OSH_deleteEvent(m_executed);
    OSH_deleteEvent(m_invoke);
}

void LightWeightThreadImpl::setPriority(TaskPriority priority)
{
    storePriority(priority);
    OSH_setTaskPriority(getTaskIndex(), priority);
}

void LightWeightThreadImpl::start()
{
    OSH_resumeTask(getTaskIndex());
}

bool LightWeightThreadImpl::waitUntilIdle()
{
    // A job waiting for its own thread would wait for itself.
    if (isCurrentThread()) {
        return false;
    }
    // The executed event may still be set from an earlier job, as execute() does not reset it, so
    // a wake-up alone proves nothing and the busy mark is checked again.
    while (isBusy()) {
        OSH_waitEvent(m_executed);
        OSH_resetEvent(m_executed);
    }
    return true;
}

void LightWeightThreadImpl::execute(IRunnable* r)
{
    zel::assert::assertNotNull(r, "r", __FILE__, __LINE__);
    {
        // Check and mark form one step under the lock; otherwise two callers could both find the
        // thread idle and one job would be lost.
        SectionGuard guard(m_lock);
        if (isBusy()) {
            throw zel::exception::IllegalStateException(__FILE__, __LINE__, "I'm busy");
        }
        m_runnable.exchange(r);
        setBusy(true);
    }
    OSH_setEvent(m_invoke);
}

void LightWeightThreadImpl::postMessage(const ZelMail& mail)
{
    OSH_sendMail(m_mailbox, mail.data());
}

bool LightWeightThreadImpl::readMessage(ZelMail& mail, std::int32_t timeout)
{
    if (!isCurrentThread()) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Only this thread may read messages.");
    }
    bool taken = false;
    // 0 polls, -1 waits without limit, and other values are passed on as the time limit.
    if (timeout == 0) {
        taken = OSH_tryReceiveMail(m_mailbox, mail.data());
    } else if (timeout == -1) {
        OSH_receiveMail(m_mailbox, mail.data());
        taken = m_mailbox != nullptr;
    } else {
        taken = OSH_receiveMailTimeout(m_mailbox, mail.data(), static_cast<std::uint32_t>(timeout));
    }
    if (taken) {
        mail.rewind();
    }
    return taken;
}

void LightWeightThreadImpl::run()
{
    enterTask();
    for (;;) {
        OSH_waitEvent(m_invoke);
        // Reset before the job, not after it: once finishJob() has cleared the busy mark,
        // execute() may set the event again, and a later reset would lose that job.
        OSH_resetEvent(m_invoke);
        if (isBusy()) {
            runJob(m_runnable.load());
        }
        if (isStopping()) {
            break;
        }
    }
    // The last touch of this object, after which the destructor may go on;
    // with exceptions caught the task body calls afterRun still.
    if (!catchesExceptions()) {
        OSH_setEvent(m_ended);
    }
}

void LightWeightThreadImpl::afterRun()
{
    OSH_setEvent(m_ended);
}

void LightWeightThreadImpl::runJob(IRunnable* runnable)
{
    // A job that throws is finished all the same; the exception then leaves
    // the loop, and the thread runs no further jobs.
    try {
        runnable->run();
    } catch (...) {
        finishJob();
        throw;
    }
    finishJob();
}

void LightWeightThreadImpl::finishJob()
{
    {
        // Under the lock of execute(), so no new job can be stored between the two lines and then
        // be wiped by the second.
        SectionGuard guard(m_lock);
        setBusy(false);
        m_runnable.exchange(nullptr);
    }
    // Set after the mark is cleared, so that a woken waiter finds the thread idle.
    OSH_setEvent(m_executed);
}

} // namespace zel::thread::detail
