/*
 * Hands out posted commands in the order they came and turns the two rock-relative feed commands
 * into forward or backward only when they are read.
 */
#include "MainDrillFSM/DrillCommandBroker.h"

#include "MainDrillFSM/DrillCommands.h"

using namespace rb::drillfsm;

DrillCommandBroker::DrillCommandBroker(const rb::drillControl::IDrillDirection& drillDirection)
    : m_drillDirection(drillDirection)
{
}

int DrillCommandBroker::peekCommand()
{
    return oldest(false);
}

int DrillCommandBroker::takeCommand()
{
    return oldest(true);
}

void DrillCommandBroker::postCommand(int command)
{
    m_commands.add(command);
}

bool DrillCommandBroker::hasCommand()
{
    return !m_commands.isEmpty();
}

int DrillCommandBroker::oldest(bool remove)
{
    // Stays as it is when the queue is empty, so peekCommand and takeCommand then give
    // DrillCmd_None.
    std::int32_t command = DrillCmd_None;
    m_commands.oldest(command, remove);
    return translate(command);
}

int DrillCommandBroker::translate(int command) const
{
    // Asked at every read: the same queued command can come out differently in a peek and a later
    // take if the drilling direction changes between them.
    const bool forwardTowardsRock = m_drillDirection.isDrillingDownwards();
    if (command == DrillCmd_AutoStartDrillFeedTowardsRock) {
        return forwardTowardsRock ? DrillCmd_StartFeedForward : DrillCmd_StartFeedBackward;
    }
    if (command == DrillCmd_AutoStartDrillFeedAwayFromRock) {
        return forwardTowardsRock ? DrillCmd_StartFeedBackward : DrillCmd_StartFeedForward;
    }
    return command;
}
