/*
 * Keeps timers in a list sorted by due time and mails their expiries. schedule and cancel only
 * post a request to an OS mailbox; the thread that calls step takes it out and changes the list,
 * which therefore has no lock. Each step waits for a request until the first timer is due, then
 * applies the request or expires timers.
 */
#include "ZelGeneral/timer/TimerScheduler.h"

#include <algorithm>

#include "Hw/OsShell.h"
#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/timer/ITimerMailSender.h"

namespace zel::thread {

namespace {

constexpr std::uint32_t kNoMailboxPause = 1000;

} // namespace

TimerScheduler::TimerScheduler(zel::hw::IOsShell& osShell, ITimerMailSender& mailSender)
    : m_lastTick(osShell.OSH_getTickCount()),
      m_entries(),
      m_osShell(osShell),
      m_mailSender(mailSender),
      m_mailbox(nullptr)
{
    OSH_createMailbox(&m_mailbox, MessageSize{sizeof(TimerSchedulerInfo)}, kMailboxSlots,
                      MailboxName{"TimeSchedulerMBox"});
}

TimerScheduler::TimerScheduler(ITimerMailSender& mailSender)
    : TimerScheduler(*zel::hw::OsShell::instance(), mailSender)
{
}

// The OS shell keeps its mailboxes; only the entries go.
TimerScheduler::~TimerScheduler() = default;

// True means that the request was posted, not that it has been applied.
bool TimerScheduler::post(const TimerSchedulerInfo& request)
{
    if (m_mailbox == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return false;
    }
    OSH_sendMail(m_mailbox, &request);
    return true;
}

bool TimerScheduler::schedule(const ProcessIdent& receiver, std::uint32_t period, bool singleShot,
                              std::int32_t timerId)
{
    TimerSchedulerInfo request;
    request.receiver = receiver;
    request.timerId = timerId;
    request.period = period;
    request.singleShot = singleShot ? 1 : 0;
    return post(request);
}

bool TimerScheduler::cancel(const ProcessIdent& receiver, std::int32_t timerId)
{
    TimerSchedulerInfo request;
    request.receiver = receiver;
    request.timerId = timerId;
    request.cancel = 1;
    return post(request);
}

std::uint32_t TimerScheduler::readTick()
{
    const std::uint32_t now = m_osShell.OSH_getTickCount();
    m_lastTick.store(now);
    return now;
}

void TimerScheduler::step(std::uint32_t maxWait)
{
    const std::uint32_t now = readTick();
    std::uint32_t wait = maxWait;
    if (!m_entries.isEmpty()) {
        // The signed difference is negative for an overdue timer and is raised to 0. Due at 1050
        // with now at 1000 gives a wait of 50; due at 980 gives -20, which would become a huge
        // wait if it were cast unchanged.
        const std::int32_t untilDue = OSH_tickDiff(m_entries.getHead()->value.dueTime, now);
        wait = std::min(maxWait, static_cast<std::uint32_t>(std::max<std::int32_t>(untilDue, 0)));
    }
    if (m_mailbox == nullptr) {
        // No requests can come; keep the wait from turning into a spin.
        OSH_sleep(std::min(wait, kNoMailboxPause));
        expire(true);
        return;
    }
    TimerSchedulerInfo request;
    const bool received =
        wait == 0 ? OSH_tryReceiveMail(m_mailbox, &request) : OSH_receiveMailTimeout(m_mailbox, &request, wait);
    if (received) {
        apply(request);
    } else {
        expire(true);
    }
}

void TimerScheduler::apply(const TimerSchedulerInfo& request)
{
    if (request.cancel != 0) {
        remove(request);
    } else {
        add(request);
    }
}

void TimerScheduler::add(TimerSchedulerInfo entry)
{
    // A repeating timer with period 0 would never move past the current tick.
    if (entry.period == 0) {
        entry.period = 1;
    }
    entry.dueTime = readTick() + entry.period;
    for (ZelList<TimerSchedulerInfo>::Node* node = m_entries.getHead(); node != nullptr; node = node->next) {
        // A timer already in the list keeps its old period and due time; to change them, cancel it
        // first.
        if (node->value.isSameTimer(entry)) {
            return;
        }
    }
    m_entries.addSorted(entry);
}

void TimerScheduler::remove(const TimerSchedulerInfo& request)
{
    for (ZelList<TimerSchedulerInfo>::Position node = m_entries.getHead(); node != nullptr; node = node->next) {
        if (node->value.isSameTimer(request)) {
            m_entries.removeAt(node);
            return;
        }
    }
}

// Handles at most as many expiries as there were entries at the start, so step gets back to its
// mailbox. With sendMails false the timers move on silently.
void TimerScheduler::expire(bool sendMails)
{
    const long count = m_entries.count();
    bool haveSentinel = false;
    TimerSchedulerInfo sentinel;
    for (long i = 0; i < count; ++i) {
        const std::uint32_t now = readTick();
        if (m_entries.isEmpty()) {
            break;
        }
        TimerSchedulerInfo entry = m_entries.getHead()->value;
        if (OSH_tickBefore(now, entry.dueTime)) {
            break;
        }
        // The sentinel marks a timer already handled in this round; the round ends when it heads
        // the list again. The mark passes to timers with an equal or shorter period, as these come
        // back soonest.
        if (!haveSentinel) {
            sentinel = entry;
            haveSentinel = true;
        } else if (entry.isSameTimer(sentinel)) {
            break;
        } else if (entry.period <= sentinel.period) {
            sentinel = entry;
        }
        m_entries.removeHead();
        if (entry.singleShot == 0) {
            // Counts from the old due time, so a late step causes no drift: due 100, period 10,
            // handled at 103 gives 110. Handled at 135, 110 is already past, so the next is 145
            // and the missed expiries shrink to one mail.
            entry.dueTime += entry.period;
            if (OSH_tickBefore(entry.dueTime, now)) {
                entry.dueTime = now + entry.period;
            }
            m_entries.addSorted(entry);
        }
        if (sendMails) {
            m_mailSender.sendTimerMail(entry.receiver, entry.timerId);
        }
    }
}

} // namespace zel::thread
