/*
 * Peek and take share one lookup that differs only in whether the code found is removed; an
 * emptied queue answers with kNoCommand.
 */
#include "AutoDrilling/AutoDrillCommandBroker.h"

bool AutoDrillCommandBroker::peekCommand(std::int32_t& command)
{
    command = kNoCommand;
    return m_commands.oldest(command, false);
}

bool AutoDrillCommandBroker::takeCommand(std::int32_t& command)
{
    command = kNoCommand;
    return m_commands.oldest(command, true);
}

void AutoDrillCommandBroker::addCommand(std::int32_t command)
{
    m_commands.add(command);
}

bool AutoDrillCommandBroker::isEmpty()
{
    return m_commands.isEmpty();
}
