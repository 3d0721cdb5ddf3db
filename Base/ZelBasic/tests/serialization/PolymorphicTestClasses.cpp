/*
 * Registers the exported test classes with Boost and defines the live-object counters their
 * constructors and destructors update.
 */
#include "PolymorphicTestClasses.h"

BOOST_CLASS_EXPORT_IMPLEMENT(archivetest::Circle)
BOOST_CLASS_EXPORT_IMPLEMENT(archivetest::MarkedCircle)
BOOST_CLASS_EXPORT_IMPLEMENT(archivetest::Unrelated)
BOOST_CLASS_EXPORT_IMPLEMENT(archivetest::Node)

int archivetest::Unrelated::live = 0;
int archivetest::Node::live = 0;
