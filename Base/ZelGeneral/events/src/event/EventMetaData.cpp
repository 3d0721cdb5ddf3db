#include "ZelGeneral/event/EventMetaData.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::NetGuidEntry)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::TimeStampEntry)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::QosEntry)
