// Qos values and their order, the null subscription filter, and both in
// archives.
#include <memory>

#include <gtest/gtest.h>

#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/Qos.h"
#include "event/ArchiveBytes.h"
#include "event/TestEvents.h"

using namespace eventtest;
using zel::events::IEventSubscriptionFilter;
using zel::events::NullEventSubscriptionFilter;
using zel::events::Qos;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;

TEST(Qos, DefaultIsOneOne)
{
    EXPECT_EQ(Qos(1, 1), Qos());
    EXPECT_EQ(Qos(1, 1), zel::events::defaultQos());
    EXPECT_EQ(&zel::events::defaultQos(), &zel::events::defaultQos());
}

TEST(Qos, SecondIsTheMajorKey)
{
    struct Case {
        Qos a;
        Qos b;
        bool less;
    };
    const Case cases[] = {
        {Qos(5, 1), Qos(1, 2), true},  {Qos(1, 2), Qos(5, 1), false}, {Qos(1, 2), Qos(2, 2), true},
        {Qos(2, 2), Qos(1, 2), false}, {Qos(2, 2), Qos(2, 2), false}, {Qos(-1, -5), Qos(0, -4), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.less, c.a < c.b) << c.a.first << "," << c.a.second << " < " << c.b.first << "," << c.b.second;
    }
}

TEST(Qos, WrittenByValueAsFirstThenSecond)
{
    const Qos qos(-3, 70000);
    const std::string data = write([&](IOutputArchive& ar) { ar << qos; });
    // Class information (tracked, version 0, object id 0), then the values.
    EXPECT_EQ(hex(bytes({1}) + word(0) + word(0) + word(static_cast<std::uint32_t>(-3)) + word(70000)), hex(data));
    Qos back(0, 0);
    read(data, [&](IInputArchive& ar) { ar >> back; });
    EXPECT_EQ(qos, back);
}

TEST(NullEventSubscriptionFilter, SharedFilterAcceptsEverything)
{
    ASSERT_TRUE(zel::events::nullFilter());
    EXPECT_EQ(zel::events::nullFilter().get(), zel::events::nullFilter().get());
    EXPECT_NE(nullptr, dynamic_cast<const NullEventSubscriptionFilter*>(zel::events::nullFilter().get()));
    EXPECT_TRUE(zel::events::nullFilter()->accepts(new EvA()));
    EXPECT_TRUE(zel::events::nullFilter()->accepts(boost::intrusive_ptr<Event>()));
}

TEST(NullEventSubscriptionFilter, TravelsThroughItsInterface)
{
    NullEventSubscriptionFilter filter;
    const std::string data = savedThrough<IEventSubscriptionFilter>(filter);
    EXPECT_NE(std::string::npos, data.find(text("{47a24546-e537-4784-9188-455e5d3a1ef4}")));

    const auto in = loadedThrough<std::unique_ptr<IEventSubscriptionFilter>>(data);
    ASSERT_NE(nullptr, dynamic_cast<NullEventSubscriptionFilter*>(in.get()));
    EXPECT_TRUE(in->accepts(new EvB()));
}
