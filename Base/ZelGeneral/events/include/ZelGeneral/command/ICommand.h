// zel::events::ICommand: work that a CommandEvent carries to the
// thread of an event service. It runs there only when isEnabled answers
// true; getResult is handed to the completion event afterwards.
#ifndef ZELGENERAL_COMMAND_ICOMMAND_H
#define ZELGENERAL_COMMAND_ICOMMAND_H

#include <cstdint>

namespace zel::events {

class ICommand {
public:
    virtual ~ICommand();
    virtual bool isEnabled() const = 0;
    virtual void execute() = 0;
    virtual std::intptr_t getResult() const = 0;
};

} // namespace zel::events

#endif
