#include "Base/iomonitor/IoMonitorEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "ZelBasic/TypeInfo.h"
#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"
#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelGeneral/event/Visitor.h"

using namespace zel::iomonitor;
using zel::events::Event;
using zel::util::TypeInfo;

namespace {

constexpr unsigned int kNoHeader = 3;

std::string saved(const Event* event)
{
    std::ostringstream stream;
    {
        zel::serialization::BinaryOutputArchive ar(stream, kNoHeader);
        static_cast<zel::serialization::IOutputArchive&>(ar) << event;
    }
    return stream.str();
}

// Loads an event written through an Event pointer; the archive's failure
// passes to the caller.
boost::intrusive_ptr<Event> loaded(const std::string& data)
{
    std::istringstream stream(data);
    zel::serialization::BinaryInputArchive ar(stream, kNoHeader);
    Event* event = nullptr;
    static_cast<zel::serialization::IInputArchive&>(ar) >> event;
    return boost::intrusive_ptr<Event>(event);
}

void putWord(std::string& data, std::size_t at, std::int32_t value)
{
    for (int i = 0; i < 4; ++i) {
        data[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
    }
}

// A saved event with time, value, childModule and parentModule written into
// its last fields: ... time, value, (the source's object framing), child,
// parent.
std::string withData(const Event& event, std::int32_t time, std::int32_t value, std::int32_t child,
                     std::int32_t parent)
{
    std::string data = saved(&event);
    const std::size_t n = data.size();
    putWord(data, n - 4, parent);
    putWord(data, n - 8, child);
    putWord(data, n - 21, value);
    putWord(data, n - 25, time);
    return data;
}

struct Concrete {
    const char* key;
    std::function<Event*()> make;
    const std::type_info& type;
};

const std::vector<Concrete>& concreteEvents()
{
    static const std::vector<Concrete> all = {
        {"{cddab214-1bf1-4781-b0a4-e15ba65f1105}", [] { return new AnalogInputMonitorNoErrorEvent(); },
         typeid(AnalogInputMonitorNoErrorEvent)},
        {"{8ded3411-0e0c-4c36-9047-9109cf2baae4}", [] { return new AnalogInputMonitorPassiveErrorEvent(); },
         typeid(AnalogInputMonitorPassiveErrorEvent)},
        {"{0261a162-052a-49e8-9276-fcc3035a44bb}", [] { return new AnalogInputMonitorActiveErrorEvent(); },
         typeid(AnalogInputMonitorActiveErrorEvent)},
        {"{d99a1a1a-61e8-4c30-b54c-29facba860cc}", [] { return new DigitalInputMonitorNoEvent(); },
         typeid(DigitalInputMonitorNoEvent)},
        {"{62f5e31e-518e-4412-a8f3-5498a2a3feda}", [] { return new DigitalInputMonitorFlickeringErrorEvent(); },
         typeid(DigitalInputMonitorFlickeringErrorEvent)},
    };
    return all;
}

class InputVisitor : public zel::behavior::Visitor<InputMonitorEvent, void> {
public:
    void visit(InputMonitorEvent&) override { ++calls; }
    int calls = 0;
};

class TwoLevelVisitor : public zel::behavior::Visitor<IoMonitorEvent, void>,
                        public zel::behavior::Visitor<AnalogInputMonitorActiveErrorEvent, void> {
public:
    void visit(IoMonitorEvent&) override { ++base; }
    void visit(AnalogInputMonitorActiveErrorEvent&) override { ++active; }
    int base = 0;
    int active = 0;
};

class OtherVisitor : public zel::behavior::Visitor<IoMonitorResetEvent, void> {
public:
    void visit(IoMonitorResetEvent&) override { ++calls; }
    int calls = 0;
};

} // namespace

TEST(IoMonitorEventsTest, EveryKeyIsRegistered)
{
    for (const Concrete& c : concreteEvents()) {
        EXPECT_TRUE(zel::serialization::SerializationUtils::lookupTypeInfo(c.key) == c.type) << c.key;
    }
    EXPECT_TRUE(zel::serialization::SerializationUtils::lookupTypeInfo("{890d343f-63ce-4a87-a008-72ff480c11f1}") ==
                typeid(IoMonitorResetEvent));
    EXPECT_TRUE(zel::serialization::SerializationUtils::lookupTypeInfo("::zel::iomonitor::MonitorEventInfo") ==
                typeid(MonitorEventInfo));
    EXPECT_TRUE(zel::serialization::SerializationUtils::lookupTypeInfo("::zel::iomonitor::IoMonitorSource") ==
                typeid(IoMonitorSource));
}

TEST(IoMonitorEventsTest, EventsTravelWithTheirClassAndData)
{
    std::int32_t n = 0;
    for (const Concrete& c : concreteEvents()) {
        const boost::intrusive_ptr<Event> original(c.make());
        ++n;
        const std::string data = withData(*original, 1700000000 + n, -n, 7, 2);
        const boost::intrusive_ptr<Event> back = loaded(data);
        ASSERT_TRUE(back) << c.key;
        const Event& backEvent = *back;
        EXPECT_TRUE(typeid(backEvent) == c.type) << c.key;
        EXPECT_EQ(original->getId(), back->getId());
        EXPECT_EQ(original->getPriority(), back->getPriority());
        const IoMonitorEvent& event = dynamic_cast<const IoMonitorEvent&>(backEvent);
        EXPECT_EQ(1700000000 + n, event.getInfo().time);
        EXPECT_EQ(-n, event.getInfo().value);
        EXPECT_EQ(7, event.getSource().childModule);
        EXPECT_EQ(2, event.getSource().parentModule);
        EXPECT_EQ(data, saved(back.get())) << "written again, the bytes are the same";

        const boost::intrusive_ptr<Event> copy = back->clone();
        const Event& copyEvent = *copy;
        EXPECT_TRUE(typeid(copyEvent) == c.type);
        EXPECT_EQ(7, dynamic_cast<const IoMonitorEvent&>(copyEvent).getSource().childModule);
    }

    const boost::intrusive_ptr<Event> reset(new IoMonitorResetEvent());
    const boost::intrusive_ptr<Event> back = loaded(saved(reset.get()));
    ASSERT_TRUE(back);
    const Event& backEvent = *back;
    EXPECT_TRUE(typeid(backEvent) == typeid(IoMonitorResetEvent));
    // The Event part alone: an input-monitor event (its key as long) adds
    // the framing of its two base classes (5 bytes each) and the info and
    // the source (17 bytes each).
    const boost::intrusive_ptr<Event> active(new AnalogInputMonitorActiveErrorEvent());
    EXPECT_EQ(saved(active.get()).size(), saved(reset.get()).size() + 44);
}

TEST(IoMonitorEventsTest, TruncatedOrGarbledArchivesGiveAnErrorAndNoEvent)
{
    const boost::intrusive_ptr<Event> active(new AnalogInputMonitorActiveErrorEvent());
    const std::string data = withData(*active, 5, 6, 7, 8);
    for (std::size_t length : {std::size_t(0), std::size_t(3), std::size_t(20), data.size() / 2,
                               data.size() - 21, data.size() - 1}) {
        boost::intrusive_ptr<Event> event;
        EXPECT_THROW(event = loaded(data.substr(0, length)), std::exception) << length;
        EXPECT_FALSE(event) << length;
    }
    std::string unknownKey = data;
    unknownKey[10] = 'x';
    boost::intrusive_ptr<Event> event;
    EXPECT_THROW(event = loaded(unknownKey), std::exception);
    EXPECT_FALSE(event);
}

TEST(IoMonitorEventsTest, InheritanceDistancesFollowTheClassTree)
{
    const TypeInfo event(typeid(Event));
    const TypeInfo io(typeid(IoMonitorEvent));
    const TypeInfo input(typeid(InputMonitorEvent));
    const TypeInfo reset(typeid(IoMonitorResetEvent));
    for (const Concrete& c : concreteEvents()) {
        const boost::intrusive_ptr<Event> e(c.make());
        EXPECT_EQ(0, e->inheritanceDistance(TypeInfo(c.type)));
        EXPECT_EQ(1, e->inheritanceDistance(input));
        EXPECT_EQ(2, e->inheritanceDistance(io));
        EXPECT_EQ(3, e->inheritanceDistance(event));
        EXPECT_EQ(-1, e->inheritanceDistance(reset));
        EXPECT_TRUE(e->isExactType());
        EXPECT_EQ(0, e->getId());
        EXPECT_EQ(0, dynamic_cast<IoMonitorEvent&>(*e).getInfo().time);
        EXPECT_EQ(0, dynamic_cast<IoMonitorEvent&>(*e).getInfo().value);
    }
    DigitalInputMonitorNoEvent digital;
    for (const Concrete& c : concreteEvents()) {
        if (c.type != typeid(DigitalInputMonitorNoEvent)) {
            EXPECT_EQ(-1, digital.inheritanceDistance(TypeInfo(c.type))) << c.key;
        }
    }
    EXPECT_TRUE(digital.isExactType());
    EXPECT_FALSE(digital.InputMonitorEvent::isExactType());
    const boost::intrusive_ptr<Event> r(new IoMonitorResetEvent());
    EXPECT_EQ(1, r->inheritanceDistance(event));
    EXPECT_EQ(-1, r->inheritanceDistance(io));
    const boost::intrusive_ptr<Event> i(new IoMonitorEvent());
    EXPECT_EQ(-1, i->inheritanceDistance(input));
    EXPECT_EQ(1, i->inheritanceDistance(event));
    const boost::intrusive_ptr<Event> in(new InputMonitorEvent());
    EXPECT_EQ(2, in->inheritanceDistance(event));
}

TEST(IoMonitorEventsTest, VisitorsAreFoundAlongTheChain)
{
    InputVisitor input;
    for (const Concrete& c : concreteEvents()) {
        boost::intrusive_ptr<Event>(c.make())->accept(input);
    }
    EXPECT_EQ(5, input.calls);

    TwoLevelVisitor both;
    AnalogInputMonitorActiveErrorEvent active;
    active.accept(both);
    EXPECT_EQ(1, both.active);
    EXPECT_EQ(0, both.base);
    DigitalInputMonitorNoEvent digital;
    digital.accept(both);
    EXPECT_EQ(1, both.base);

    OtherVisitor other;
    active.accept(other);
    EXPECT_EQ(0, other.calls);
    IoMonitorResetEvent reset;
    reset.accept(other);
    EXPECT_EQ(1, other.calls);
}
