// zel::assertlog::AssertLogFileService: names the assert log's file service
// in its announcement, ServiceAvailableEvent<AssertLogFileService> (export
// key "{10D2E1FF-84C6-40BA-A27B-4B4FD9B4446F}").
#ifndef BASE_ASSERTLOG_ASSERTLOGFILESERVICE_H
#define BASE_ASSERTLOG_ASSERTLOGFILESERVICE_H

#include <boost/serialization/export.hpp>

#include "Base/logfileservice/ServiceAvailableEvent.h"

namespace zel::assertlog {

struct AssertLogFileService {};

} // namespace zel::assertlog

BOOST_CLASS_EXPORT_KEY2(zel::service::ServiceAvailableEvent<zel::assertlog::AssertLogFileService>,
                        "{10D2E1FF-84C6-40BA-A27B-4B4FD9B4446F}")

#endif
