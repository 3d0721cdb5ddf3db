// Event classes with export keys for the tests of subscriptions that travel:
// ExA and ExB <- ExC. The keys have one length, so a test can put a key that
// no class has in place of one of them in written bytes.
#ifndef ZELGENERAL_TESTS_EVENT_DETAIL_EXPORTEDTESTEVENTS_H
#define ZELGENERAL_TESTS_EVENT_DETAIL_EXPORTEDTESTEVENTS_H

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>

#include "ZelGeneral/event/Event.h"

namespace eventtest {

class ExA : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ExA, zel::events::Event)
    ExA() : Event(2, 0) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
    }
};

class ExB : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ExB, zel::events::Event)
    ExB() : Event(2, 0) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
    }
};

class ExC : public ExB {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ExC, ExB)
    ExC() = default;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<ExB>(*this);
    }
};

constexpr const char* kKeyA = "test.sub.A";
constexpr const char* kKeyB = "test.sub.B";
// Keys of the same length that no class is exported under.
constexpr const char* kUnknownKeyX = "test.sub.X";
constexpr const char* kUnknownKeyY = "test.sub.Y";

} // namespace eventtest

BOOST_CLASS_EXPORT_KEY2(eventtest::ExA, "test.sub.A")
BOOST_CLASS_EXPORT_KEY2(eventtest::ExB, "test.sub.B")
BOOST_CLASS_EXPORT_KEY2(eventtest::ExC, "test.sub.C")

#endif
