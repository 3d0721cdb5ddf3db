/*
 * Instantiates the Boost export registration of the four events with keys.
 */
#include "QuorNetTest/NetTestEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(nettest::EvNetPlain)
BOOST_CLASS_EXPORT_IMPLEMENT(nettest::EvNetText)
BOOST_CLASS_EXPORT_IMPLEMENT(nettest::EvNetNumbers)
BOOST_CLASS_EXPORT_IMPLEMENT(nettest::EvNetServiceStatus)
