#include "AnyMapTestEntries.h"

BOOST_CLASS_EXPORT_IMPLEMENT(anymaptest::IntEntry)
BOOST_CLASS_EXPORT_IMPLEMENT(anymaptest::TextEntry)
BOOST_CLASS_EXPORT_IMPLEMENT(anymaptest::GuidEntry)
