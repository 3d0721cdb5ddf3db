// Events that the network tests send between nodes: a plain one with a
// sequence number, one with a text and one with a list of numbers, each
// exported under its own key; EvNetServiceStatus, a service status event
// with a serial number, exported too; and EvUnexported, which has no export
// at all.
#ifndef QUORNETTEST_NETTESTEVENTS_H
#define QUORNETTEST_NETTESTEVENTS_H

#include <cstdint>
#include <string>
#include <vector>

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/service/ServiceStatusEvent.h"

namespace nettest {

// The event to send when only arrival and order matter: sequence tells one instance from the next.
// The default constructor lets an archive create the object first and fill it through serialize
// afterwards.
class EvNetPlain : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvNetPlain, zel::events::Event)
public:
    EvNetPlain() : Event(2, 0) {}
    explicit EvNetPlain(std::int32_t sequence) : Event(2, 0), sequence(sequence) {}

    // One template serves both directions: ar & x writes with an output archive and reads with an
    // input archive, so the two cannot drift apart.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        // The base part goes first, and reading follows the same order, so swapping these steps
        // changes the stream for both ends. base_object also registers the link from derived to
        // base class, which Boost needs to handle the event through a base pointer.
        ar & boost::serialization::base_object<zel::events::Event>(*this);
        ar & sequence;
    }

    std::int32_t sequence = 0;
};

// Carries a payload of variable length, down to the empty string of a default-made event.
class EvNetText : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvNetText, zel::events::Event)
public:
    EvNetText() : Event(2, 0) {}
    explicit EvNetText(const std::string& text) : Event(2, 0), text(text) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
        ar & text;
    }

    std::string text;
};

// Carries a container, whose element count travels with the elements, so an empty list comes back
// as an empty list.
class EvNetNumbers : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvNetNumbers, zel::events::Event)
public:
    EvNetNumbers() : Event(2, 0) {}
    explicit EvNetNumbers(const std::vector<std::int32_t>& numbers) : Event(2, 0), numbers(numbers) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
        ar & numbers;
    }

    std::vector<std::int32_t> numbers;
};

// Derives from Event only by way of ServiceStatusEvent, so its serialize must name that direct
// base; naming Event would leave out the level between.
class EvNetServiceStatus : public zel::service::ServiceStatusEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvNetServiceStatus, zel::service::ServiceStatusEvent)
public:
    EvNetServiceStatus() = default;
    explicit EvNetServiceStatus(std::int32_t serial) : serial(serial) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::service::ServiceStatusEvent>(*this);
        ar & serial;
    }

    std::int32_t serial = 0;
};

// It can be serialized as its own type, but without a key an archive that meets it through an
// Event pointer cannot name the class, unless the type is registered by hand.
class EvUnexported : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvUnexported, zel::events::Event)
public:
    EvUnexported() : Event(2, 0) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
    }
};

} // namespace nettest

// The key is what the stream stores to name the class, so both ends must agree on it and no two
// classes may share one. These macros specialize Boost templates and therefore stand outside the
// namespace.
BOOST_CLASS_EXPORT_KEY2(nettest::EvNetPlain, "{7C1D3E52-4A0B-4F6E-9B1A-2D5E8F301A11}")
BOOST_CLASS_EXPORT_KEY2(nettest::EvNetText, "{7C1D3E52-4A0B-4F6E-9B1A-2D5E8F301A12}")
BOOST_CLASS_EXPORT_KEY2(nettest::EvNetNumbers, "{7C1D3E52-4A0B-4F6E-9B1A-2D5E8F301A13}")
BOOST_CLASS_EXPORT_KEY2(nettest::EvNetServiceStatus, "{7C1D3E52-4A0B-4F6E-9B1A-2D5E8F301A14}")

#endif
