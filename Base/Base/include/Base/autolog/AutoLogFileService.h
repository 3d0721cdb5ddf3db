// zel::autolog::AutoLogFileService: names the auto log's file service in its
// announcement, ServiceAvailableEvent<AutoLogFileService> (export key
// "{E2B93671-DC64-446A-935D-ACE0D09D3839}").
#ifndef BASE_AUTOLOG_AUTOLOGFILESERVICE_H
#define BASE_AUTOLOG_AUTOLOGFILESERVICE_H

#include <boost/serialization/export.hpp>

#include "Base/logfileservice/ServiceAvailableEvent.h"

namespace zel::autolog {

struct AutoLogFileService {};

} // namespace zel::autolog

BOOST_CLASS_EXPORT_KEY2(zel::service::ServiceAvailableEvent<zel::autolog::AutoLogFileService>,
                        "{E2B93671-DC64-446A-935D-ACE0D09D3839}")

#endif
