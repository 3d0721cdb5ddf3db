// The single-inheritance chain of event classes and the nearest-ancestor
// look-up over a list of registered types.
#include <string>

#include <gtest/gtest.h>

#include "ZelGeneral/activecxt/ACEventServiceEvents.h"
#include "ZelGeneral/event/SingleInheritanceException.h"
#include "ZelGeneral/event/SingleInheritanceLookup.h"
#include "ZelGeneral/event/SingleInheritanceLookupFilterPolicy.h"
#include "event/TestEvents.h"

using namespace eventtest;
using zel::events::nilTypeInfo;
using zel::events::SingleInheritanceException;
using zel::events::SingleInheritanceLookup;
using zel::events::SingleInheritanceRoot;
using zel::util::TypeInfo;

TEST(SingleInheritance, DistanceCountsTheLevelsUpToTheType)
{
    const EvD d;
    EXPECT_EQ(0, d.inheritanceDistance(typeid(EvD)));
    EXPECT_EQ(1, d.inheritanceDistance(typeid(EvC)));
    EXPECT_EQ(3, d.inheritanceDistance(typeid(EvA)));
    EXPECT_EQ(4, d.inheritanceDistance(typeid(Event)));
    EXPECT_EQ(-1, d.inheritanceDistance(typeid(EvOther)));
    EXPECT_EQ(-1, d.inheritanceDistance(typeid(SingleInheritanceRoot)));
    EXPECT_EQ(-1, EvA().inheritanceDistance(typeid(EvD))) << "a descendant is no ancestor";

    const Event plain(2, 0);
    EXPECT_EQ(0, plain.inheritanceDistance(typeid(Event)));
    EXPECT_EQ(-1, plain.inheritanceDistance(typeid(SingleInheritanceRoot)));
}

TEST(SingleInheritance, ExactTypeOnlyForClassesThatJoinTheChain)
{
    EXPECT_TRUE(Event(2, 0).isExactType());
    EXPECT_TRUE(EvD().isExactType());
    EXPECT_FALSE(EvForgetful().isExactType());
}

TEST(SingleInheritance, TheSharedTextIsNoLinkOfTheChain)
{
    const zel::events::UncaughtExceptionEvent uncaught("escaped");
    EXPECT_EQ(0, uncaught.inheritanceDistance(typeid(zel::events::UncaughtExceptionEvent)));
    EXPECT_EQ(1, uncaught.inheritanceDistance(typeid(zel::events::ErrorEvent)));
    EXPECT_EQ(2, uncaught.inheritanceDistance(typeid(Event)));
    EXPECT_EQ(-1, uncaught.inheritanceDistance(typeid(zel::events::TextEvent)));
    EXPECT_TRUE(uncaught.isExactType());

    const zel::events::ErrorEvent error(ZelString("failed"));
    const auto copy = error.clone();
    ASSERT_TRUE(copy->isExactType());
    const auto& copied = dynamic_cast<const zel::events::ErrorEvent&>(*copy);
    EXPECT_EQ(std::string("failed"), copied.getText().c_str());
    EXPECT_EQ(zel::events::kDefaultEventPriority, copied.getPriority());
    EXPECT_EQ(0, copied.getId());
}

TEST(SingleInheritanceLookup, AddTypeKeepsFirstRegistrationOrderWithoutDuplicates)
{
    SingleInheritanceLookup::TypeList types;
    SingleInheritanceLookup::addType(types, typeid(EvB));
    SingleInheritanceLookup::addType(types, typeid(EvA));
    SingleInheritanceLookup::addType(types, typeid(EvB));
    ASSERT_EQ(2u, types.size());
    EXPECT_EQ(TypeInfo(typeid(EvB)), types[0]);
    EXPECT_EQ(TypeInfo(typeid(EvA)), types[1]);
}

TEST(SingleInheritanceLookup, PicksTheNearestProperAncestor)
{
    struct Case {
        const char* name;
        SingleInheritanceLookup::TypeList types;
        const Event* event;
        TypeInfo expected;
    };
    const EvD d;
    const EvB b;
    const EvOther other;
    const Case cases[] = {
        {"nearest of two ancestors", {typeid(EvA), typeid(EvB)}, &d, typeid(EvB)},
        {"order does not matter", {typeid(EvB), typeid(EvA)}, &d, typeid(EvB)},
        {"exact class is skipped", {typeid(EvB)}, &b, nilTypeInfo()},
        {"exact class skipped, ancestor found", {typeid(EvB), typeid(Event)}, &b, typeid(Event)},
        {"unrelated", {typeid(EvA), typeid(EvB)}, &other, nilTypeInfo()},
        {"empty list", {}, &d, nilTypeInfo()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, SingleInheritanceLookup::lookup(c.types, *c.event)) << c.name;
    }
}

TEST(SingleInheritanceLookup, ClassOutsideTheChainThrowsWithItsName)
{
    const EvForgetful forgetful;
    try {
        SingleInheritanceLookup::lookup({}, forgetful);
        FAIL() << "no exception";
    } catch (const SingleInheritanceException& e) {
        EXPECT_STREQ("SingleInheritanceLookup(122): Type 'eventtest::EvForgetful' does not implement the single "
                     "inheritance concept. See macro IMPLEMENT_SINGLE_INHERITANCE_CHAIN.",
                     e.what());
        EXPECT_EQ(TypeInfo(typeid(EvForgetful)), e.getType());
    }
}

TEST(SingleInheritanceLookupFilterPolicy, PassesTheTypeAndItsDescendantsOnly)
{
    using Policy = zel::events::SingleInheritanceLookupFilterPolicy<const EvB, const Event>;
    const EvD d;
    const EvB b;
    EXPECT_EQ(&d, Policy::lookup(d));
    EXPECT_EQ(&b, Policy::lookup(b));
    EXPECT_EQ(nullptr, Policy::lookup(EvA()));
    EXPECT_EQ(nullptr, Policy::lookup(EvOther()));
}
