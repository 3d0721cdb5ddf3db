/*
 * Keeps the ids of timers whose expiry could not be mailed until their receiver takes them. Only
 * watched receivers have a set of ids; a record for others is dropped. The mutex guards the sets,
 * while m_kept counts the ids in all of them.
 */
#include "ZelGeneral/timer/LostTimerExpiries.h"

namespace zel::thread {

LostTimerExpiries& LostTimerExpiries::instance()
{
    // Never destroyed: timers expire until the very end.
    static LostTimerExpiries* const expiries = new LostTimerExpiries();
    return *expiries;
}

// Call with m_mutex held, and keep it while the iterator is in use.
std::vector<LostTimerExpiries::Watched>::iterator LostTimerExpiries::find(const ProcessIdent& receiver)
{
    auto it = m_watched.begin();
    while (it != m_watched.end() && it->first != receiver) {
        ++it;
    }
    return it;
}

void LostTimerExpiries::watch(const ProcessIdent& receiver)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (find(receiver) == m_watched.end()) {
        m_watched.emplace_back(receiver, std::set<std::int32_t>());
    }
}

void LostTimerExpiries::unwatch(const ProcessIdent& receiver) noexcept
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = find(receiver);
    if (found != m_watched.end()) {
        m_kept.fetch_sub(found->second.size());
        m_watched.erase(found);
    }
}

void LostTimerExpiries::record(const ProcessIdent& receiver, std::int32_t timerId)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = find(receiver);
    // A set holds each id once: timer 7 lost three times raises m_kept by 1 and is handed out
    // once.
    if (found != m_watched.end() && found->second.insert(timerId).second) {
        m_kept.fetch_add(1);
    }
}

std::vector<std::int32_t> LostTimerExpiries::take(const ProcessIdent& receiver)
{
    std::vector<std::int32_t> ids;
    // Spares the lock in the usual case of no losses. An id recorded just after this check waits
    // for the next take.
    if (m_kept.load() == 0) {
        return ids;
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = find(receiver);
    if (found != m_watched.end()) {
        ids.assign(found->second.begin(), found->second.end());
        m_kept.fetch_sub(found->second.size());
        found->second.clear();
    }
    return ids;
}

} // namespace zel::thread
