/*
 * Registers the test events for export once, under their header's keys.
 */
#include "event/detail/ExportedTestEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(eventtest::ExA)
BOOST_CLASS_EXPORT_IMPLEMENT(eventtest::ExB)
BOOST_CLASS_EXPORT_IMPLEMENT(eventtest::ExC)
