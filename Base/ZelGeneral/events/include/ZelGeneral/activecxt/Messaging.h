// The message interfaces of the active contexts (zel::messaging): messages
// exchanged between contexts, one-way or as request and reply.
//
// IMessage: a message with its quality of service (default {1, 1}).
// MessageInfo: the message id and, for a reply, the id of the request it
// answers (0 for a message that is not a reply). Serialized (export key
// "{6AD22AC4-A7A8-40f5-BEA1-529037BA2C1C}") as the two ids in this order.
// IMessageEndPoint: the address of a context; deliver hands a message to
// the context (any thread, never waits), messageNotHandled tells it that a
// message it sent found no taker, getNode answers the node it lives on;
// addressesSameContext answers whether another end point, perhaps another
// object such as a copy read back from an archive, reaches the same context
// on the same node (by default only the end point itself does).
// Messages that cross nodes are exported classes derived from IMessage,
// which adds no data of its own to their serialized form.
// IMessageHandler: takes messages on the receiving context's thread; true
// when it handled the message.
// IMessageService: a context's sending side and handler registry.
#ifndef ZELGENERAL_ACTIVECXT_MESSAGING_H
#define ZELGENERAL_ACTIVECXT_MESSAGING_H

#include <cstdint>
#include <memory>

#include <boost/serialization/access.hpp>
#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/export.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Qos.h"

namespace zel {
namespace quornet::node {
class IQuorNode;
} // namespace quornet::node
namespace messaging {

class IMessage {
public:
    virtual ~IMessage() = default;
    const zel::events::Qos& getQos() const { return m_qos; }
    void setQos(const zel::events::Qos& qos) { m_qos = qos; }

    // The quality of service does not travel.
    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }

private:
    zel::events::Qos m_qos{1, 1};
};

class MessageInfo {
public:
    // Both ids 0, for reading from an archive.
    MessageInfo() = default;
    MessageInfo(std::int32_t messageId, std::int32_t replyToId) : m_messageId(messageId), m_replyToId(replyToId) {}
    virtual ~MessageInfo() = default;

    std::int32_t getMessageId() const { return m_messageId; }
    std::int32_t getReplyToId() const { return m_replyToId; }
    bool isReply() const { return m_replyToId != 0; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & m_messageId;
        ar & m_replyToId;
    }

private:
    friend class boost::serialization::access;

    std::int32_t m_messageId = 0;
    std::int32_t m_replyToId = 0;
};

class IMessageEndPoint {
public:
    virtual void deliver(const std::shared_ptr<IMessage>& message, const std::shared_ptr<MessageInfo>& info,
                         const std::shared_ptr<IMessageEndPoint>& sender) = 0;
    virtual void messageNotHandled(const std::shared_ptr<MessageInfo>& info,
                                   const std::shared_ptr<IMessageEndPoint>& receiver) = 0;
    virtual boost::shared_ptr<zel::quornet::node::IQuorNode> getNode() const = 0;
    virtual bool addressesSameContext(const IMessageEndPoint& other) const { return &other == this; }
    virtual ~IMessageEndPoint() = default;

    // End points travel as their exported class; the interface has no data.
    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }
};

class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    virtual bool handle(IMessage& message, const MessageInfo& info,
                        const std::shared_ptr<IMessageEndPoint>& sender) = 0;
};

class IMessageSender {
public:
    // Only on the service's own thread, else NotSupportedOperationException.
    // The reply handler (may be null, not owned) gets the reply from the
    // destination, unless the request expires first.
    virtual std::shared_ptr<MessageInfo> send(const std::shared_ptr<IMessage>& message,
                                              const std::shared_ptr<IMessageEndPoint>& destination,
                                              IMessageHandler* replyHandler) = 0;
    virtual std::shared_ptr<MessageInfo> reply(const std::shared_ptr<IMessage>& message, const MessageInfo& request,
                                               const std::shared_ptr<IMessageEndPoint>& destination) = 0;
    virtual ~IMessageSender() = default;
};

class IMessageService : public IMessageSender {
public:
    virtual std::shared_ptr<IMessageEndPoint> getEndPoint() const = 0;
    // Not owned; used on the service's own thread or before the context runs.
    virtual void addMessageHandler(IMessageHandler* handler) = 0;
    // Also withdraws the handler from the replies it still waits for; its
    // owner calls it before the handler goes.
    virtual void removeMessageHandler(IMessageHandler* handler) noexcept = 0;
};

} // namespace messaging
} // namespace zel

BOOST_SERIALIZATION_ASSUME_ABSTRACT(zel::messaging::IMessageEndPoint)
BOOST_CLASS_EXPORT_KEY2(zel::messaging::MessageInfo, "{6AD22AC4-A7A8-40f5-BEA1-529037BA2C1C}")

#endif
