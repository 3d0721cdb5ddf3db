// The events that carry messages between contexts: a MessageCarrierEvent
// brings a message with its information and its sender's end point to the
// receiving context; a MessageNotHandledEvent tells the sending context that
// no handler took a message.
//
// Both travel to contexts on other nodes (priority 2, id 0; class version
// 0), each member as a polymorphic shared pointer after the Event part:
//   MessageCarrierEvent "{C95BFC24-77AE-4cf1-B4EF-B511BF2BC4D7}": the
//     message, the information, the sender (not the member order);
//   MessageNotHandledEvent "{F91D25BC-CE39-4286-A9FE-2EFBB80BDEFF}": the
//     information, the refusing end point.
// A message that crosses nodes must be of an exported class.
#ifndef ZELGENERAL_ACTIVECXT_MESSAGEEVENTS_H
#define ZELGENERAL_ACTIVECXT_MESSAGEEVENTS_H

#include <memory>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>

#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/activecxt/StdSharedPtrForm.h"
#include "ZelGeneral/event/Event.h"

namespace zel::messaging {

class MessageCarrierEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(MessageCarrierEvent, zel::events::Event)
public:
    MessageCarrierEvent(const std::shared_ptr<IMessageEndPoint>& sender, const std::shared_ptr<IMessage>& message,
                        const std::shared_ptr<MessageInfo>& info)
        : Event(zel::events::kDefaultEventPriority, 0), m_sender(sender), m_message(message), m_info(info)
    {
    }
    MessageCarrierEvent(const MessageCarrierEvent& other) = default;
    // Empty, for reading from an archive.
    MessageCarrierEvent() : Event(zel::events::kDefaultEventPriority, 0) {}

    const std::shared_ptr<IMessageEndPoint>& getSender() const { return m_sender; }
    const std::shared_ptr<IMessage>& getMessage() const { return m_message; }
    const std::shared_ptr<MessageInfo>& getInfo() const { return m_info; }

    template <class Archive>
    void save(Archive& ar, const unsigned int /*version*/) const
    {
        ar << boost::serialization::base_object<zel::events::Event>(*this);
        saveShared(ar, m_message);
        saveShared(ar, m_info);
        saveShared(ar, m_sender);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int /*version*/)
    {
        ar >> boost::serialization::base_object<zel::events::Event>(*this);
        loadShared(ar, m_message);
        loadShared(ar, m_info);
        loadShared(ar, m_sender);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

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
    // Empty, for reading from an archive.
    MessageNotHandledEvent() : Event(zel::events::kDefaultEventPriority, 0) {}

    const std::shared_ptr<MessageInfo>& getInfo() const { return m_info; }
    const std::shared_ptr<IMessageEndPoint>& getReceiver() const { return m_receiver; }

    template <class Archive>
    void save(Archive& ar, const unsigned int /*version*/) const
    {
        ar << boost::serialization::base_object<zel::events::Event>(*this);
        saveShared(ar, m_info);
        saveShared(ar, m_receiver);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int /*version*/)
    {
        ar >> boost::serialization::base_object<zel::events::Event>(*this);
        loadShared(ar, m_info);
        loadShared(ar, m_receiver);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    std::shared_ptr<MessageInfo> m_info;
    std::shared_ptr<IMessageEndPoint> m_receiver;
};

} // namespace zel::messaging

BOOST_CLASS_EXPORT_KEY2(zel::messaging::MessageCarrierEvent, "{C95BFC24-77AE-4cf1-B4EF-B511BF2BC4D7}")
BOOST_CLASS_EXPORT_KEY2(zel::messaging::MessageNotHandledEvent, "{F91D25BC-CE39-4286-A9FE-2EFBB80BDEFF}")

#endif
