// The events that carry messages between contexts: a MessageCarrierEvent
// brings a message with its information and its sender's end point to the
// receiving context; a MessageNotHandledEvent tells the sending context that
// no handler took a message.
#ifndef ZELGENERAL_ACTIVECXT_MESSAGEEVENTS_H
#define ZELGENERAL_ACTIVECXT_MESSAGEEVENTS_H

#include <memory>

#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/event/Event.h"

namespace zel {
namespace messaging {

class MessageCarrierEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(MessageCarrierEvent, zel::events::Event)
public:
    MessageCarrierEvent(const std::shared_ptr<IMessageEndPoint>& sender, const std::shared_ptr<IMessage>& message,
                        const std::shared_ptr<MessageInfo>& info)
        : Event(zel::events::kDefaultEventPriority, 0), m_sender(sender), m_message(message), m_info(info)
    {
    }
    MessageCarrierEvent(const MessageCarrierEvent& other) = default;

    const std::shared_ptr<IMessageEndPoint>& getSender() const { return m_sender; }
    const std::shared_ptr<IMessage>& getMessage() const { return m_message; }
    const std::shared_ptr<MessageInfo>& getInfo() const { return m_info; }

private:
    std::shared_ptr<IMessageEndPoint> m_sender;
    std::shared_ptr<IMessage> m_message;
    std::shared_ptr<MessageInfo> m_info;
};

class MessageNotHandledEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(MessageNotHandledEvent, zel::events::Event)
public:
    MessageNotHandledEvent(const std::shared_ptr<MessageInfo>& info, const std::shared_ptr<IMessageEndPoint>& receiver)
        : Event(zel::events::kDefaultEventPriority, 0), m_info(info), m_receiver(receiver)
    {
    }
    MessageNotHandledEvent(const MessageNotHandledEvent& other) = default;

    const std::shared_ptr<MessageInfo>& getInfo() const { return m_info; }
    const std::shared_ptr<IMessageEndPoint>& getReceiver() const { return m_receiver; }

private:
    std::shared_ptr<MessageInfo> m_info;
    std::shared_ptr<IMessageEndPoint> m_receiver;
};

} // namespace messaging
} // namespace zel

#endif
