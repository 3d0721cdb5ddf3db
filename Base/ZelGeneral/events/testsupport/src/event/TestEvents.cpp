#include "event/TestEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(eventtest::EvMeasured)
