#include "ZelGeneral/activecxt/EventProcessor.h"

#include <atomic>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/PriorityEventQueue.h"
#include "activecxt/ContextTestSupport.h"

namespace {

using actxtest::number;
using actxtest::NumberEvent;
using actxtest::OtherEvent;
using zel::activecxt::detail::EventProcessor;
using zel::events::Event;

// Records "name:number" for each call; the answer and a side effect are
// set by the test.
class ScriptedHandler : public zel::events::IEventHandler {
public:
    ScriptedHandler(const std::string& name, std::vector<std::string>& log) : m_name(name), m_log(log) {}

    bool handle(const Event& event) override
    {
        const auto* numbered = dynamic_cast<const NumberEvent*>(&event);
        m_log.push_back(m_name + ":" + (numbered != nullptr ? std::to_string(numbered->getNumber()) : "other"));
        if (action) {
            action(event);
        }
        return answers.empty() ? true : answers[std::min(calls++, answers.size() - 1)];
    }

    std::vector<bool> answers;
    std::size_t calls = 0;
    std::function<void(const Event&)> action;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class EventProcessorTest : public ::testing::Test {
protected:
    void deliver(const boost::intrusive_ptr<Event>& event)
    {
        processor.push(event);
        processor.processAll(false);
    }

    std::vector<std::string> log;
    EventProcessor processor;
};

TEST_F(EventProcessorTest, AnswerIsLearntOncePerEventClass)
{
    ScriptedHandler taker("taker", log);
    ScriptedHandler refuser("refuser", log);
    taker.answers = {true, false};
    refuser.answers = {false, true};
    processor.addHandler(&taker);
    processor.addHandler(&refuser);

    deliver(number(1));
    deliver(number(2));
    deliver(number(3));
    deliver(boost::intrusive_ptr<Event>(new OtherEvent()));

    // The refuser is never asked about NumberEvent again; the taker keeps
    // receiving it although it answers false later. A new class asks all.
    EXPECT_EQ(log, (std::vector<std::string>{"taker:1", "refuser:1", "taker:2", "taker:3", "taker:other",
                                             "refuser:other"}));
}

TEST_F(EventProcessorTest, HandlerAddedLaterIsAskedAfterTheAcceptors)
{
    ScriptedHandler first("first", log);
    ScriptedHandler late("late", log);
    processor.addHandler(&first);
    deliver(number(1));
    processor.addHandler(&late);
    processor.addHandler(&late);
    deliver(number(2));
    deliver(number(3));
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "first:2", "late:2", "first:3", "late:3"}));
    EXPECT_EQ(processor.getHandlerCount(), 2);
}

TEST_F(EventProcessorTest, HandlerRemovingItselfDoesNotStopTheWalk)
{
    ScriptedHandler quitter("quitter", log);
    ScriptedHandler next("next", log);
    quitter.action = [&](const Event&) { processor.removeHandler(&quitter); };
    processor.addHandler(&quitter);
    processor.addHandler(&next);
    deliver(number(1));
    deliver(number(2));
    EXPECT_EQ(log, (std::vector<std::string>{"quitter:1", "next:1", "next:2"}));
}

TEST_F(EventProcessorTest, ConsumedEventEndsItsDelivery)
{
    ScriptedHandler consumer("consumer", log);
    ScriptedHandler after("after", log);
    consumer.action = [](const Event& event) { const_cast<Event&>(event).setConsumed(true); };
    processor.addHandler(&consumer);
    processor.addHandler(&after);
    deliver(number(1));
    consumer.action = nullptr;
    deliver(number(2));
    // The handler behind was left untested and is asked at the next event.
    EXPECT_EQ(log, (std::vector<std::string>{"consumer:1", "consumer:2", "after:2"}));
}

TEST_F(EventProcessorTest, HigherPriorityFirstThenPushOrder)
{
    ScriptedHandler handler("h", log);
    processor.addHandler(&handler);
    processor.push(number(1));
    processor.push(number(2));
    processor.push(number(3, 5));
    processor.push(number(4), number(5));
    processor.processAll(false);
    EXPECT_EQ(log, (std::vector<std::string>{"h:3", "h:1", "h:2", "h:4", "h:5"}));
    EXPECT_FALSE(processor.isProcessing());
}

TEST_F(EventProcessorTest, ExceptionLeavesProcessAllAndTheRestWaits)
{
    ScriptedHandler thrower("thrower", log);
    thrower.action = [](const Event& event) {
        if (static_cast<const NumberEvent&>(event).getNumber() == 1) {
            throw std::runtime_error("boom");
        }
    };
    processor.addHandler(&thrower);
    processor.push(number(1));
    processor.push(number(2));
    EXPECT_THROW(processor.processAll(false), std::runtime_error);
    EXPECT_FALSE(processor.isProcessing());
    processor.processAll(false);
    EXPECT_EQ(log, (std::vector<std::string>{"thrower:1", "thrower:2"}));
}

TEST_F(EventProcessorTest, ProcessNowSwallowsExceptionsAndReachesAllHandlers)
{
    ScriptedHandler thrower("thrower", log);
    ScriptedHandler other("other", log);
    thrower.action = [](const Event&) { throw std::runtime_error("boom"); };
    processor.addHandler(&thrower);
    processor.addHandler(&other);
    const boost::intrusive_ptr<Event> event = number(7);
    processor.processNow(*event);
    EXPECT_EQ(log, (std::vector<std::string>{"thrower:7", "other:7"}));
}

TEST_F(EventProcessorTest, NullHandlerAndNullEventAreRefused)
{
    EXPECT_THROW(processor.addHandler(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_EQ(processor.getHandlerCount(), 0);
    ScriptedHandler handler("h", log);
    processor.addHandler(&handler);
    EXPECT_THROW(processor.push(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(processor.push(number(1), nullptr), zel::assert::AssertNotNullFailure);
    processor.processAll(false);
    EXPECT_TRUE(log.empty());
}

// Events pushed while others are delivered (by a handler, as another thread
// might) must come out as if every push and take went through one
// priority queue: a later event of higher priority overtakes the waiting
// ones, equal priorities keep their push order. Scripts of mixed and of
// equal priorities, pushed before and during the deliveries, against that
// model.
TEST_F(EventProcessorTest, EventsPushedDuringDeliveryAreOrderedAmongTheWaiting)
{
    struct Push {
        int number;
        std::int32_t priority;
    };
    std::mt19937 random(7);
    for (int script = 0; script < 300; ++script) {
        const std::int32_t levels = script % 3 == 0 ? 1 : 3;
        std::uniform_int_distribution<int> count(0, 6);
        std::uniform_int_distribution<std::int32_t> level(1, levels);
        int next = 0;
        const auto makeBatch = [&] {
            std::vector<Push> batch(static_cast<std::size_t>(count(random)));
            for (Push& push : batch) {
                push = Push{next++, 2 * level(random)};
            }
            return batch;
        };
        const std::vector<Push> initial = makeBatch();
        // The batch pushed while event n is delivered.
        std::map<int, std::vector<Push>> during;
        for (int n = 0; n < 40; ++n) {
            during[n] = makeBatch();
        }

        std::vector<int> expected;
        zel::events::PriorityEventQueue model;
        for (const Push& push : initial) {
            model.push(number(push.number, push.priority));
        }
        while (!model.empty()) {
            const int n = static_cast<const NumberEvent&>(*model.top().getEvent()).getNumber();
            model.pop();
            expected.push_back(n);
            for (const Push& push : during[n]) {
                model.push(number(push.number, push.priority));
            }
        }

        EventProcessor scripted;
        std::vector<int> delivered;
        ScriptedHandler handler("h", log);
        handler.action = [&](const Event& event) {
            const int n = static_cast<const NumberEvent&>(event).getNumber();
            delivered.push_back(n);
            for (const Push& push : during[n]) {
                scripted.push(number(push.number, push.priority));
            }
        };
        scripted.addHandler(&handler);
        for (const Push& push : initial) {
            scripted.push(number(push.number, push.priority));
        }
        scripted.processAll(false);
        ASSERT_EQ(delivered, expected) << "script " << script;
    }
}

TEST_F(EventProcessorTest, EventsOfAnotherThreadAreAllDeliveredInPushOrder)
{
    constexpr int kEvents = 20000;
    std::vector<int> delivered;
    delivered.reserve(kEvents);
    ScriptedHandler handler("h", log);
    handler.action = [&](const Event& event) {
        delivered.push_back(static_cast<const NumberEvent&>(event).getNumber());
    };
    processor.addHandler(&handler);
    std::atomic<bool> done{false};
    std::thread pusher([&] {
        for (int i = 0; i < kEvents; ++i) {
            processor.push(number(i));
        }
        done.store(true);
    });
    while (!done.load()) {
        processor.processAll(false);
        log.clear();
    }
    pusher.join();
    processor.processAll(false);
    ASSERT_EQ(delivered.size(), static_cast<std::size_t>(kEvents));
    for (int i = 0; i < kEvents; ++i) {
        ASSERT_EQ(delivered[static_cast<std::size_t>(i)], i);
    }
}

} // namespace
