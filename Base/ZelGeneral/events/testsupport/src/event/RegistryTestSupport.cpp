#include "event/detail/RegistryTestSupport.h"

BOOST_CLASS_EXPORT_IMPLEMENT(registrytest::TestSubscription)
