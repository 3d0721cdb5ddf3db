/*
 * Registers three messaging classes with Boost.Serialization for archiving through base pointers.
 */
#include "ZelGeneral/activecxt/MessageEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::messaging::MessageInfo)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::messaging::MessageCarrierEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::messaging::MessageNotHandledEvent)
