// The log rows of the rig position functions: switched by developer
// commands, one line per handed-over cycle, at most ten values a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PosTestRig.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommonTest/OutputCapture.h"

namespace {

// Keeps only the developer log entries, in their order, so that other captured output does not
// disturb the comparisons.
std::vector<std::string> developerLines(const rigc::test::OutputCapture& output)
{
    std::vector<std::string> lines;
    for (const auto& entry : output.entries()) {
        if (entry.kind == rigc::test::OutputCapture::Kind::DeveloperLog) {
            lines.push_back(entry.text);
        }
    }
    return lines;
}

// Builds multiples of the first value: values(2, 0.1) gives 0.1 and 0.2.
ZelVector<double> values(long count, double first)
{
    ZelVector<double> v(count, 0.0);
    for (long i = 0; i < count; ++i) {
        v[i] = first * (i + 1);
    }
    return v;
}

} // namespace

TEST(RigPosFunctionsLogTest, OneLinePerCycleWhileLoggingIsOn)
{
    postest::TestMoveImplementations rig;
    IRigPosFunctions& functions = *rig.functions;
    rigc::test::OutputCapture output;
    const ZelVector<double> positions = values(2, 0.1);
    const ZelVector<double> velocities = values(2, 0.01);

    // Data handed over while logging is off must not produce a line.
    functions.setLogData(positions, velocities, nullptr, nullptr, nullptr);
    functions.logData();
    EXPECT_TRUE(developerLines(output).empty());

    functions.handleOrder(postest::longOrder(DBI_MOVE_DEVELOPER_COMMAND, 129));
    postest::Ticks::pass(1);
    // The clock is not moved again in this test, so this tick starts every expected line that
    // follows.
    const std::uint32_t tick = postest::Ticks::ticks();
    functions.setLogData(positions, velocities, nullptr, nullptr, nullptr);
    functions.logData();
    // The second call finds no new data and writes nothing; each setLogData() is good for one
    // line.
    functions.logData();
    const std::string prefix = std::to_string(tick) + " ";
    // Missing references are printed as zeros with Parallell 0, and without currents the CylOut
    // part is left out.
    EXPECT_EQ((std::vector<std::string>{prefix + "CurrPos 0.1000 0.2000 OutVel 0.01000 0.02000 Parallell 0 "
                                                 "RefPos 0.0000 0.0000 RefVel 0.00000 0.00000 "}),
              developerLines(output));

    output.clear();
    const ZelVector<double> reference = values(2, 0.5);
    const ZelVector<long> currents(2, 450);
    // A reference position alone is enough for Parallell 1, and the currents add the CylOut part
    // with padded numbers.
    functions.setLogData(positions, velocities, &reference, nullptr, &currents);
    functions.logData();
    EXPECT_EQ((std::vector<std::string>{prefix + "CurrPos 0.1000 0.2000 OutVel 0.01000 0.02000 Parallell 1 "
                                                 "RefPos 0.5000 1.0000 RefVel 0.00000 0.00000 CylOut   450   450 "}),
              developerLines(output));
    output.clear();
    // Only reference velocities this time: Parallell stays 1, and RefPos is back to zero, so
    // nothing is carried over from the call before.
    functions.setLogData(positions, velocities, nullptr, &reference, nullptr);
    functions.logData();
    EXPECT_EQ((std::vector<std::string>{prefix + "CurrPos 0.1000 0.2000 OutVel 0.01000 0.02000 Parallell 1 "
                                                 "RefPos 0.0000 0.0000 RefVel 0.50000 1.00000 "}),
              developerLines(output));

    // Ten values fit a row; eleven leave the velocity rows out.
    output.clear();
    for (long count : {10L, 11L}) {
        // The positions keep their two values; only the number of velocities changes, up to 10 x
        // 0.01 = 0.10000 in the first row.
        functions.setLogData(positions, values(count, 0.01), nullptr, nullptr, nullptr);
        functions.logData();
    }
    const std::vector<std::string> lines = developerLines(output);
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("OutVel 0.01000 0.02000 0.03000 0.04000 0.05000 0.06000 0.07000 "
                                               "0.08000 0.09000 0.10000 Parallell 0 "));
    // With eleven velocities both OutVel and RefVel are missing, while the position rows and the
    // line itself remain.
    EXPECT_EQ(prefix + "CurrPos 0.1000 0.2000 Parallell 0 RefPos 0.0000 0.0000 ", lines[1]);

    // Both off: nothing more.
    output.clear();
    functions.handleOrder(postest::longOrder(DBI_MOVE_DEVELOPER_COMMAND, 131));
    functions.setLogData(positions, velocities, nullptr, nullptr, nullptr);
    functions.logData();
    EXPECT_TRUE(developerLines(output).empty());
}
