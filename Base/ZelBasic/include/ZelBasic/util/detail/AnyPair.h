// AnyPair<K, V>: an AnyMap entry holding one key of type K (an enumeration,
// written as a 32-bit int) and one value of type V. It stays abstract: each
// concrete entry class derives from one AnyPair, implements clone, writes its
// AnyPair as its base object and exports itself under its own key:
//
//     class QosEntry : public AnyPair<EventMetaDataKey, Qos> {
//         ... clone() returns new QosEntry(key, value) ...
//         template <class Archive> void serialize(Archive& ar, unsigned) {
//             ar & boost::serialization::base_object<AnyPair<EventMetaDataKey, Qos>>(*this);
//         }
//     };
//     BOOST_CLASS_EXPORT_KEY2(QosEntry, "{...}")   // + _IMPLEMENT in one .cpp
//
// Beside its export it may register the same archive written by hand
// (AnyPairArchive.h), which spares Boost's class tables per entry.
//
// This header brings in the archive interfaces, so that an export made after
// it is made for them. A boost::uuids::uuid value is written as its 16 bytes in memory order.
#ifndef ZELBASIC_UTIL_DETAIL_ANYPAIR_H
#define ZELBASIC_UTIL_DETAIL_ANYPAIR_H

#include <boost/serialization/binary_object.hpp>
#include <boost/serialization/void_cast.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelBasic/util/detail/AnyPairBase.h"

namespace zel::util::detail {

template <class Archive, class V>
void serializeAnyPairValue(Archive& ar, V& value)
{
    ar & value;
}

template <class Archive>
void serializeAnyPairValue(Archive& ar, boost::uuids::uuid& value)
{
    ar & boost::serialization::make_binary_object(value.data, sizeof(value.data));
}

template <class K, class V>
class AnyPair : public AnyPairBase {
public:
    using KeyType = K;
    using ValueType = V;

    AnyPair() : key(static_cast<K>(0)), value() {}
    AnyPair(K key, const V& value) : key(key), value(value) {}

    // The base link is registered, not written: key, then value.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        boost::serialization::void_cast_register<AnyPair, AnyPairBase>();
        ar & key;
        serializeAnyPairValue(ar, value);
    }

    K key;
    V value;
};

} // namespace zel::util::detail

#endif
