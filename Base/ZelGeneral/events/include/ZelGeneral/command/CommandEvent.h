// zel::events::CommandEvent: carries an ICommand to the thread of an event
// service, which executes it there and, when the event names a completion
// dispatcher, reports the end with a CompletionEvent.
//
//     auto command = std::make_shared<FlushCommand>(log);
//     context.getEventService()->dispatch(new CommandEvent(command, &owner));
//
// Made from a shared pointer, the event shares the command; made from a
// plain pointer it does not own it, and the caller keeps the command alive
// until the event has been handled. A null command throws
// zel::assert::AssertNotNullFailure. Copies and clones share the command.
#ifndef ZELGENERAL_COMMAND_COMMANDEVENT_H
#define ZELGENERAL_COMMAND_COMMANDEVENT_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/command/ICommand.h"
#include "ZelGeneral/event/Event.h"

namespace zel::events {

class IEventDispatcher;

class CommandEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(CommandEvent, Event)
public:
    // Event integers 2 and 0.
    CommandEvent(const std::shared_ptr<ICommand>& spCmd, IEventDispatcher* completionDispatcher);
    CommandEvent(ICommand* pCmd, IEventDispatcher* completionDispatcher);
    CommandEvent(std::int32_t priority, std::int32_t id, ICommand* pCmd, IEventDispatcher* completionDispatcher);
    CommandEvent(const CommandEvent& other) = default;
    ~CommandEvent() override;

    const std::shared_ptr<ICommand>& getCommand() const { return m_command; }
    IEventDispatcher* getCompletionDispatcher() const { return m_completionDispatcher; }

    // What the event service does with the event on its own thread: nothing
    // unless the command is enabled; otherwise executes it and dispatches a
    // CompletionEvent (this event's integers, the command's result as the
    // completion token) to the completion dispatcher when there is one.
    void executeCommand() const;

private:
    std::shared_ptr<ICommand> m_command;
    IEventDispatcher* m_completionDispatcher;
};

} // namespace zel::events

#endif
