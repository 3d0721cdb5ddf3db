// zel::service::IServiceEndPointFactory and its one implementation
// detail::ServiceEndPointFactory: the service end point of an active
// context, its event service as the dispatcher and its messaging service's
// own end point.
//
//     auto endPoint = ServiceEndPointFactory::instance()->create(&context);
//
// A null context throws AssertNotNullFailure ("pContext") before anything is
// made. The one factory is made on first use under the singleton mutex and
// lives to the end of the program.
#ifndef ZELGENERAL_SERVICE_SERVICEENDPOINTFACTORY_H
#define ZELGENERAL_SERVICE_SERVICEENDPOINTFACTORY_H

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/service/IServiceEndPoint.h"

namespace zel {
namespace activecxt {
class IActiveContext;
}
namespace service {

class IServiceEndPointFactory {
public:
    virtual boost::shared_ptr<IServiceEndPoint> create(zel::activecxt::IActiveContext* pContext) = 0;
    virtual ~IServiceEndPointFactory() = default;
};

namespace detail {

class ServiceEndPointFactory : public IServiceEndPointFactory {
public:
    static IServiceEndPointFactory* instance();

    boost::shared_ptr<IServiceEndPoint> create(zel::activecxt::IActiveContext* pContext) override;
};

} // namespace detail
} // namespace service
} // namespace zel

#endif
