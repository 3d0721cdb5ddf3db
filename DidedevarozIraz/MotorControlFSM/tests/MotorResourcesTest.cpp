// The motor resources: system states from the motors' datapoints, one
// event per changed state.
#include "MotorControlFSM/MotorResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuorSystem/MotorControlEvents.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/AssertionFailure.h"

using namespace rb::motorcontrol;

namespace {

class MotorResourcesTest : public ::testing::Test {
protected:
    std::unique_ptr<MotorResources> make(bool noSeparateFeed)
    {
        return std::make_unique<MotorResources>(noSeparateFeed, true, true, &events, rotation.get(), feed.get(),
                                                lube.get(), extra.get());
    }

    // The names of the published events since the last call.
    std::vector<std::string> published()
    {
        std::vector<std::string> names;
        for (const auto& event : events.published()) {
            const zel::events::Event* e = event.get();
            names.push_back(e == EvRotationSystemStarted::prototype().get()   ? "rotation on"
                            : e == EvRotationSystemStopped::prototype().get() ? "rotation off"
                            : e == EvFeedSystemStarted::prototype().get()     ? "feed on"
                            : e == EvFeedSystemStopped::prototype().get()     ? "feed off"
                            : e == EvAuxilarySystemStarted::prototype().get() ? "aux on"
                            : e == EvAuxilarySystemStopped::prototype().get() ? "aux off"
                            : e == EvLubeSystemStarted::prototype().get()     ? "lube on"
                            : e == EvLubeSystemStopped::prototype().get()     ? "lube off"
                                                                              : "other");
        }
        events.clear();
        return names;
    }

    rigc::test::RecordingEventService events;
    rigc::test::BoolPoint rotation = rigc::test::makeBoolDatapoint(1);
    rigc::test::BoolPoint feed = rigc::test::makeBoolDatapoint(2);
    rigc::test::BoolPoint lube = rigc::test::makeBoolDatapoint(3);
    rigc::test::BoolPoint extra = rigc::test::makeBoolDatapoint(4);
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(MotorResourcesTest, SeparateFeedSystem)
{
    auto resources = make(false);
    EXPECT_TRUE(published().empty());
    rotation->set(true);
    EXPECT_EQ(Names{"rotation on"}, published());
    rotation->set(true);
    EXPECT_TRUE(published().empty());
    extra->set(true);
    EXPECT_EQ(Names{"aux on"}, published());
    feed->set(true);
    EXPECT_EQ(Names{"feed on"}, published()); // aux already started
    extra->set(false);
    EXPECT_TRUE(published().empty());
    feed->set(false);
    EXPECT_EQ((Names{"feed off", "aux off"}), published());
    lube->set(true);
    EXPECT_EQ(Names{"lube on"}, published());
    EXPECT_TRUE(resources->isRotationSystemStarted());
    EXPECT_FALSE(resources->isFeedSystemStarted());
    EXPECT_TRUE(resources->isLubeSystemStarted());
}

TEST_F(MotorResourcesTest, FeedOnTheRotationMotorAndPresentValues)
{
    lube->set(true);
    auto resources = make(true);
    EXPECT_EQ(Names{"lube on"}, published()); // the present value arrives first
    rotation->set(true);
    EXPECT_EQ((Names{"rotation on", "feed on", "aux on"}), published());
    feed->set(false); // not watched
    EXPECT_TRUE(published().empty());
    EXPECT_TRUE(resources->isFeedSystemStarted());
}

TEST_F(MotorResourcesTest, WithoutLubeSystemTheLubeIsAlwaysStarted)
{
    MotorResources resources(false, false, false, &events, rotation.get(), feed.get(), nullptr, nullptr);
    EXPECT_TRUE(resources.isLubeSystemStarted());
    EXPECT_THROW(MotorResources(false, true, false, &events, rotation.get(), feed.get(), nullptr, nullptr),
                 zel::assert::AssertNotNullFailure);
}
