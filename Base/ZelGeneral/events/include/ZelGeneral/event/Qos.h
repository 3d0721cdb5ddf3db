// Qos: the quality of service under which a subscriber receives events, two
// 32-bit integers; the default is {1, 1}. Ordered with second as the major
// key. Written by value as first, then second (one int each), class version
// 0; registered under the key "zel::events::Qos".
#ifndef ZELGENERAL_EVENT_QOS_H
#define ZELGENERAL_EVENT_QOS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"

namespace zel::events {

class Qos {
public:
    Qos() = default;
    Qos(std::int32_t first, std::int32_t second) : first(first), second(second) {}

    bool operator<(const Qos& other) const
    {
        if (second != other.second) {
            return second < other.second;
        }
        return first < other.first;
    }
    bool operator==(const Qos& other) const { return first == other.first && second == other.second; }
    bool operator!=(const Qos& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & first;
        ar & second;
    }

    std::int32_t first = 1;
    std::int32_t second = 1;
};

// The shared default {1, 1} of subscriptions; the same object on every call.
const Qos& defaultQos();

} // namespace zel::events

BOOST_CLASS_EXPORT_KEY2(zel::events::Qos, "zel::events::Qos")

#endif
