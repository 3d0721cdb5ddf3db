#include "ZelGeneral/log/detail/GroupImpl.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "log/TestDatapoints.h"

namespace {

using zel::datapoint::Datapoint;
using zel::datapoint::GroupConfig;
using zel::datapoint::IGroup;
using zel::datapoint::detail::GroupImpl;

// Records the hooks; throws from the added-hook when told.
class HookedGroup : public GroupImpl<IGroup> {
public:
    explicit HookedGroup(const GroupConfig& config) : GroupImpl<IGroup>(config) {}
    std::vector<std::string> hooks;
    bool failAdd = false;

protected:
    void onDatapointAdded(Datapoint* datapoint) override
    {
        hooks.push_back("+" + std::string(datapoint->getConfig().getName().c_str()));
        if (failAdd) {
            throw std::runtime_error("refused");
        }
    }
    void onDatapointRemoved(Datapoint* datapoint) override
    {
        hooks.push_back("-" + std::string(datapoint->getConfig().getName().c_str()));
    }
};

std::vector<Datapoint*> elements(const IGroup& group)
{
    std::vector<Datapoint*> result;
    for (std::int32_t i = 0; i < group.size(); ++i) {
        result.push_back(group.getElement(i));
    }
    return result;
}

TEST(GroupImplTest, AddsOnceRemovesOnceAndKeepsTheOrder)
{
    grouptest::TestLong a("A");
    grouptest::TestLong b("B");
    grouptest::TestLong c("C");
    HookedGroup group(GroupConfig("G"));
    group.add(&a);
    group.add(&b);
    group.add(&a);
    group.add(&c);
    EXPECT_EQ((std::vector<Datapoint*>{&a, &b, &c}), elements(group));

    group.remove(&b);
    group.remove(&b);
    EXPECT_EQ((std::vector<Datapoint*>{&a, &c}), elements(group));
    EXPECT_EQ((std::vector<std::string>{"+A", "+B", "+C", "-B"}), group.hooks);
}

TEST(GroupImplTest, GetElementOutsideTheListFails)
{
    grouptest::TestLong a("A");
    HookedGroup group(GroupConfig("G"));
    EXPECT_THROW(group.getElement(0), zel::assert::AssertIndexWithinBoundsFailure<long>);
    group.add(&a);
    EXPECT_EQ(&a, group.getElement(0));
    for (std::int32_t index : {-1, 1}) {
        const std::string text = failuretest::thrownText<zel::assert::AssertIndexWithinBoundsFailure<long>>(
            [&] { group.getElement(index); });
        EXPECT_NE(std::string::npos, text.find("GroupImpl(96):")) << index << ": " << text;
        EXPECT_NE(std::string::npos, text.find("'index'")) << index << ": " << text;
    }
}

TEST(GroupImplTest, AHookThatThrowsLeavesTheDatapointOut)
{
    grouptest::TestLong a("A");
    grouptest::TestLong b("B");
    HookedGroup group(GroupConfig("G"));
    group.add(&a);
    group.failAdd = true;
    EXPECT_THROW(group.add(&b), std::runtime_error);
    EXPECT_EQ((std::vector<Datapoint*>{&a}), elements(group));
    EXPECT_THROW(group.add(nullptr), zel::assert::AssertNotNullFailure);
}

TEST(GroupImplTest, KeepsItsOwnCopyOfTheConfigurationsClass)
{
    auto* config = new zel::log::detail::CyclicLogGroupConfig("Cyc", 10, 250);
    HookedGroup group(*config);
    delete config;
    const auto& copy = dynamic_cast<const zel::log::detail::CyclicLogGroupConfig&>(group.getConfig());
    EXPECT_STREQ("Cyc", copy.getName().c_str());
    EXPECT_EQ(10, copy.getSize());
    EXPECT_EQ(250, copy.getPeriod());
}

} // namespace
