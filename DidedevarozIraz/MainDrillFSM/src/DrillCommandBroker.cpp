#include "MainDrillFSM/DrillCommandBroker.h"

#include "MainDrillFSM/DrillCommands.h"

using namespace rb::drillfsm;

namespace {

class BrokerLock {
public:
    explicit BrokerLock(ZelMutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ~BrokerLock() { m_mutex.unlock(); }
    BrokerLock(const BrokerLock&) = delete;
    BrokerLock& operator=(const BrokerLock&) = delete;

private:
    ZelMutex& m_mutex;
};

} // namespace

DrillCommandBroker::DrillCommandBroker(const rb::drillControl::IDrillDirection& drillDirection)
    : m_drillDirection(drillDirection)
{
}

int DrillCommandBroker::peekCommand()
{
    int command = DrillCmd_None;
    {
        BrokerLock guard(m_lock);
        if (!m_commands.empty()) {
            command = m_commands.front();
        }
    }
    return translate(command);
}

int DrillCommandBroker::takeCommand()
{
    int command = DrillCmd_None;
    {
        BrokerLock guard(m_lock);
        if (!m_commands.empty()) {
            command = m_commands.front();
            m_commands.pop_front();
        }
    }
    return translate(command);
}

void DrillCommandBroker::postCommand(int command)
{
    BrokerLock guard(m_lock);
    m_commands.push_back(command);
}

bool DrillCommandBroker::hasCommand()
{
    BrokerLock guard(m_lock);
    return !m_commands.empty();
}

int DrillCommandBroker::translate(int command) const
{
    const bool forwardTowardsRock = m_drillDirection.isDrillingDownwards();
    if (command == DrillCmd_AutoStartDrillFeedTowardsRock) {
        return forwardTowardsRock ? DrillCmd_StartFeedForward : DrillCmd_StartFeedBackward;
    }
    if (command == DrillCmd_AutoStartDrillFeedAwayFromRock) {
        return forwardTowardsRock ? DrillCmd_StartFeedBackward : DrillCmd_StartFeedForward;
    }
    return command;
}
