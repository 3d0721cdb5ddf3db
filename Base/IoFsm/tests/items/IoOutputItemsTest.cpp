/*
 * Checks the digital and analog output items from the writer's request in the test database to the
 * value the module would send, and back through the feedback item. Age is measured on the
 * fixture's clock, which only advance moves in these tests, so the order write, advance, update
 * decides whether a supervised item throws. The ramp tests also depend on the cycle interval, a
 * setting shared by the whole process, which their fixture sets and resets.
 */
#include <gtest/gtest.h>

#include "Base/io/AoutItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/io/IoCycleInterval.h"
#include "Base/io/IoOutTimeoutException.h"
#include "IoFsmTest/IoItemTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace iotest;
using zel::iofsm::IoOutTimeoutException;

// Differs from the element 1 that digitalOut uses, so a time-out that mixed up unit and index
// would be noticed.
constexpr std::int32_t kOwnIndex = 2;

OutputDbTableItem digitalOut(std::int32_t request, std::int32_t force, bool supervised, std::int32_t maxAge)
{
    // The request is bound at element 1, which is why the tests write it with index 1. A force id
    // of -1 means there is no alternative request.
    return OutputDbTableItem(1, request, kFeedback, 1, supervised, maxAge, force);
}

TEST(DigoutItemTest, SupervisionThrowsOnlyWhenConfiguredEnabledAndWritten)
{
    struct Case {
        const char* name;
        bool supervised;
        bool enabled;
        bool written;
        std::uint32_t age;
        bool throws;
    };
    // The limit is 500 ms and must be exceeded: 500 passes, 501 throws. A request never written
    // has no age to judge, so it stays quiet even after 5000 ms.
    const Case cases[] = {
        {"stale", true, true, true, 501, true},
        {"at the time-out", true, true, true, 500, false},
        {"fresh", true, true, true, 100, false},
        {"never written", true, true, false, 5000, false},
        {"not configured", false, true, true, 5000, false},
        {"switched off", true, false, true, 5000, false},
    };
    for (const Case& c : cases) {
        IoItemFixture f;
        DigoutItem item(f.access());
        item.configure(f.process, digitalOut(kOutBool, -1, c.supervised, 500), kOwnIndex);
        ASSERT_TRUE(item.isConfigured());
        item.setSupervision(c.enabled);
        if (c.written) {
            // Written before the clock moves, so the request is exactly c.age old at update.
            f.output(kOutBool).setBool(true, 1, false, false);
        }
        f.advance(c.age);
        if (c.throws) {
            // A try block instead of EXPECT_THROW, because the identity carried by the exception
            // is checked as well.
            try {
                item.update();
                ADD_FAILURE() << c.name;
            } catch (const IoOutTimeoutException& timeout) {
                EXPECT_EQ(kOutBool, timeout.getIdent().id);
                EXPECT_EQ(1, timeout.getIdent().index);
                EXPECT_EQ(kOwnIndex, timeout.getIdent().unit);
                EXPECT_NE(std::string::npos, std::string(timeout.what()).find("Io out timeout, Id:710 Index:1 Unit:2."));
            }
        } else {
            EXPECT_NO_THROW(item.update()) << c.name;
            // Without supervision an old request stays in force, so 5000 ms later the output is
            // still on. A request never written counts as off.
            EXPECT_EQ(c.written, item.value()) << c.name;
        }
    }
}

TEST(DigoutItemTest, AWriterRepeatingTheSameValueIsNotTakenForDead)
{
    IoItemFixture f;
    DigoutItem item(f.access());
    item.configure(f.process, digitalOut(kOutBool, -1, true, 300), kOwnIndex);
    // Ten rounds last 2000 ms against a limit of 300, so this passes only if each write renews the
    // age, even when the value does not change.
    for (int cycle = 0; cycle < 10; ++cycle) {
        f.output(kOutBool).setBool(true, 1, false, false);
        f.advance(200);
        EXPECT_NO_THROW(item.update()) << cycle;
    }
    // With no write in this round the request is now 400 ms old, past the 300 ms allowed.
    f.advance(200);
    EXPECT_THROW(item.update(), IoOutTimeoutException);
}

TEST(DigoutItemTest, AFreshAlternativeWinsAndAStaleOneLeavesThePrimary)
{
    IoItemFixture f;
    DigoutItem item(f.access());
    item.configure(f.process, digitalOut(kOutBool, kOutAlt, false, 500), kOwnIndex);
    ASSERT_EQ(2u, f.db->subscriptions.size());
    f.output(kOutBool).setBool(false, 1, false, false);
    f.output(kOutAlt).setBool(true, 1, false, false);
    // At 100 ms both requests are fresh and the alternative's true beats the primary's false.
    // After 500 ms more both are 600 ms old: the alternative no longer counts, and the primary is
    // used whatever its age because this item is unsupervised.
    f.advance(100);
    item.update();
    EXPECT_TRUE(item.value());
    f.advance(500);
    item.update();
    EXPECT_FALSE(item.value());

    item.setFeedback(true);
    EXPECT_TRUE(f.readBool(kFeedback, 1));
}

TEST(DigoutItemTest, AnAlternativeOfAnotherKindIsRefused)
{
    IoItemFixture f;
    FailedChecks checks;
    DigoutItem item(f.access());
    // The request is a bool and the alternative a long. The mismatch raises a failed check and the
    // alternative is left out, so the 1 written to it below has no effect.
    item.configure(f.process, digitalOut(kOutBool, kOutLong, false, 500), kOwnIndex);
    EXPECT_TRUE(checks.contains("DigoutItem"));
    f.output(kOutLong).setLong(1, 1, false, false);
    item.update();
    EXPECT_FALSE(item.value());
}

TEST(DigoutItemTest, LongRequestItemsCountNonzeroAsOn)
{
    IoItemFixture f;
    DigoutItem item(f.access());
    item.configure(f.process, digitalOut(kOutLong, -1, true, 500), kOwnIndex);
    f.output(kOutLong).setLong(7, 1, false, false);
    item.update();
    EXPECT_TRUE(item.value());
}

OutputAnalogDbTableItem analogOut(std::int32_t request, bool supervised = false)
{
    // Bound at element 0, unlike digitalOut, with a maximum age of 500 ms and no alternative
    // request.
    return OutputAnalogDbTableItem(1, request, kAnalogFeedback, kRampUp, kRampDown, kRamped, 0, supervised, 500, -1);
}

TEST(AoutItemTest, TwoChannelsGiveAPositiveAOrMinusB)
{
    struct Case {
        float a;
        float b;
        double output;
    };
    // A positive A wins over B, so 2 and 3 give 2. Otherwise a positive B is sent with its sign
    // turned: 0 and 3 give -3. Negative requests on either channel count as 0.
    for (const Case& c : {Case{0.0F, 3.0F, -3.0}, Case{2.0F, 3.0F, 2.0}, Case{0.0F, 0.0F, 0.0},
                          Case{-1.0F, -2.0F, 0.0}}) {
        IoItemFixture f;
        AoutItem item(f.access());
        item.configure(f.process, analogOut(kOutFloatA), kOwnIndex);
        item.configureSecond(f.process, analogOut(kOutFloatB), kOwnIndex);
        f.output(kOutFloatA).setFloat(c.a, 0, false, false);
        f.output(kOutFloatB).setFloat(c.b, 0, false, false);
        item.update();
        EXPECT_DOUBLE_EQ(c.output, item.value()) << c.a << " " << c.b;
        EXPECT_EQ(c.output < 0.0, item.isNegative());
    }
}

TEST(AoutItemTest, ChannelBIsSupervisedOnItsOwnAge)
{
    IoItemFixture f;
    AoutItem item(f.access());
    item.configure(f.process, analogOut(kOutFloatA, true), kOwnIndex);
    item.configureSecond(f.process, analogOut(kOutFloatB, true), kOwnIndex);
    // B is written at 0 ms and A at 400 ms, with the update at 600 ms. A is 200 ms old and within
    // its limit of 500, so the exception has to name B.
    f.output(kOutFloatB).setFloat(1.0F, 0, false, false);
    f.advance(400);
    f.output(kOutFloatA).setFloat(0.0F, 0, false, false);
    f.advance(200);
    try {
        item.update();
        ADD_FAILURE() << "channel B is 600 ms old";
    } catch (const IoOutTimeoutException& timeout) {
        EXPECT_EQ(kOutFloatB, timeout.getIdent().id);
    }
}

// The module writes its feedback (written and no pin error) into the item
// the table names, a bool OK item among them.
TEST(AoutItemTest, FeedbackIsWrittenInTheKindOfItsItem)
{
    for (const bool boolItem : {true, false}) {
        IoItemFixture f;
        FailedChecks checks;
        AoutItem item(f.access());
        const std::int32_t feedback = boolItem ? kFeedback : kAnalogFeedback;
        item.configure(f.process, OutputAnalogDbTableItem(1, kOutFloatA, feedback, -1, -1, -1, 0, false, 500, -1),
                       kOwnIndex);
        item.setFeedback(1.0);
        if (boolItem) {
            EXPECT_TRUE(f.readBool(kFeedback));
        } else {
            EXPECT_DOUBLE_EQ(1.0, f.readFloat(kAnalogFeedback));
        }
        // A write in the wrong kind would show up as a failed check from the database access.
        EXPECT_FALSE(checks.contains("DataBaseAccessOps")) << boolItem;
    }
}

// An analog output on kOutFloatA with its ramp, at the cycle interval and
// with the ramp-up and ramp-down times given; the interval is set back
// after the test.
struct RampFixture : IoItemFixture {
    // The base fixture is built before the item, so access() is ready for it. The ramp times are
    // written after configureRamp has bound their ids, at unit kOwnIndex and element 0 to match
    // that binding.
    RampFixture(std::int32_t cycleMs, std::int32_t upMs, std::int32_t downMs) : item(access())
    {
        zel::io::setCycleIntervalMs(cycleMs);
        item.configure(process, analogOut(kOutFloatA), kOwnIndex);
        item.configureRamp(analogOut(kOutFloatA), kOwnIndex);
        db->setLong(upMs, DataBaseIdent(kRampUp, kOwnIndex, 0));
        db->setLong(downMs, DataBaseIdent(kRampDown, kOwnIndex, 0));
    }
    // Restores the default interval rather than the one found at the start. A destructor also runs
    // when an assertion leaves the test early, so later tests do not inherit a changed cycle.
    ~RampFixture() { zel::io::setCycleIntervalMs(zel::io::kDefaultCycleIntervalMs); }

    AoutItem item;
};

// The ramp steps by the cycle's real interval: 1000 ms up at 200 ms a cycle
// is five steps.
TEST(AoutItemTest, RampStepsByTheCurrentCycleInterval)
{
    RampFixture f(200, 1000, 400);
    AoutItem& item = f.item;
    f.output(kOutFloatA).setFloat(100.0F, 0, false, false);
    std::vector<double> outputs;
    // A change of 100 over 1000 ms at 200 ms a cycle moves 20 each time. The sixth cycle checks
    // that the ramp stops on the target.
    for (int cycle = 0; cycle < 6; ++cycle) {
        item.update();
        outputs.push_back(item.value());
    }
    EXPECT_EQ((std::vector<double>{20.0, 40.0, 60.0, 80.0, 100.0, 100.0}), outputs);
    EXPECT_FLOAT_EQ(100.0F, static_cast<float>(f.readFloat(kRamped)));

    // Down to 0 in 400 ms: two steps of 50.
    f.output(kOutFloatA).setFloat(0.0F, 0, false, false);
    item.update();
    EXPECT_DOUBLE_EQ(50.0, item.value());
    item.update();
    EXPECT_DOUBLE_EQ(0.0, item.value());
}

TEST(AoutItemTest, ASignChangeRampsToZeroFirstAndZeroTimesJump)
{
    RampFixture f(100, 0, 200);
    AoutItem& item = f.item;
    f.output(kOutFloatA).setFloat(40.0F, 0, false, false);
    // The ramp-up time is 0, so the whole 40 is reached in one update.
    item.update();
    EXPECT_DOUBLE_EQ(40.0, item.value()) << "no ramp-up time: at once";
    // Going from 40 to -40 first uses the ramp-down time: 200 ms at 100 ms a cycle is two steps of
    // 20 to reach zero. Only then does the ramp-up time apply on the other side, and as it is 0
    // the output jumps to -40.
    f.output(kOutFloatA).setFloat(-40.0F, 0, false, false);
    item.update();
    EXPECT_DOUBLE_EQ(20.0, item.value()) << "towards zero first";
    item.update();
    EXPECT_DOUBLE_EQ(0.0, item.value());
    item.update();
    EXPECT_DOUBLE_EQ(-40.0, item.value());
    EXPECT_EQ(40, item.absInt());
    EXPECT_EQ(-40, item.intValue());
}

} // namespace
