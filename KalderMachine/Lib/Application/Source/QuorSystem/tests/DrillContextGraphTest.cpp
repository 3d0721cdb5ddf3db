// The drill context built under the machine options, each case in a fresh
// process: which optional machine functions exist, the line said of a
// machine without water system, the second drive motor's items cleared, the
// context started with its log being written, and one run step of the built
// context (its drill clock reaching the item, the automatic drilling and the
// oil leakage supervision taking their part of it).
#include "KMQuorSystem/DrillContext.h"

#include <cstdint>
#include <map>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "DrillTest/TestContexts.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "KMQuorSystem/DrillMachineAssembly.h"
#include "KMQuorSystem/machine/MachineParts.h"
#include "Misc/AuxValveKalderMachine.h"
#include "MiscTest/MachineCycleRig.h"
#include "ProgramLogServices.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/thread/MailBox.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "config/ConfigTestSupport.h"

namespace {

using Options = std::map<KMConf1::Option, std::int32_t>;

// The options as the master's configuration frame brings them: every item
// packed into its field above the item's minimum.
void receiveOptions(KMConf1& options, const Options& values)
{
    std::uint8_t frame[Configuration::kFrameBytes] = {};
    frame[0] = options.getConfigurationId();
    std::int32_t bit = 8;
    for (int i = 0; i < options.getItemCount(); ++i) {
        const ConfigItem& item = options.getItem(i);
        const auto given = values.find(static_cast<KMConf1::Option>(i));
        const std::uint64_t field =
            static_cast<std::uint64_t>((given != values.end() ? given->second : item.value) - item.minimum);
        for (std::int32_t b = 0; b < Configuration::itemWidth(item); ++b, ++bit) {
            if (((field >> b) & 1U) != 0) {
                frame[bit / 8] = static_cast<std::uint8_t>(frame[bit / 8] | (1U << (bit % 8)));
            }
        }
    }
    ASSERT_TRUE(options.decode(frame));
}

class DrillContextGraphTest : public ::testing::Test {
protected:
    // The one drill context of the process, never destroyed (as in the
    // program), built after the machine program's set-up.
    void build(const Options& values)
    {
        rig = new kmtest::MachineCycleRig();
        rig->setFloat(DBI_HYD_DRIVE_MOTOR2_STORQUE, 5.0);
        rig->setFloat(DBI_HYD_DRIVE_MOTOR2_DEP, 5.0);
        quortest::setUpProgramLogServices();
        conf = new kalder::KMConf();
        receiveOptions(conf->options(), values);
        PrintedText printed;
        context = new DrillContext(conf, &report, new AuxValveKalderMachine(ManualTickCount::ticks), false,
                                   ManualTickCount::ticks, rb::test::TestContexts::freshProcessId());
        constructionChecks = checks.count("DrillContext");
        saysNoWaterSystem = PrintedText::text().find("The machine configuration sets no water system "
                                                     "(USE_WATER_SYSTEM): the drill machine runs without one\n") !=
                            std::string::npos;
        expectBuiltAsConfigured();
    }

    // What every option set builds and what its options add; the context
    // ends started, its log written into its file.
    void expectBuiltAsConfigured()
    {
        EXPECT_EQ("Started", context->context().getStateText());
        EXPECT_TRUE(context->contextLogWriter().isWriting());
        EXPECT_NE(nullptr, context->machine().stingerManager().data());
        const bool autoDrilling = conf->isAutoDrillingUsed();
        EXPECT_EQ(autoDrilling, context->machine().autoDrilling() != nullptr);
        EXPECT_EQ(autoDrilling, context->machine().autoDrillingTrigger() != nullptr);
        const bool oilLeakage = conf->isOilLeakDetectionUsed();
        EXPECT_EQ(oilLeakage, context->machine().oilLeakageSupervisor() != nullptr);
        EXPECT_EQ(oilLeakage, context->machine().stingerCylinder() != nullptr);
        if (autoDrilling) {
            EXPECT_TRUE(context->machine().autoDrilling()->fsm().isInState(
                context->machine().autoDrilling()->fsm().stateNamed("SAutoInactivated")));
        }
    }

    // One run step, part B then part A with an empty mail queue, called
    // while the context's thread is held (the program's threads are released
    // only by its run): its drill clock shows two seconds.
    void expectCycleRuns()
    {
        DrillStopWatch& clock = context->machine().drillClock();
        clock.command(2);
        clock.command(0);
        ManualTickCount::pass(2000);
        // The automatic drilling's machine re-enters its inactive state on
        // the cycle, which shows it as 0; the oil leakage supervision
        // publishes its balance every cycle.
        rig->setFloat(DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT, 7.0);
        rig->setFloat(DBI_OIL_LEAK_THRUST_SYSTEM_REF, 7.0);
        zel::mail::detail::MailBox mails;
        EXPECT_TRUE(context->handle(zel::activecxt::RunExecuteEvent()));
        context->onRunExecute(mails);
        EXPECT_EQ(2, rig->getLong(DBI_DRI_STOP_WATCH));
        EXPECT_EQ(conf->isAutoDrillingUsed() ? 0.0 : 7.0,
                  rig->getFloat(DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT));
        EXPECT_EQ(conf->isOilLeakDetectionUsed() ? 0.0 : 7.0, rig->getFloat(DBI_OIL_LEAK_THRUST_SYSTEM_REF));
    }

    // The operator input every option set builds: the operating mode
    // deallocated, the drill input idle on the command broker outside the
    // drilling mode, the jog input neutral.
    void expectOperatorInputIdle()
    {
        DrillMachineAssembly& machine = context->machine();
        ASSERT_NE(nullptr, machine.operatingMode().stateNamed("SKMDeallocKey"));
        EXPECT_TRUE(machine.operatingMode().stateNamed("SKMDeallocKey")->isActive());
        EXPECT_TRUE(machine.drillInput().isIdle());
        machine.drillCommandBroker().postCommand(3);
        EXPECT_FALSE(machine.drillInput().isIdle());
        EXPECT_EQ(3, machine.drillInput().takeCommand());
        EXPECT_EQ(0, machine.jogInputManager().getInputSource());
        EXPECT_TRUE(machine.jogInputManager().getJogInputPanel().isNeutral());
        // The drilling machine waits with its pump off, the motors are off.
        EXPECT_EQ(machine.drillFsm().getStates().mainStatePumpOff, machine.drillFsm().getCurrentState());
        EXPECT_FALSE(machine.rotationMotor().isRotationSystemStarted());
        EXPECT_EQ(0, machine.driveMotor().getStartStage());
        EXPECT_EQ(0, machine.thrustMotor().getStartStage());
    }

    FailedChecks checks;
    rb::test::RecordingEventReport report;
    kmtest::MachineCycleRig* rig = nullptr;
    kalder::KMConf* conf = nullptr;
    DrillContext* context = nullptr;
    std::size_t constructionChecks = 0;
    bool saysNoWaterSystem = false;
};

TEST_F(DrillContextGraphTest, AllOptionsOffGivesThePlainAirControlSaidInALine)
{
    build({});
    EXPECT_EQ(nullptr, context->machine().compressor());
    EXPECT_NE(nullptr, context->machine().airControl());
    EXPECT_EQ(nullptr, context->machine().airControlWatermist());
    EXPECT_EQ(nullptr, context->machine().waterMistSurveillance());
    EXPECT_NE(nullptr, context->machine().waterManager());
    EXPECT_NE(nullptr, context->machine().surveillance());
    EXPECT_EQ(0u, constructionChecks);
    EXPECT_TRUE(saysNoWaterSystem);
    // One drive motor: the second motor's items are cleared.
    EXPECT_EQ(0.0, rig->getFloat(DBI_HYD_DRIVE_MOTOR2_STORQUE));
    EXPECT_EQ(0.0, rig->getFloat(DBI_HYD_DRIVE_MOTOR2_DEP));
    expectOperatorInputIdle();
    expectCycleRuns();
}

TEST_F(DrillContextGraphTest, WaterMistAndCompressorOptions)
{
    build({{KMConf1::USE_WATER_SYSTEM, 1}, {KMConf1::USE_AIR_COMPRESSOR, 1}});
    EXPECT_NE(nullptr, context->machine().compressor());
    EXPECT_EQ(nullptr, context->machine().airControl());
    EXPECT_NE(nullptr, context->machine().airControlWatermist());
    EXPECT_NE(nullptr, context->machine().waterMistSurveillance());
    EXPECT_EQ(0u, constructionChecks);
    EXPECT_FALSE(saysNoWaterSystem);
    expectCycleRuns();
}

TEST_F(DrillContextGraphTest, WaterSystemTwoIsAnsweredAsNone)
{
    build({{KMConf1::USE_WATER_SYSTEM, 2}});
    EXPECT_NE(nullptr, context->machine().airControl());
    EXPECT_EQ(nullptr, context->machine().airControlWatermist());
    EXPECT_EQ(0u, constructionChecks);
    EXPECT_TRUE(saysNoWaterSystem);
    expectCycleRuns();
}

// The options the plan consults besides the water system and the
// compressor, each alone: the context is built, ends started and runs a
// cycle with its operator input idle.
TEST_F(DrillContextGraphTest, LubeBoomFrameSupervision)
{
    build({{KMConf1::USE_LUBE_SYSTEM, 1}});
    expectOperatorInputIdle();
    expectCycleRuns();
}

TEST_F(DrillContextGraphTest, NoLubeSupervision)
{
    build({{KMConf1::USE_LUBE_SYSTEM, 2}, {KMConf1::USE_LUBE_LOW_TEMP_SYSTEM, 1}});
    expectOperatorInputIdle();
    expectCycleRuns();
}

TEST_F(DrillContextGraphTest, DrillFeedControlPlungeMechanismAndAutomaticDrilling)
{
    build({{KMConf1::USE_DRILL_FEED_CONTROL, 1},
           {KMConf1::USE_PIPELOADER_PLUNGE_MECHANISM, 1},
           {KMConf1::USE_AUTO_DRILLING, 1}});
    EXPECT_TRUE(conf->isDrillFeedControlUsed());
    EXPECT_TRUE(conf->isAutoDrillingUsed());
    expectOperatorInputIdle();
    expectCycleRuns();
}

TEST_F(DrillContextGraphTest, MwdAndOilLeakDetection)
{
    build({{KMConf1::USE_MWD, 1}, {KMConf1::USE_OIL_LEAK_DETECTION, 1}});
    expectOperatorInputIdle();
    expectCycleRuns();
}

// The automatic drilling alone: its manager runs in part B of the cycle.
TEST_F(DrillContextGraphTest, AutomaticDrillingTakesItsPartOfTheCycle)
{
    build({{KMConf1::USE_AUTO_DRILLING, 1}});
    expectCycleRuns();
}

TEST_F(DrillContextGraphTest, AllOptionsOn)
{
    Options all;
    for (int i = 0; i < KMConf1::kOptionCount; ++i) {
        all[static_cast<KMConf1::Option>(i)] = 1;
    }
    all[KMConf1::DIESEL_ENGINE_TYPE] = 0;
    all[KMConf1::USE_VARDEN] = 0;
    all[KMConf1::UNUSED_4] = 0;
    build(all);
    EXPECT_TRUE(conf->isAutoDrillingUsed());
    EXPECT_NE(nullptr, context->machine().compressor());
    EXPECT_NE(nullptr, context->machine().airControlWatermist());
    EXPECT_EQ(nullptr, context->machine().airControl());
    expectOperatorInputIdle();
    expectCycleRuns();
}

} // namespace
