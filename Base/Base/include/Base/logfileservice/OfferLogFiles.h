// zel::logfileservice::offerLogFiles<Tag>: makes a log's files reachable
// from every node: a LogFileService with the exporter on the message
// service of the log's context (it lives for the rest of the program),
// then the announcement ServiceAvailableEvent<Tag> with the context's
// service end point, published through the program's service registry
// client. Without a registry client the publication throws
// IllegalStateException ("Registry client has not been set").
#ifndef BASE_LOGFILESERVICE_OFFERLOGFILES_H
#define BASE_LOGFILESERVICE_OFFERLOGFILES_H

#include "Base/logfileservice/LogFileService.h"
#include "Base/logfileservice/ServiceAvailableEvent.h"
#include "ZelGeneral/activecxt/IActiveContext.h"
#include "ZelGeneral/service/GlobalServiceRegistry.h"
#include "ZelGeneral/service/IServiceRegistry.h"
#include "ZelGeneral/service/ServiceEndPointFactory.h"

namespace zel::logfileservice {

template <class Tag>
void offerLogFiles(service::ILogFileExporter* exporter, zel::activecxt::IActiveContext* context)
{
    const boost::shared_ptr<zel::service::IServiceEndPoint> endPoint =
        zel::service::detail::ServiceEndPointFactory::instance()->create(context);
    new service::detail::LogFileService(exporter, context->getMessageService());
    zel::service::GlobalServiceRegistry::getRegistryClient()->publish(
        zel::service::ServiceAvailableEvent<Tag>(endPoint));
}

} // namespace zel::logfileservice

#endif
