#include "PolymorphicTestClasses.h"

BOOST_CLASS_EXPORT_IMPLEMENT(archivetest::Circle)
BOOST_CLASS_EXPORT_IMPLEMENT(archivetest::Unrelated)
