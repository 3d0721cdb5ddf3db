#include "AutoDrilling/AutoDrillCommandBroker.h"

namespace {

class AutoBrokerLock {
public:
    explicit AutoBrokerLock(ZelMutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ~AutoBrokerLock() { m_mutex.unlock(); }
    AutoBrokerLock(const AutoBrokerLock&) = delete;
    AutoBrokerLock& operator=(const AutoBrokerLock&) = delete;

private:
    ZelMutex& m_mutex;
};

} // namespace

bool AutoDrillCommandBroker::oldest(std::int32_t& command, bool remove)
{
    AutoBrokerLock guard(m_mutex);
    if (m_commands.empty()) {
        command = kNoCommand;
        return false;
    }
    command = m_commands.front();
    if (remove) {
        m_commands.pop_front();
    }
    return true;
}

bool AutoDrillCommandBroker::peekCommand(std::int32_t& command)
{
    return oldest(command, false);
}

bool AutoDrillCommandBroker::takeCommand(std::int32_t& command)
{
    return oldest(command, true);
}

void AutoDrillCommandBroker::addCommand(std::int32_t command)
{
    AutoBrokerLock guard(m_mutex);
    m_commands.push_back(command);
}

bool AutoDrillCommandBroker::isEmpty()
{
    AutoBrokerLock guard(m_mutex);
    return m_commands.empty();
}
