// zel::activecxt::detail::ACMessageService: the message service of an
// active context. It sends and replies only on its owning thread (the
// context's), numbering every message from 1 on, keeps the reply handlers
// of outstanding requests and, on the context's thread, hands an incoming
// message to the reply handler waiting for it or else to every registered
// message handler; a message nobody takes is reported back to its sender
// (messageNotHandled).
//
// A reply reaches the waiting reply handler only when it comes from the
// context the request was sent to: its sender addresses the same context as
// the request's destination (IMessageEndPoint::addressesSameContext), be it
// the same object or another one (a reply from another node always brings
// a copy read back here). A reply from anywhere else is treated as an
// ordinary message and leaves the request waiting. A request that gets no
// reply within the pending time-out is forgotten (its handler is not
// called); a reply that comes later goes to the message handlers.
//
// Removing a handler also withdraws it as the reply handler of the requests
// still waiting, so its owner removes it before deleting it, whether it was
// added as a message handler or not. A handler removed while a message is
// being offered is not offered that message any more.
#ifndef ZELGENERAL_ACTIVECXT_ACMESSAGESERVICE_H
#define ZELGENERAL_ACTIVECXT_ACMESSAGESERVICE_H

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/activecxt/MessageEvents.h"
#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/event/SingleEventHandler.h"

namespace zel {
namespace events {
class IEventService;
}
namespace thread {
class IThread;
}
namespace time {
class ITimeStampProvider;
}
namespace activecxt::detail {

class ACMessageService : public zel::messaging::IMessageService,
                         public zel::events::SingleEventHandler<zel::messaging::MessageCarrierEvent> {
public:
    static constexpr std::uint32_t kDefaultPendingTimeout = 30000;

    // Registers with the event service. Nothing is owned but the end point;
    // none may be null (AssertNotNullFailure naming it).
    ACMessageService(zel::thread::IThread* owningThread, zel::events::IEventService* eventService,
                     const std::shared_ptr<zel::messaging::IMessageEndPoint>& endPoint,
                     zel::time::ITimeStampProvider* clock, std::uint32_t pendingTimeout = kDefaultPendingTimeout);
    ~ACMessageService() override;
    ACMessageService(const ACMessageService&) = delete;
    ACMessageService& operator=(const ACMessageService&) = delete;

    std::shared_ptr<zel::messaging::MessageInfo> send(const std::shared_ptr<zel::messaging::IMessage>& message,
                                                      const std::shared_ptr<zel::messaging::IMessageEndPoint>& destination,
                                                      zel::messaging::IMessageHandler* replyHandler) override;
    std::shared_ptr<zel::messaging::MessageInfo> reply(const std::shared_ptr<zel::messaging::IMessage>& message,
                                                       const zel::messaging::MessageInfo& request,
                                                       const std::shared_ptr<zel::messaging::IMessageEndPoint>& destination) override;
    std::shared_ptr<zel::messaging::IMessageEndPoint> getEndPoint() const override { return m_endPoint; }
    void addMessageHandler(zel::messaging::IMessageHandler* handler) override;
    void removeMessageHandler(zel::messaging::IMessageHandler* handler) noexcept override;

    using SingleEventHandler::handle;
    void handle(const zel::messaging::MessageCarrierEvent& event) override;

    // Requests waiting for their reply; on the owning thread.
    std::size_t getPendingCount() const { return m_pending.size(); }

private:
    struct PendingReply {
        zel::messaging::IMessageHandler* handler;
        std::shared_ptr<zel::messaging::IMessageEndPoint> destination;
        zel::time::TimeStamp sentAt;
    };

    void checkOwningThread(const char* text, std::int32_t line) const;
    void forgetExpired();
    std::shared_ptr<zel::messaging::MessageInfo> deliver(const std::shared_ptr<zel::messaging::IMessage>& message,
                                                         std::int32_t replyToId,
                                                         const std::shared_ptr<zel::messaging::IMessageEndPoint>& destination);

    std::shared_ptr<zel::messaging::IMessageEndPoint> m_endPoint;
    zel::events::IEventService* m_eventService;
    std::vector<zel::messaging::IMessageHandler*> m_handlers;
    std::map<std::int32_t, PendingReply> m_pending;
    std::int32_t m_nextMessageId;
    zel::thread::IThread* m_owningThread;
    zel::time::ITimeStampProvider* m_clock;
    std::uint32_t m_pendingTimeout;
};

} // namespace activecxt::detail
} // namespace zel

#endif
