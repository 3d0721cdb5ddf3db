/*
 * Tracks answers that are still owed, oldest first, and tells an answer someone waits for from one
 * that comes too late. One watch, restarted by await, times the newest entry. timedOut and abandon
 * only clear the awaited mark; the entry stays so that take can still match the late answer.
 */
#include "ZelGeneral/process/AwaitedAnswers.h"

AwaitedAnswers::AwaitedAnswers(ZelStopWatch::TickSource ticks, std::int32_t timeoutMs)
    : m_watch(ticks),
      m_timeoutMs(timeoutMs)
{
}

bool AwaitedAnswers::await(std::int32_t mailId, std::uint8_t sequence)
{
    if (m_owed.size() >= kMaxOwed) {
        return false;
    }
    m_owed.push_back(Owed{mailId, sequence, true});
    m_watch.start(true);
    return true;
}

bool AwaitedAnswers::isAwaiting() const
{
    return !m_owed.empty() && m_owed.back().awaited;
}

// Removes the newest entry altogether, so a later answer can no longer be matched to it.
void AwaitedAnswers::withdraw()
{
    if (isAwaiting()) {
        m_owed.pop_back();
    }
}

bool AwaitedAnswers::timedOut(std::uint8_t& sequence)
{
    if (!isAwaiting() || m_watch.getTime() < m_timeoutMs) {
        return false;
    }
    m_owed.back().awaited = false;
    sequence = m_owed.back().sequence;
    return true;
}

void AwaitedAnswers::abandon()
{
    for (Owed& owed : m_owed) {
        owed.awaited = false;
    }
}

// False with sequence set means that the answer was owed but no longer awaited; if nothing
// matches, sequence is left alone.
bool AwaitedAnswers::take(std::int32_t mailId, std::uint8_t& sequence)
{
    // The answers owed before the first of this kind will not come: the
    // handler answers in order.
    std::size_t first = 0;
    while (first < m_owed.size() && m_owed[first].mailId != mailId) {
        ++first;
    }
    if (first == m_owed.size()) {
        return false;
    }
    const Owed owed = m_owed[first];
    // With mail IDs 5, 7, 7 owed, an answer 7 removes the 5 and the first 7 and leaves the last.
    m_owed.erase(m_owed.begin(), m_owed.begin() + static_cast<std::ptrdiff_t>(first) + 1);
    sequence = owed.sequence;
    return owed.awaited;
}
