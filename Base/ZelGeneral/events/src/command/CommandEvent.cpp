/*
 * Carries a command through an event queue and runs it when executeCommand is called. If a
 * completion dispatcher was given, the command's result is then sent to it in a CompletionEvent.
 */
#include "ZelGeneral/command/CommandEvent.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/memory/NoDelete.h"
#include "ZelGeneral/thread/CompletionEvent.h"

namespace zel::events {

ICommand::~ICommand() = default;

CommandEvent::CommandEvent(const std::shared_ptr<ICommand>& spCmd, IEventDispatcher* completionDispatcher)
    : Event(2, 0), m_command(spCmd), m_completionDispatcher(completionDispatcher)
{
    ZEL_ASSERT_NOT_NULL(spCmd.get());
}

CommandEvent::CommandEvent(ICommand* pCmd, IEventDispatcher* completionDispatcher)
    : CommandEvent(2, 0, pCmd, completionDispatcher)
{
}

// The NoDelete deleter leaves ownership with the caller, so the command must outlive this event
// and its copies.
CommandEvent::CommandEvent(std::int32_t priority, std::int32_t id, ICommand* pCmd,
                           IEventDispatcher* completionDispatcher)
    : Event(priority, id), m_command(pCmd, zel::memory::NoDelete()), m_completionDispatcher(completionDispatcher)
{
    ZEL_ASSERT_NOT_NULL(pCmd);
}

CommandEvent::~CommandEvent() = default;

// A disabled command is skipped without a completion event, and one that throws sends none either.
void CommandEvent::executeCommand() const
{
    if (!m_command->isEnabled()) {
        return;
    }
    m_command->execute();
    if (m_completionDispatcher != nullptr) {
        // The result is taken as the address of a completion token, so a command used with a
        // dispatcher must return one.
        IAsynchCompletionToken* token = reinterpret_cast<IAsynchCompletionToken*>(m_command->getResult());
        m_completionDispatcher->dispatch(
            boost::intrusive_ptr<Event>(new CompletionEvent(getPriority(), getId(), token)));
    }
}

} // namespace zel::events
