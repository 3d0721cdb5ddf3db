// zel::service::IServiceEndPoint: the address of a service that lives in an
// active context: the context's event dispatcher (not owned by the caller)
// and the message end point of its messaging service.
#ifndef ZELGENERAL_SERVICE_ISERVICEENDPOINT_H
#define ZELGENERAL_SERVICE_ISERVICEENDPOINT_H

#include <memory>

#include <boost/serialization/assume_abstract.hpp>

namespace zel {
namespace events {
class IEventDispatcher;
}
namespace messaging {
class IMessageEndPoint;
}
namespace service {

class IServiceEndPoint {
public:
    virtual zel::events::IEventDispatcher* getEventDispatcher() const = 0;
    virtual const std::shared_ptr<zel::messaging::IMessageEndPoint>& getMessageEndPoint() const = 0;
    virtual ~IServiceEndPoint() = default;

    // End points travel as their exported class; the interface has no data.
    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }
};

} // namespace service
} // namespace zel

BOOST_SERIALIZATION_ASSUME_ABSTRACT(zel::service::IServiceEndPoint)

#endif
