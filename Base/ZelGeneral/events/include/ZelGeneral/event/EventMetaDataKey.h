// EventMetaDataKey: the keys of an event's metadata map (Event::getMetaData).
//   NetGuidKey    the network id of the publishing node    (NetGuidEntry)
//   TimeStampKey  the time of first dispatch or publication (TimeStampEntry)
//   QosKey        the Qos of the receiving subscription     (QosEntry)
#ifndef ZELGENERAL_EVENT_EVENTMETADATAKEY_H
#define ZELGENERAL_EVENT_EVENTMETADATAKEY_H

#include <cstdint>

namespace zel::events {

enum EventMetaDataKey : std::int32_t { NetGuidKey = 0, TimeStampKey = 1, QosKey = 2 };

} // namespace zel::events

#endif
