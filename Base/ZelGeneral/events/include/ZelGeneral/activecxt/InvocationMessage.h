// zel::activecxt::detail::InvocationMessage: the wake-up mail of an active
// context (message id 1000000, no payload). It tells the context's thread,
// asleep in its mailbox, that events wait in its queue.
#ifndef ZELGENERAL_ACTIVECXT_INVOCATIONMESSAGE_H
#define ZELGENERAL_ACTIVECXT_INVOCATIONMESSAGE_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

namespace zel::activecxt::detail {

class InvocationMessage : public Message {
public:
    static constexpr std::int32_t kMessageId = 1000000;

    InvocationMessage() : Message(kMessageId) {}
    void write(ZelMail& /*mail*/) const override {}
    void read(ZelMail& /*mail*/) override {}
};

} // namespace zel::activecxt::detail

#endif
