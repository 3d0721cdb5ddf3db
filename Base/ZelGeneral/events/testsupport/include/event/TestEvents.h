// The event classes of the event tests: the chain Event <- EvA <- EvB <- EvC
// <- EvD, an unrelated EvOther, EvForgetful (derived from EvB without
// joining the chain), EvMeasured (a member that travels; measured makes a
// held one) and EvSignal (no data, one shared instance).
#ifndef ZELGENERAL_TESTS_EVENT_TESTEVENTS_H
#define ZELGENERAL_TESTS_EVENT_TESTEVENTS_H

#include <cstdint>
#include <stdexcept>

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>

#include "ZelBasic/StringBuilder.h"
#include "ZelGeneral/event/Event.h"

namespace eventtest {

using zel::events::Event;

class EvA : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvA, Event)
    EvA() : Event(2, 0) {}
    EvA(std::int32_t priority, std::int32_t id) : Event(priority, id) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<Event>(*this);
    }
};

class EvB : public EvA {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvB, EvA)
    EvB() = default;
    EvB(std::int32_t priority, std::int32_t id) : EvA(priority, id) {}
};

class EvC : public EvB {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvC, EvB)
    EvC() = default;
};

class EvD : public EvC {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvD, EvC)
    EvD() = default;
};

class EvOther : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvOther, Event)
    EvOther() : Event(2, 0) {}
};

// Inherits EvB's chain functions instead of giving its own.
class EvForgetful : public EvB {
};

// A travelling member, and a description that fails half-way.
class EvMeasured : public EvA {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvMeasured, EvA)
    EvMeasured() = default;
    explicit EvMeasured(std::int32_t depth) : EvA(3, -119), depth(depth) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<EvA>(*this);
        ar & depth;
    }

    std::int32_t depth = 0;

protected:
    void describe(StringBuilder& text) const override
    {
        text.append("depth ");
        text.append(static_cast<int>(depth));
        throw std::runtime_error("no unit");
    }
};

// A measured event of the depth, held.
inline boost::intrusive_ptr<Event> measured(std::int32_t depth)
{
    return boost::intrusive_ptr<Event>(new EvMeasured(depth));
}

class EvSignal : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvSignal, Event)
    EvSignal() : Event(2, 0) {}
};

} // namespace eventtest

BOOST_CLASS_EXPORT_KEY2(eventtest::EvMeasured, "test.EvMeasured")

#endif
