#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/lfsm/detail/LFsm.h"

using zel::lfsm::LEvent;
using zel::lfsm::LEventPtr;

namespace {

constexpr std::int32_t kGo = 10;      // to SSecond
constexpr std::int32_t kStay = 11;    // self transition
constexpr std::int32_t kQueue = 12;   // dispatch 16 events from inside the state
constexpr std::int32_t kThrow = 13;   // the state function throws
constexpr std::int32_t kChain = 14;   // dispatch kGo from inside, then change state

class TestFsm : public zel::lfsm::LFsm<TestFsm> {
public:
    explicit TestFsm(bool started = true) : LFsm(&TestFsm::sFirst, 15)
    {
        if (started) {
            start();
        }
    }
    void begin() { start(); }

    std::vector<std::string> log;

private:
    StateResult record(const char* state, const LEventPtr& event)
    {
        log.push_back(std::string(state) + ":" + std::to_string(event->getEventNumber()));
        return handled();
    }

    StateResult sFirst(const LEventPtr& event)
    {
        record("first", event);
        switch (event->getEventNumber()) {
        case kGo:
            return transition(&TestFsm::sSecond);
        case kStay:
            return transition(&TestFsm::sFirst);
        case kQueue:
            for (int i = 0; i < 16; ++i) {
                dispatch(new LEvent(100 + i));
            }
            return handled();
        case kThrow:
            dispatch(new LEvent(kStay));
            throw std::runtime_error("state failed");
        case kChain:
            dispatch(new LEvent(kGo));
            return transition(&TestFsm::sSecond);
        default:
            return notHandled();
        }
    }

    StateResult sSecond(const LEventPtr& event) { return record("second", event); }
};

TEST(LFsmTest, StartDeliversInitAndEntryThenTransitionsRunExitAndEntry)
{
    TestFsm fsm;
    EXPECT_EQ((std::vector<std::string>{"first:0", "first:1"}), fsm.log);
    fsm.log.clear();
    fsm.dispatch(new LEvent(kStay));
    EXPECT_EQ((std::vector<std::string>{"first:11", "first:2", "first:1"}), fsm.log);
    fsm.log.clear();
    fsm.dispatch(new LEvent(kGo));
    EXPECT_EQ((std::vector<std::string>{"first:10", "first:2", "second:1"}), fsm.log);
}

TEST(LFsmTest, EventFromStateFunctionIsDeliveredAfterTheStateChange)
{
    TestFsm fsm;
    fsm.log.clear();
    fsm.dispatch(new LEvent(kChain));
    EXPECT_EQ((std::vector<std::string>{"first:14", "first:2", "second:1", "second:10"}), fsm.log);
}

TEST(LFsmTest, DispatchBeforeStartThrowsAndQueuesNothing)
{
    TestFsm fsm(false);
    EXPECT_NE(std::string::npos,
              failuretest::thrownText<zel::exception::IllegalStateException>([&] { fsm.dispatch(new LEvent(kGo)); })
                  .find("LFsm not initialized"));
    fsm.begin();
    EXPECT_EQ((std::vector<std::string>{"first:0", "first:1"}), fsm.log);
}

TEST(LFsmTest, SixteenthQueuedEventDropsTheOldestWithOneReport)
{
    FailedChecks checks;
    TestFsm fsm;
    fsm.log.clear();
    fsm.dispatch(new LEvent(kQueue));
    ASSERT_EQ(1u, checks.count());
    EXPECT_TRUE(checks.contains("Event queue overflow"));
    ASSERT_EQ(16u, fsm.log.size());
    EXPECT_EQ("first:12", fsm.log[0]);
    EXPECT_EQ("first:101", fsm.log[1]);   // 100 was dropped
    EXPECT_EQ("first:115", fsm.log[15]);
}

TEST(LFsmTest, ThrowingStateIsReportedAndLaterEventsStillRun)
{
    FailedChecks checks;
    TestFsm fsm;
    fsm.log.clear();
    EXPECT_THROW(fsm.dispatch(new LEvent(kThrow)), std::runtime_error);
    EXPECT_TRUE(checks.contains("state failed"));
    EXPECT_EQ((std::vector<std::string>{"first:13"}), fsm.log);
    fsm.dispatch(new LEvent(kGo));
    EXPECT_EQ((std::vector<std::string>{"first:13", "first:11", "first:2", "first:1", "first:10", "first:2",
                                        "second:1"}),
              fsm.log);
}

} // namespace
