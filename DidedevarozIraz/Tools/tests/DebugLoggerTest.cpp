// The debug logger's destinations, bound to an in-memory destination
// datapoint or fixed, with the console and the developer log recorded.
#include "Tools/DebugLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RigCommonTest/InMemoryDatapoints.h"
#include "RigCommonTest/OutputCapture.h"
#include "ZelBasicTest/FailedChecks.h"

using Entry = rigc::test::OutputCapture::Entry;
using Kind = rigc::test::OutputCapture::Kind;
using ruDedu::tools::DebugLogger;

namespace {

constexpr std::int32_t kDestinationItem = 2170;

} // namespace

// Binding alone does not read the item: it already holds 2, yet nothing is printed until a set
// notifies the logger.
TEST(DebugLoggerTest, FollowsItsDestinationItemFromTheFirstNotification)
{
    auto destination = rigc::test::makeLongDatapoint(kDestinationItem);
    destination->setWithoutNotify(2);
    DebugLogger logger(destination.get());
    rigc::test::OutputCapture output;
    logger.print("before %d", 1);
    EXPECT_TRUE(output.entries().empty());

    struct Case {
        std::int32_t destination;
        std::vector<Entry> expected;
    };
    // Destination 0 prints nothing, 1 reaches the console only, and 2 reaches the developer log
    // first and then the console. The comparison covers that order too.
    const Case cases[] = {
        {0, {}},
        {1, {{Kind::Console, "step 7", 0}}},
        {2, {{Kind::DeveloperLog, "step 7", 2}, {Kind::Console, "step 7", 0}}},
    };
    for (const Case& c : cases) {
        destination->set(c.destination);
        output.clear();
        logger.print("step %d", 7);
        EXPECT_EQ(c.expected, output.entries()) << c.destination;
    }
    output.clear();
    // The last case left the destination at 2, so both outputs are expected. The developer log
    // keeps the line end, while the positioned console text loses it.
    logger.printXY(4, 9, "at %s\n", "x");
    EXPECT_EQ((std::vector<Entry>{{Kind::DeveloperLog, "at x\n", 2}, {Kind::ConsoleAt, "at x", 4}}),
              output.entries());
}

TEST(DebugLoggerTest, OtherDatapointsAreIgnored)
{
    auto destination = rigc::test::makeLongDatapoint(kDestinationItem);
    auto other = rigc::test::makeLongDatapoint(kDestinationItem + 1);
    DebugLogger logger(destination.get());
    other->set(1);
    // Handing the foreign datapoint straight to the callback shows that the logger checks which
    // datapoint is reporting; otherwise its destination would become 1.
    logger.onDatapointChanged(*other);
    EXPECT_EQ(0, logger.getDestination());
}

// Destination 5 falls back to the console alone, and each of the two calls adds its own failed
// check, in call order.
TEST(DebugLoggerTest, AnUnknownFixedDestinationIsReportedAndStillPrinted)
{
    DebugLogger logger(5);
    rigc::test::OutputCapture output;
    FailedChecks checks;
    logger.print("one");
    logger.printXY(1, 1, "two");
    EXPECT_EQ((std::vector<Entry>{{Kind::Console, "one", 0}, {Kind::ConsoleAt, "two", 1}}), output.entries());
    EXPECT_EQ((std::vector<std::string>{"DebugLogger(5)@71", "DebugLogger(5)@103"}), checks.texts());
}

TEST(DebugLoggerTest, ALongTraceIsCutTo299Characters)
{
    DebugLogger logger(2);
    rigc::test::OutputCapture output;
    // Passing the 400 characters through %s makes the formatted result overlong, not the format
    // itself. The log and the console must both receive the cut text.
    logger.print("%s", std::string(400, 'a').c_str());
    const auto entries = output.entries();
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(std::string(299, 'a'), entries[0].text);
    EXPECT_EQ(std::string(299, 'a'), entries[1].text);
}

TEST(DebugLoggerTest, ANullDatapointIsRefused)
{
    try {
        // The typed null selects the datapoint constructor, not the one taking a fixed
        // destination. If it returns without throwing, FAIL ends the test.
        DebugLogger logger(static_cast<zel::datapoint::LongDatapoint*>(nullptr));
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_EQ("DebugLogger::m_dpLogDestination", failure.getVariableName());
    }
}
