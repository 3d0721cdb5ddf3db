// The shared stinger events and their place in the event chain.
#include <gtest/gtest.h>

#include "Stingers/StingerEvents.h"
#include "ZelBasic/TypeInfo.h"

namespace {

using namespace kalder::stinger;

TEST(StingerEvents, DataFreeEventsAreSharedAndTheFamilyBaseIsCopied)
{
    // Without data there is nothing to copy, so prototype() and clone() both hand out the one
    // shared instance.
    EXPECT_EQ(EvBaseStingersRockContact::prototype().get(), EvBaseStingersRockContact::prototype().get());
    EXPECT_EQ(EvBaseStingersRockContact::prototype().get(), EvBaseStingersRockContact::prototype()->clone().get());
    EXPECT_EQ(EvPressureWarningMessageTimer::prototype().get(),
              EvPressureWarningMessageTimer::prototype()->clone().get());
    // Each event type has its own instance. The casts allow comparing pointers of unrelated types.
    EXPECT_NE(static_cast<const void*>(EvExecute::prototype().get()),
              static_cast<const void*>(EvExecuteLevel_2::prototype().get()));

    // The family base makes a new object in clone(), and the copy must still be exactly of its
    // type.
    PwmStingerManagerFsmEvents plain;
    const boost::intrusive_ptr<zel::events::Event> copy = plain.clone();
    EXPECT_NE(&plain, copy.get());
    EXPECT_TRUE(copy->isExactType());
}

TEST(StingerEvents, InheritanceDistances)
{
    const EvBaseStingersRockContact& event = *EvBaseStingersRockContact::prototype();
    // The distance counts the steps up to the asked type: 0 for itself, 1 for its base, 2 for
    // Event, and -1 for a sibling, which is no base.
    EXPECT_EQ(0, event.inheritanceDistance(zel::util::TypeInfo(typeid(EvBaseStingersRockContact))));
    EXPECT_EQ(1, event.inheritanceDistance(zel::util::TypeInfo(typeid(PwmStingerManagerFsmEvents))));
    EXPECT_EQ(2, event.inheritanceDistance(zel::util::TypeInfo(typeid(zel::events::Event))));
    EXPECT_EQ(-1, event.inheritanceDistance(zel::util::TypeInfo(typeid(EvTopStingersRockContact))));
}

} // namespace
