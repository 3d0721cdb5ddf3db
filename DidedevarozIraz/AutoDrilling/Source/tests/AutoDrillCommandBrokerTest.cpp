/*
 * Checks the command queue from one thread and then under four producers with one consumer: order
 * kept, nothing lost, and 11 given out with false when there is no command.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "AutoDrilling/AutoDrillCommandBroker.h"

namespace {

TEST(AutoDrillCommandBroker, CommandsComeOutInTheOrderAddedAndAnEmptyQueueAnswers11)
{
    AutoDrillCommandBroker broker;
    std::int32_t command = 0;
    EXPECT_TRUE(broker.isEmpty());
    EXPECT_FALSE(broker.peekCommand(command));
    EXPECT_EQ(11, command);
    // Set back to 0 so that the 11 seen next comes from takeCommand() and not from the peek before
    // it.
    command = 0;
    EXPECT_FALSE(broker.takeCommand(command));
    EXPECT_EQ(11, command);

    broker.addCommand(4);
    broker.addCommand(7);
    EXPECT_TRUE(broker.peekCommand(command));
    EXPECT_EQ(4, command);
    EXPECT_TRUE(broker.peekCommand(command));
    EXPECT_EQ(4, command);
    EXPECT_TRUE(broker.takeCommand(command));
    EXPECT_EQ(4, command);
    EXPECT_TRUE(broker.takeCommand(command));
    EXPECT_EQ(7, command);
    EXPECT_TRUE(broker.isEmpty());
}

TEST(AutoDrillCommandBroker, ProducersOnSeveralThreadsLoseNothingAndKeepTheirOwnOrder)
{
    AutoDrillCommandBroker broker;
    constexpr int kProducers = 4;
    constexpr int kEach = 500;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&broker, p] {
            for (int i = 0; i < kEach; ++i) {
                // The number carries its producer and its place: 30499 is the last of producer 3,
                // as 30499 / 10000 is 3 and the rest 499. This holds while kEach stays at 10000 or
                // below.
                broker.addCommand(p * 10000 + i);
            }
        });
    }
    std::vector<int> next(kProducers, 0);
    int taken = 0;
    while (taken < kProducers * kEach) {
        std::int32_t command = 0;
        if (broker.takeCommand(command)) {
            const int producer = command / 10000;
            ASSERT_EQ(next[producer], command % 10000);
            ++next[producer];
            ++taken;
        }
    }
    for (std::thread& t : producers) {
        t.join();
    }
    EXPECT_TRUE(broker.isEmpty());
}

} // namespace
