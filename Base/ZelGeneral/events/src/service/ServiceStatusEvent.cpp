/*
 * Registers ServiceStatusEvent with Boost.Serialization for use through base class pointers.
 */
#include "ZelGeneral/service/ServiceStatusEvent.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::service::ServiceStatusEvent)
