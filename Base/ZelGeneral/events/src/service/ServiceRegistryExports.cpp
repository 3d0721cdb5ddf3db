/*
 * Registers these classes with Boost.Serialization, so that objects of them can be saved and
 * loaded through pointers to their base classes.
 */
#include "ZelGeneral/service/detail/ServiceEndPoint.h"
#include "ZelGeneral/service/detail/ServiceRegistryStartedEvent.h"
#include "ZelGeneral/service/detail/SubscriberCmd.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::service::detail::ServiceEndPoint)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::service::detail::ServiceRegistryStartedEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::service::detail::AddSubscriberCmd)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::service::detail::AddRemoteSubscriberCmd)
