// zel::activecxt::detail::ACMessageEndPoint: the message end point of an
// active context: it delivers by dispatching events to the context's event
// dispatcher (not owned), so messages are handled on the context's thread.
// The message's quality of service travels in the carrier event's metadata
// (QosEntry under QosKey).
#ifndef ZELGENERAL_ACTIVECXT_ACMESSAGEENDPOINT_H
#define ZELGENERAL_ACTIVECXT_ACMESSAGEENDPOINT_H

#include "ZelGeneral/activecxt/Messaging.h"

namespace zel {
namespace events {
class IEventDispatcher;
}
namespace activecxt {
namespace detail {

class ACMessageEndPoint : public zel::messaging::IMessageEndPoint {
public:
    // A null dispatcher throws AssertNotNullFailure ("dispatcher").
    explicit ACMessageEndPoint(zel::events::IEventDispatcher* dispatcher);

    void deliver(const std::shared_ptr<zel::messaging::IMessage>& message,
                 const std::shared_ptr<zel::messaging::MessageInfo>& info,
                 const std::shared_ptr<zel::messaging::IMessageEndPoint>& sender) override;
    void messageNotHandled(const std::shared_ptr<zel::messaging::MessageInfo>& info,
                           const std::shared_ptr<zel::messaging::IMessageEndPoint>& receiver) override;

private:
    zel::events::IEventDispatcher* m_dispatcher;
};

} // namespace detail
} // namespace activecxt
} // namespace zel

#endif
