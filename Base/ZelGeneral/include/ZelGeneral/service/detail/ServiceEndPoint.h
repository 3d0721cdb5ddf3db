// zel::service::detail::ServiceEndPoint: the one IServiceEndPoint, the pair
// of a context's event dispatcher (not owned) and its message end point
// (shared). Immutable once made; read from any thread.
#ifndef ZELGENERAL_SERVICE_DETAIL_SERVICEENDPOINT_H
#define ZELGENERAL_SERVICE_DETAIL_SERVICEENDPOINT_H

#include <memory>

#include "ZelGeneral/service/IServiceEndPoint.h"

namespace zel {
namespace service {
namespace detail {

class ServiceEndPoint : public IServiceEndPoint {
public:
    // No dispatcher, no message end point.
    ServiceEndPoint() = default;
    ServiceEndPoint(zel::events::IEventDispatcher* eventDispatcher,
                    const std::shared_ptr<zel::messaging::IMessageEndPoint>& messageEndPoint)
        : m_eventDispatcher(eventDispatcher), m_messageEndPoint(messageEndPoint)
    {
    }

    zel::events::IEventDispatcher* getEventDispatcher() const override { return m_eventDispatcher; }
    const std::shared_ptr<zel::messaging::IMessageEndPoint>& getMessageEndPoint() const override
    {
        return m_messageEndPoint;
    }

private:
    zel::events::IEventDispatcher* m_eventDispatcher = nullptr;
    std::shared_ptr<zel::messaging::IMessageEndPoint> m_messageEndPoint;
};

} // namespace detail
} // namespace service
} // namespace zel

#endif
