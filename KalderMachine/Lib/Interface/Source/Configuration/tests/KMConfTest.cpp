// The machine configuration over real SYSCONF.TXT files in a temporary
// application disk.
#include "KMConfiguration/KMConf.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/config/SystemConfiguration.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "config/ConfigTestSupport.h"

namespace {

// A constant counter: time never advances for the unit status collection, so results cannot depend
// on timing.
double kmConfTestCounter()
{
    return 0.0;
}

// Every option-backed answer, in option order, the enumerated ones as
// numbers.
std::vector<long> optionAnswers(const kalder::KMConf& conf)
{
    // Booleans become 0 or 1 here. Option index 4 has no getter, so from USE_OIL_LEAK_DETECTION
    // on, a position is the option index minus one: DIESEL_ENGINE_TYPE has index 8 and stands at
    // position 7.
    return {conf.isDrillFeedControlUsed(),
            conf.isAutoDrillingUsed(),
            conf.isAutoThreadingUsed(),
            conf.isMwdUsed(),
            conf.isOilLeakDetectionUsed(),
            conf.isAustraliaAlarmsUsed(),
            conf.isAirCompressorUsed(),
            conf.getDieselEngineType(),
            conf.isCardLoginUsed(),
            conf.isPipeloaderPlungeMechanismUsed(),
            conf.isVardenUsed(),
            conf.getWaterSystemType(),
            conf.getLubeSystemType(),
            conf.isLubeLowTempSystemUsed()};
}

// Each load replaces both configurations, so a reference returned by an earlier load must not be
// used after the next one.
class KMConfTest : public ConfigurationFixture {
protected:
    KMConfTest() : status(&kmConfTestCounter, 1.0e6) {}

    // A fresh configuration stage: the base system configuration and the
    // machine's, loaded from the file (none when content is null).
    kalder::KMConf& load(const char* content)
    {
        // The old objects go before the startup state is reset, and the new ones are built before
        // loading, because loading fills configurations that already exist. Null content neither
        // writes nor removes a file here, so a no-file case belongs first in a table.
        conf.reset();
        system.reset();
        Configuration::resetStartup();
        if (content != nullptr) {
            writeFile(content);
        }
        system = std::make_unique<SystemConfiguration>(UnitStatusClient(status));
        conf = std::make_unique<kalder::KMConf>();
        Configuration::loadConfigurations();
        return *conf;
    }

    // Declared first and so destroyed last, after the system configuration whose client was made
    // from it.
    UnitStatusCollection status;
    std::unique_ptr<SystemConfiguration> system;
    std::unique_ptr<kalder::KMConf> conf;
};

TEST_F(KMConfTest, OptionsFollowTheFile)
{
    struct Case {
        const char* content;
        std::vector<long> answers;
    };
    const std::vector<long> none(14, 0);
    // The cases show how lines are read. In "USE_MWD 1 0" and "USE_AUTO_DRILLING 0 1" the second
    // number counts, giving 0 and 1. Keys in another letter case are ignored. Values out of range
    // end at the nearest limit: engine type 5 becomes 2, air compressor 7 becomes 1 and lube
    // system -3 becomes 0. BOOM_1 is no option of this configuration and changes none of the
    // answers.
    const Case cases[] = {
        {nullptr, none},
        {"! machine options\nUSE_MWD 1 0\nUSE_AUTO_DRILLING 0 1\n", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"use_mwd 1\nUse_Auto_Drilling 1\n", none},
        {"DIESEL_ENGINE_TYPE 5\nUSE_AIR_COMPRESSOR 7\nUSE_LUBE_SYSTEM -3\n",
         {0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0}},
        {"USE_DRILL_FEED_CONTROL 1\nUSE_AUTO_DRILLING 1\nUSE_AUTO_THREADING 1\nUSE_MWD 1\n"
         "USE_OIL_LEAK_DETECTION 1\nUSE_AUSTRALIA_ALARMS 1\nUSE_AIR_COMPRESSOR 1\nDIESEL_ENGINE_TYPE 1\n"
         "USE_CARD_LOGIN 1\nUSE_PIPELOADER_PLUNGE_MECHANISM 1\nUSE_VARDEN 1\nUSE_WATER_SYSTEM 1\n"
         "USE_LUBE_SYSTEM 1\nUSE_LUBE_LOW_TEMP_SYSTEM 1\nBOOM_1 1\n",
         std::vector<long>(14, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content == nullptr ? "no file" : c.content);
        kalder::KMConf& loaded = load(c.content);
        EXPECT_EQ(optionAnswers(loaded), c.answers);
    }
}

TEST_F(KMConfTest, EngineInfoFollowsTheEngineType)
{
    struct Case {
        const char* content;
        long type;
        bool fitted;
        bool type2;
    };
    const Case cases[] = {
        {nullptr, 0, false, false},
        {"DIESEL_ENGINE_TYPE 1\n", 1, true, false},
        {"DIESEL_ENGINE_TYPE 2\n", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        kalder::KMConf& loaded = load(c.content);
        EXPECT_EQ(loaded.getDieselEngineType(), c.type);
        kalder::DieselEngineInfo info;
        // flag1 and flag2 start opposite to the expected answers, so the checks prove that the
        // call writes them. flag4 starts at 0x5A to prove that it is left alone.
        info.flag1 = 1;
        info.flag2 = 0;
        info.flag4 = 0x5A;
        loaded.getDieselEngineInfo(info);
        EXPECT_EQ(info.engineFitted, c.fitted ? 1 : 0);
        EXPECT_EQ(info.flag1, 0);
        EXPECT_EQ(info.flag2, 1);
        EXPECT_EQ(info.flag3, 1);
        EXPECT_EQ(info.flag4, 0x5A);
        EXPECT_EQ(info.engineType2, c.type2 ? 1 : 0);
    }
}

TEST_F(KMConfTest, UnsupportedSystemTypeIsReportedOncePerOption)
{
    // The file range admits 2 for both options, so the values survive loading and it is the
    // getters that refuse them.
    kalder::KMConf& loaded = load("USE_WATER_SYSTEM 2\nUSE_LUBE_SYSTEM 2\n");
    FailedChecks asserts;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(loaded.getWaterSystemType(), 0);
    }
    // Fifty calls leave a single report, whose text names the option and its stored value.
    ASSERT_EQ(asserts.files().size(), 1U);
    EXPECT_NE(asserts.files()[0].find("USE_WATER_SYSTEM 2"), std::string::npos) << asserts.files()[0];
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(loaded.getLubeSystemType(), 0);
    }
    // The lube option has its own flag, so it still reports once after the water option has done
    // so, bringing the total to two.
    ASSERT_EQ(asserts.files().size(), 2U);
    EXPECT_NE(asserts.files()[1].find("USE_LUBE_SYSTEM 2"), std::string::npos) << asserts.files()[1];
}

TEST_F(KMConfTest, VardenNeedsTheCci)
{
    struct Case {
        const char* content;
        bool valid;
    };
    // Leaving out CCI_1 gives the same result as setting it to 0. Without USE_VARDEN the CCI value
    // has no influence.
    const Case cases[] = {
        {nullptr, true},
        {"USE_VARDEN 1\nCCI_1 0\n", false},
        {"USE_VARDEN 1\n", false},
        {"USE_VARDEN 1\nCCI_1 1\n", true},
        {"USE_VARDEN 0\nCCI_1 0\n", true},
        {"USE_VARDEN 0\nCCI_1 1\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content == nullptr ? "no file" : c.content);
        EXPECT_EQ(load(c.content).isConfigurationValid(), c.valid);
    }
}

TEST_F(KMConfTest, IoVariantMaskByModuleIndex)
{
    kalder::KMConf& loaded = load(nullptr);
    struct Case {
        long moduleIndex;
        std::int64_t mask;
        std::size_t reports;
    };
    // 1769216 is 0x1AFF00 in decimal. Index -1 is an accepted input that answers 0 silently, while
    // -2 and 3 also answer 0 but leave one report each.
    const Case cases[] = {{-2, 0, 1}, {-1, 0, 0}, {0, 1769216, 0}, {1, 1769216, 0}, {2, 1769216, 0}, {3, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moduleIndex);
        // A new recorder for each case keeps the report counts independent of the cases before it.
        FailedChecks asserts;
        EXPECT_EQ(loaded.getIoVariantMask(c.moduleIndex), c.mask);
        EXPECT_EQ(asserts.files().size(), c.reports);
    }
}

TEST_F(KMConfTest, FixedAnswersDescribeThisMachine)
{
    // No file is loaded, so these answers cannot come from configured options.
    kalder::KMConf& loaded = load(nullptr);
    EXPECT_EQ(loaded.getMachineType(), 1);
    EXPECT_EQ(loaded.getDriveType(), 0);
    EXPECT_EQ(loaded.getWrenchArrangement(), 3);
    EXPECT_EQ(loaded.getDriveVariant(), 1);
    EXPECT_EQ(loaded.getThrustMotorLayout(), 0);
    EXPECT_TRUE(loaded.isCrossheadLengthSensorUsed());
    EXPECT_FALSE(loaded.isCrossheadSecondSensorUsed());
    EXPECT_FALSE(loaded.useMechGearboxForHydDrive());
    EXPECT_FALSE(loaded.useHydCompactGearbox());
    EXPECT_FALSE(loaded.useBothHydDriveGearboxes());
    EXPECT_TRUE(loaded.hasLubeMotor());
    EXPECT_TRUE(loaded.hasLubePump());
    EXPECT_TRUE(loaded.hasBailingPump());
    EXPECT_TRUE(loaded.useDualPulseRpmSensor());
}

// A net slave receives the options packed into the frame of configuration 0.
TEST_F(KMConfTest, OptionsTravelInTheConfigurationFrame)
{
    kalder::KMConf& sender = load(
        "USE_AUTO_DRILLING 1\nUSE_MWD 1\nUSE_AUSTRALIA_ALARMS 1\nDIESEL_ENGINE_TYPE 2\nUSE_CARD_LOGIN 1\n"
        "USE_WATER_SYSTEM 1\nUSE_LUBE_LOW_TEMP_SYSTEM 1\n");
    // Eleven 0..1 options take 11 bits, the three 0..2 options take 6 and the unused item takes 1,
    // which makes 18. With the id byte that is 26 bits, rounded up to the 4 bytes that encode
    // returns.
    EXPECT_EQ(sender.options().getBitsNeeded(), 8 + 18);
    std::uint8_t frame[Configuration::kFrameBytes] = {};
    EXPECT_EQ(sender.options().encode(frame), 4);
    EXPECT_EQ(frame[0], 0);
    const std::vector<long> sent = optionAnswers(sender);

    kalder::KMConf receiver;
    // The receiver still holds its defaults. Checking that it differs first ensures that the later
    // match comes from decoding the frame.
    EXPECT_NE(optionAnswers(receiver), sent);
    EXPECT_TRUE(receiver.options().decode(frame));
    EXPECT_EQ(optionAnswers(receiver), sent);
    // The first byte carries the configuration id, so a frame marked 1 is refused by configuration
    // 0.
    frame[0] = 1;
    EXPECT_FALSE(receiver.options().decode(frame));
}

// Runs without the fixture and loads no file, so it checks the identity of the shared object and
// its id, not option values.
TEST(KMConfInstanceTest, OneProgramConfiguration)
{
    kalder::KMConf* first = kalder::KMConf::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(kalder::KMConf::instance(), first);
    EXPECT_EQ(first->options().getConfigurationId(), 0);
}

} // namespace
