// The FBD events that carry a message, and the factory that turns an
// uploaded message into its event.
//
//   MessageEvent        the module's address and the message (never empty)
//   EvUploadMsg<T>      an uploaded message of class T, also held as a T
//
// The message-event factory picks the creator registered for the message's
// type byte (7 and 8); an unknown type throws
// detail::RegistryException<FbdMsgType>. The event takes the message over;
// it is released with the last event copy that shares it.
#ifndef IOFBD_MESSAGES_MESSAGEEVENTS_H
#define IOFBD_MESSAGES_MESSAGEEVENTS_H

#include <memory>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "IoFbd/messages/FbdIoAddress.h"
#include "IoFbd/messages/FbdMessage.h"
#include "IoFbd/messages/MessageParsers.h"
#include "ZelGeneral/event/Event.h"

namespace zel::iofbd {

class MessageEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(MessageEvent, zel::events::Event)
public:
    // An empty message throws AssertNotNullFailure ("spMsg").
    MessageEvent(const FbdIoAddress& address, const boost::shared_ptr<FbdMessage>& spMsg);
    MessageEvent(const MessageEvent& other) = default;
    ~MessageEvent() override;

    const FbdIoAddress& getAddress() const { return m_address; }
    const boost::shared_ptr<FbdMessage>& getMessage() const { return m_spMsg; }

private:
    FbdIoAddress m_address;
    boost::shared_ptr<FbdMessage> m_spMsg;
};

template <class T>
class EvUploadMsg : public MessageEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvUploadMsg, MessageEvent)
public:
    EvUploadMsg(const FbdIoAddress& address, const boost::shared_ptr<T>& message)
        : MessageEvent(address, message), m_spTypedMsg(message)
    {
    }
    EvUploadMsg(const EvUploadMsg& other) = default;
    ~EvUploadMsg() override {}

    const boost::shared_ptr<T>& getTypedMessage() const { return m_spTypedMsg; }

private:
    boost::shared_ptr<T> m_spTypedMsg;
};

class IMessageEventCreator {
public:
    // A new event owning the message; a null message throws
    // AssertNotNullFailure ("pMsg").
    virtual boost::intrusive_ptr<zel::events::Event> create(const FbdIoAddress& source,
                                                            std::unique_ptr<FbdMessage> pMsg) = 0;
    virtual ~IMessageEventCreator();
};

using IMessageEventCreatorRegistry = IRegistry<FbdMsgType, IMessageEventCreator*>;

class IMessageEventFactory {
public:
    virtual boost::intrusive_ptr<zel::events::Event> create(const FbdIoAddress& source,
                                                            std::unique_ptr<FbdMessage> pMsg) = 0;
    virtual ~IMessageEventFactory();
};

template <class T>
class UploadMsgEventCreator : public IMessageEventCreator {
public:
    boost::intrusive_ptr<zel::events::Event> create(const FbdIoAddress& source,
                                                    std::unique_ptr<FbdMessage> pMsg) override
    {
        zel::assert::assertNotNull(pMsg.get(), "pMsg", __FILE__, __LINE__);
        T& typed = dynamic_cast<T&>(*pMsg);
        boost::shared_ptr<T> message(&typed);
        pMsg.release();
        return boost::intrusive_ptr<zel::events::Event>(new EvUploadMsg<T>(source, message));
    }
};

// Holds the event creators of types 7 and 8 for the process.
class GlobalMsgEventCreatorRegistry
    : public detail::MeasurementRegistry<IMessageEventCreator, UploadMsgEventCreator<MsgTimeMeasurement>,
                                         UploadMsgEventCreator<MsgMemoryMeasurement>> {};

// A null registry throws AssertNotNullFailure ("pRegistry").
class MessageEventFactory : public IMessageEventFactory {
public:
    explicit MessageEventFactory(IMessageEventCreatorRegistry* pRegistry);
    boost::intrusive_ptr<zel::events::Event> create(const FbdIoAddress& source,
                                                    std::unique_ptr<FbdMessage> pMsg) override;

private:
    IMessageEventCreatorRegistry* m_pRegistry;
};

class GlobalMessageEventFactory : public MessageEventFactory {
public:
    GlobalMessageEventFactory();
};

GlobalMsgEventCreatorRegistry* globalMsgEventCreatorRegistry();
GlobalMessageEventFactory* globalMessageEventFactory();

} // namespace zel::iofbd

#endif
