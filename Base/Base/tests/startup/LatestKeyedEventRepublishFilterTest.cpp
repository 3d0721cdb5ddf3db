/*
 * Checks a filter that keeps the event with the highest stamp for each key and replays the kept
 * ones in stamp order. The tests record small events of their own and read the result as the
 * stamps that Collected receives.
 */
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Base/startup/LatestKeyedEventRepublishFilter.h"
#include "ZelGeneral/event/Event.h"

namespace {

using zel::events::Event;
using zel::events::RepublishKey;
using zel::events::TimeStampedEvent;

class EvKeyed : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvKeyed, Event)
    explicit EvKeyed(std::uint8_t owner) : Event(2, 0), owner(owner) {}
    std::uint8_t owner;
};

// A derived event that shares the key of its base, to show that the filter takes subclasses of its
// event type too.
class EvKeyedLater : public EvKeyed {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvKeyedLater, EvKeyed)
    explicit EvKeyedLater(std::uint8_t owner) : EvKeyed(owner) {}
};

class EvUnkeyed : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvUnkeyed, Event)
    EvUnkeyed() : Event(2, 0) {}
};

RepublishKey keyOf(const EvKeyed& event)
{
    // All bytes start at zero and one takes the owner, so two keys are equal exactly when the
    // owners are.
    RepublishKey key{};
    key[15] = event.owner;
    return key;
}

using Filter = zel::events::LatestKeyedEventRepublishFilter<EvKeyed>;

class Collected : public zel::events::ITimeStampedEventInserter {
public:
    void insert(const TimeStampedEvent& event) override { stamps.push_back(event.stamp); }
    std::vector<std::int64_t> stamps;
};

TimeStampedEvent stamped(Event* event, std::int64_t stamp) { return TimeStampedEvent{event, stamp}; }

TEST(LatestKeyedEventRepublishFilterTest, KeepsTheLatestOfEachKey)
{
    Filter filter(&keyOf);
    filter.record(stamped(new EvKeyed(1), 5));
    filter.record(stamped(new EvKeyedLater(1), 7));
    // Stamp 6 arrives last but is older than 7, so it must not replace it.
    filter.record(stamped(new EvKeyed(1), 6));
    Collected out;
    filter.replay(out);
    EXPECT_EQ((std::vector<std::int64_t>{7}), out.stamps);
}

TEST(LatestKeyedEventRepublishFilterTest, ReplaysInPublicationOrder)
{
    Filter filter(&keyOf);
    filter.record(stamped(new EvKeyed(1), 9));
    filter.record(stamped(new EvKeyed(2), 3));
    filter.record(stamped(new EvKeyed(3), 5));
    Collected first;
    filter.replay(first);
    EXPECT_EQ((std::vector<std::int64_t>{3, 5, 9}), first.stamps);
    // A replay leaves the kept events in place, so a second one gives the same stamps.
    Collected second;
    filter.replay(second);
    EXPECT_EQ(first.stamps, second.stamps);
}

TEST(LatestKeyedEventRepublishFilterTest, OtherEventsLeaveItUnchanged)
{
    Filter filter(&keyOf);
    filter.record(stamped(new EvUnkeyed(), 4));
    // A stamp without an event must be passed over, not dereferenced.
    filter.record(TimeStampedEvent{nullptr, 5});
    EXPECT_EQ(0u, filter.size());
    Collected out;
    filter.replay(out);
    EXPECT_TRUE(out.stamps.empty());
}

} // namespace
