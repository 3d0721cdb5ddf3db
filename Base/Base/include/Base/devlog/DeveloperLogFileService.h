// zel::devlog::DeveloperLogFileService: names the developer log's file
// service in its announcement, ServiceAvailableEvent<DeveloperLogFileService>
// (export key "{EC6BCD2D-3359-4FFF-9DDE-AB52C105C8A6}").
#ifndef BASE_DEVLOG_DEVELOPERLOGFILESERVICE_H
#define BASE_DEVLOG_DEVELOPERLOGFILESERVICE_H

#include <boost/serialization/export.hpp>

#include "Base/logfileservice/ServiceAvailableEvent.h"

namespace zel::devlog {

struct DeveloperLogFileService {};

} // namespace zel::devlog

BOOST_CLASS_EXPORT_KEY2(zel::service::ServiceAvailableEvent<zel::devlog::DeveloperLogFileService>,
                        "{EC6BCD2D-3359-4FFF-9DDE-AB52C105C8A6}")

#endif
