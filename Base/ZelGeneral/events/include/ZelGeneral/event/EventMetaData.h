// The entries of an event's metadata map (zel::util::AnyMap), one class per
// value type, each keyed by an EventMetaDataKey:
//
//     event.getMetaData().set<TimeStampEntry>(TimeStampKey, now);
//     if (event.getMetaData().contains<QosEntry>(QosKey)) {
//         const Qos& qos = event.getMetaData().get<QosEntry>(QosKey);
//     }
//
// In an archive an entry writes its key (an int) and its value: the uuid as
// its 16 bytes in memory order, the time stamp and the Qos by their own
// serialization. Export keys:
//   NetGuidEntry    "{bda666d8-2a99-41d1-9f48-158a57f73cb5}"
//   TimeStampEntry  "{84db318a-5216-4b97-8b74-aa84462a0b1f}"
//   QosEntry        "{29a4848d-ccda-4afb-93bd-55f627d6f4ce}"
#ifndef ZELGENERAL_EVENT_EVENTMETADATA_H
#define ZELGENERAL_EVENT_EVENTMETADATA_H

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZelBasic/TimeStamp.h"
#include "ZelBasic/util/detail/AnyPair.h"
#include "ZelGeneral/event/EventMetaDataKey.h"
#include "ZelGeneral/event/Qos.h"

namespace zel::events {

namespace detail {

// An entry class over AnyPair<EventMetaDataKey, V> that adds no member.
template <class Derived, class V>
class MetaDataEntry : public zel::util::detail::AnyPair<EventMetaDataKey, V> {
public:
    using Pair = zel::util::detail::AnyPair<EventMetaDataKey, V>;

    MetaDataEntry() = default;
    MetaDataEntry(EventMetaDataKey key, const V& value) : Pair(key, value) {}

    boost::intrusive_ptr<zel::util::detail::AnyPairBase> clone() const override
    {
        return new Derived(this->key, this->value);
    }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        // The entry class itself is the derived side of the registered
        // relation, so that it is read back through an AnyPairBase pointer.
        ar & boost::serialization::base_object<Pair>(static_cast<Derived&>(*this));
    }
};

} // namespace detail

class NetGuidEntry : public detail::MetaDataEntry<NetGuidEntry, boost::uuids::uuid> {
public:
    NetGuidEntry() = default;
    NetGuidEntry(EventMetaDataKey key, const boost::uuids::uuid& value) : MetaDataEntry(key, value) {}
};

class TimeStampEntry : public detail::MetaDataEntry<TimeStampEntry, zel::time::TimeStamp> {
public:
    TimeStampEntry() = default;
    TimeStampEntry(EventMetaDataKey key, const zel::time::TimeStamp& value) : MetaDataEntry(key, value) {}
};

class QosEntry : public detail::MetaDataEntry<QosEntry, Qos> {
public:
    QosEntry() = default;
    QosEntry(EventMetaDataKey key, const Qos& value) : MetaDataEntry(key, value) {}
};

} // namespace zel::events

BOOST_CLASS_EXPORT_KEY2(zel::events::NetGuidEntry, "{bda666d8-2a99-41d1-9f48-158a57f73cb5}")
BOOST_CLASS_EXPORT_KEY2(zel::events::TimeStampEntry, "{84db318a-5216-4b97-8b74-aa84462a0b1f}")
BOOST_CLASS_EXPORT_KEY2(zel::events::QosEntry, "{29a4848d-ccda-4afb-93bd-55f627d6f4ce}")

#endif
