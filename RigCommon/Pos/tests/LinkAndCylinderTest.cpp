// Links and cylinders: regulator factors, settle time, the velocity to
// current transformation, forced outputs and the link developer commands.
#include <gtest/gtest.h>

#include "PosTestRig.h"
#include "Pos/PosParameterInterface.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasicTest/FailedChecks.h"
#include "RigCommonTest/OutputCapture.h"

using postest::TestLink;

namespace {

// The database is shared, so values set by one test can still be there in the next.
DataBaseAccess& posDb()
{
    return rigc::test::TestDatabase::access();
}

} // namespace

TEST(PosLinkDataTest, IntegrationFactorBelowAThousandthSwitchesTheIntegralOff)
{
    // Declared before the link, and so destroyed after it, because the link keeps pointers into
    // ids.
    const PosParameterInterface ids;
    // Both factors have to be in place before the link is built, as its constructor reads them.
    posDb().setFloat(DataBaseIdent(DBI_MOVE_LINK_INT_FACT, -3, 1), 0.0);
    posDb().setFloat(DataBaseIdent(DBI_MOVE_LINK_PROP_FACT, -3, 1), 2.5);
    TestLink link(1, &ids);
    EXPECT_EQ(1e100, link.getRegulatorParams().integrationTime);
    EXPECT_DOUBLE_EQ(2.5, link.getRegulatorParams().gain);

    // As a float, 0.001 is slightly larger than the double 0.001 of the limit, so it is kept and
    // not replaced by 1e100.
    link.handleOrder(postest::floatOrder(DBI_MOVE_LINK_INT_FACT, 0.001f, 1));
    EXPECT_NEAR(0.001, link.getRegulatorParams().integrationTime, 1e-9);
    link.handleOrder(postest::floatOrder(DBI_MOVE_LINK_INT_FACT, 0.0f, 1));
    EXPECT_EQ(1e100, link.getRegulatorParams().integrationTime);
}

TEST(PosLinkDataTest, APlaceholderReadsNothingAndIgnoresChanges)
{
    const PosParameterInterface ids;
    // A gain of 7.0 waits in the database, so the 0.0 below shows that the placeholder did not
    // read it.
    posDb().setFloat(DataBaseIdent::own(DBI_MOVE_LINK_PROP_FACT), 7.0);
    TestLink placeholder(PosLinkData::kPlaceholder, &ids);
    EXPECT_TRUE(placeholder.handleOrder(postest::floatOrder(DBI_MOVE_LINK_PROP_FACT, 3.0f, 0)));
    EXPECT_EQ(0.0, placeholder.getRegulatorParams().gain);
    // This is the value the link starts with. A factor of zero would have given 1e100, so the
    // limit was never applied here.
    EXPECT_EQ(1000000.0, placeholder.getRegulatorParams().integrationTime);
    EXPECT_TRUE(placeholder.skipsPositionCheck());
}

TEST(PosLinkDataTest, SettleTimeIsWholeMillisecondsAndIgnoresNegativeSeconds)
{
    // Without ids the link skips the database, which is enough for settings made by direct calls.
    TestLink link(0, nullptr);
    // 2.5 ms are cut to 2, not rounded; the negative value that follows leaves the 2 in place.
    link.setSettleTime(0.0025);
    EXPECT_EQ(2, link.getSettleTimeMs());
    link.setSettleTime(-1.0);
    EXPECT_EQ(2, link.getSettleTimeMs());
    link.setEndZone(2000, 0.001);
    // 2000 ms at 0.001 make a margin of 0.002, taken off inward from both ends of the range, 1.0
    // and -1.0.
    EXPECT_DOUBLE_EQ(1.0 - 0.002, link.getUpperBrakePosition());
    EXPECT_DOUBLE_EQ(-1.0 + 0.002, link.getLowerBrakePosition());
}

TEST(OutputTransformationTest, VelocitiesBecomeCurrentsBetweenTheLimits)
{
    const PosParameterInterface ids;
    for (std::int32_t id : {DBI_MOVE_CYL_NEG_MIN_CURR, DBI_MOVE_CYL_POS_MIN_CURR}) {
        posDb().setLong(DataBaseIdent(id, -3, 3), 350);
    }
    for (std::int32_t id : {DBI_MOVE_CYL_NEG_MAX_CURR, DBI_MOVE_CYL_POS_MAX_CURR}) {
        posDb().setLong(DataBaseIdent(id, -3, 3), 550);
    }
    postest::TestCylinder cylinder(3, &ids, 0.1);
    // The limits have to be read before the transformation is built from the cylinder.
    cylinder.readCurrentLimits();
    OutputTransformation transformation(cylinder);
    // Up to 0.0003 the velocity falls into the dead band and gives 0; at 0.00034 the current jumps
    // to the minimum of 350. In between it is linear: 0.05 is half of 0.1, so 350 + 0.5 * 200 =
    // 450. Negative velocities mirror this.
    const struct {
        double velocity;
        std::int32_t current;
    } cases[] = {{0.0003, 0}, {-0.0003, 0}, {0.00034, 350}, {0.05, 450}, {-0.05, -450}, {-0.1, -550}, {0.1, 550}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.current, transformation.toCurrent(c.velocity)) << c.velocity;
    }

    cylinder.handleOrder(postest::longOrder(DBI_MOVE_CYL_POS_MAX_CURR, 750, 3));
    EXPECT_EQ(750, cylinder.getCurrentLimits().positiveMax);
    // With the new maximum, half the velocity gives 350 + 0.5 * 400 = 550. The transformation is
    // built anew to work with the changed limit.
    EXPECT_EQ(550, OutputTransformation(cylinder).toCurrent(0.05));
}

TEST(OutputTransformationTest, AMaximumVelocityOfZeroGivesNoDeadBand)
{
    postest::TestCylinder cylinder(0, nullptr, 0.0);
    OutputTransformation transformation(cylinder);
    // A dead band of 0.0 goes with a substitute maximum of 1000.0, so the velocity range is never
    // zero.
    EXPECT_EQ(0.0, transformation.getDeadBand());
    EXPECT_EQ(1000.0, transformation.getMaxVelocity());
}

TEST(PosCylinderDataTest, TheTextKindChoosesTheTextPair)
{
    const PosParameterInterface ids;
    postest::TestCylinder cylinder(0, &ids, 0.1);
    cylinder.showSelectedCylinderTexts();
    bool ok = false;
    // The two numbers are a neighbouring pair from cylinderTexts in PosParameterInterface.
    EXPECT_EQ(-202502, posDb().getLong(DataBaseIdent::own(DBI_MOVE_SELECTED_CYLINDER_TEXT_1), ok));
    EXPECT_EQ(-202503, posDb().getLong(DataBaseIdent::own(DBI_MOVE_SELECTED_CYLINDER_TEXT_2), ok));
}

TEST(ICylinderOutputTest, AForcedOutputWritesNothing)
{
    const PosParameterInterface ids;
    postest::RecordingOutput output(postest::subscriber(), &ids);
    const ZelVector<long> currents(2, 100);
    output.writeOutputs(currents);
    EXPECT_EQ(1, output.writes);
    EXPECT_TRUE(output.handleOrder(postest::boolOrder(DBI_MOVE_FORCED_OUTPUT, true)));
    // The count stays at 1 because the forced output holds back this write.
    output.writeOutputs(currents);
    EXPECT_EQ(1, output.writes);
    // False tells the caller that the item does not belong to the output.
    EXPECT_FALSE(output.handleOrder(postest::boolOrder(DBI_MOVE_CALIBRATE_OUTPUT, true)));
}

TEST(ILinkDataHandlerTest, DeveloperCommandsReachTheChosenLinkOrEveryLink)
{
    // Drops the reports of earlier tests, as the list is compared as a whole at the end.
    postest::Reports::instance().take();
    const PosParameterInterface ids;
    postest::TestLinks links(postest::subscriber(), &ids, 2);
    TestLink& second = static_cast<TestLink&>(*links.getLinks()[1]);
    posDb().setLong(DataBaseIdent::own(DBI_MOVE_DEVELOPER_COMMAND_CHOSEN_LINK), 1);
    rigc::test::OutputCapture output;

    const auto command = [&](std::int32_t value, float data) {
        // The order carries the command number alone, so its value has to be in the database
        // before the order is handled.
        posDb().setFloat(DataBaseIdent::own(DBI_MOVE_DEVELOPER_COMMAND_DATA), data);
        links.handleOrder(postest::longOrder(DBI_MOVE_DEVELOPER_COMMAND, value));
    };
    command(103, 0.02f);
    EXPECT_NEAR(0.02, second.getPositionWindow(), 1e-7);
    command(104, 0.0f);
    // The window is 0.005 after command 104, not the 0.0 passed as data.
    EXPECT_DOUBLE_EQ(0.005, second.getPositionWindow());
    command(106, 0.0025f);
    EXPECT_EQ(2, second.getSettleTimeMs());
    command(124, 0.0f);
    EXPECT_TRUE(second.isReleaseAtTarget());
    command(120, 0.3f);
    command(122, 0.0f);
    EXPECT_DOUBLE_EQ(1.0, second.getTargetWindow());
    // Link 0 is not the chosen one and yet has the same target window, so these commands are not
    // limited to link 1.
    EXPECT_DOUBLE_EQ(1.0, links.getLinks()[0]->getTargetWindow());
    command(132, 0.25f);
    EXPECT_DOUBLE_EQ(0.25, second.getMaxAcceleration());
    command(139, 0.0f);
    EXPECT_TRUE(second.isBacklashCompensationOn());
    // 141 lies beyond the commands PosLinkData knows, and the list below shows that it logs
    // nothing.
    command(141, 0.0f);

    std::vector<std::string> logged;
    for (const auto& entry : output.entries()) {
        if (entry.kind == rigc::test::OutputCapture::Kind::DeveloperLog) {
            logged.push_back(entry.text);
        }
    }
    // Of all the commands sent, just 132 and 139 leave a line in the developer log.
    EXPECT_EQ((std::vector<std::string>{"New maxAcc for link 1 = 0.25000", "BacklashCompensationOn[1] ON"}), logged);

    links.handleOrder(postest::boolOrder(DBI_MOVE_DEACT_MOVE_CONDITIONS, true));
    EXPECT_TRUE(second.isMoveConditionsDeactivated());
    EXPECT_EQ((std::vector<postest::Report>{{ids.events.sensorDependencyDeactivated, true}}),
              postest::Reports::instance().take());
}

TEST(ILinkDataHandlerTest, AChosenLinkOutsideTheLinksIsAFailedCheck)
{
    const PosParameterInterface ids;
    postest::TestLinks links(postest::subscriber(), &ids, 2);
    // With two links the valid numbers are 0 and 1. The 5 is caught by the index check of the
    // vector, which is why the failure is counted for ZelVector.h.
    posDb().setLong(DataBaseIdent(DBI_MOVE_DEVELOPER_COMMAND_CHOSEN_LINK, -3, 0), 5);
    FailedChecks checks;
    links.handleOrder(postest::longOrder(DBI_MOVE_DEVELOPER_COMMAND, 103));
    EXPECT_EQ(1u, checks.count("ZelVector.h"));
}
