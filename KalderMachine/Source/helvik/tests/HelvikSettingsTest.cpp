// The command line of Helvik and the rig's start-up options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helvik/HelvikSettings.h"
#include "helvik/HelvikStartupRaiseBoring.h"

namespace {

TEST(HelvikSettingsTest, OnlyAnExactFirstOpSimSelectsTheOperatorPanelMode)
{
    struct Case {
        std::vector<std::string> arguments;
        bool opSim;
    };
    // Each refused case breaks one condition: letter case, a trailing character, or the position,
    // since "-OpSim" counts only as argument 0.
    const Case cases[] = {{{"-OpSim"}, true},           {{"-OpSim", "-cannet2", "7"}, true},
                          {{"-opsim"}, false},          {{"-OpSimX"}, false},
                          {{"-cannet1", "-OpSim"}, false}, {{}, false}};
    for (const Case& c : cases) {
        const HelvikSettings settings = HelvikSettings::parse(c.arguments);
        // The last case has no arguments, so the failure message must not index element 0 of an
        // empty vector.
        EXPECT_EQ(c.opSim, settings.opSim) << (c.arguments.empty() ? "" : c.arguments[0]);
        // The operator-panel instance never masters the net.
        EXPECT_EQ(!c.opSim, settings.playsNetMaster());
    }
}

TEST(HelvikSettingsTest, TheRequestPortsAndAddressTakeValidValuesOnly)
{
    const HelvikSettings defaults = HelvikSettings::parse({});
    EXPECT_EQ("127.0.0.1", defaults.hvkAddress);
    EXPECT_EQ(4590, defaults.hvkPort);
    EXPECT_EQ(4591, defaults.statusPort());
    EXPECT_EQ(4592, defaults.updatePort());
    EXPECT_EQ(60, defaults.hvkIdleSeconds);
    EXPECT_EQ(5, defaults.hvkFrameSeconds);

    const HelvikSettings set =
        HelvikSettings::parse({"-hvkport=4600", "-hvkaddress=10.0.0.5", "-nonetmaster", "-hvkidle=5", "-hvkframe=2"});
    EXPECT_EQ(5, set.hvkIdleSeconds);
    EXPECT_EQ(2, set.hvkFrameSeconds);
    EXPECT_EQ(4600, set.hvkPort);
    // The status and update ports are not set on their own but follow the request port by 1 and 2,
    // so 4600 gives 4602 here.
    EXPECT_EQ(4602, set.updatePort());
    EXPECT_EQ("10.0.0.5", set.hvkAddress);
    // A second way to give up the master role: opSim is not set here, and unlike "-OpSim" this
    // switch works behind other arguments.
    EXPECT_FALSE(set.playsNetMaster());

    // A refused value leaves the default in place and is not clamped. 65534 is a valid port by
    // itself, but its update port would be 65536, past the 16-bit limit of 65535.
    for (const char* bad : {"-hvkport=", "-hvkport=0", "-hvkport=65534", "-hvkport=99999999", "-hvkport=12ab",
                            "-hvkport=-4"}) {
        EXPECT_EQ(4590, HelvikSettings::parse({bad}).hvkPort) << bad;
    }
    // The idle time must be a whole number from 1 up to at most 86400, one day in seconds; a unit
    // suffix such as "5s" refuses it all.
    for (const char* bad : {"-hvkidle=", "-hvkidle=0", "-hvkidle=86401", "-hvkidle=5s", "-hvkidle=-5"}) {
        EXPECT_EQ(60, HelvikSettings::parse({bad}).hvkIdleSeconds) << bad;
    }
    EXPECT_EQ(5, HelvikSettings::parse({"-hvkframe=0"}).hvkFrameSeconds);
    // In turn: too few parts, a part above 255, trailing text, and nothing at all.
    for (const char* bad : {"-hvkaddress=1.2.3", "-hvkaddress=1.2.3.256", "-hvkaddress=1.2.3.4x", "-hvkaddress="}) {
        EXPECT_EQ("127.0.0.1", HelvikSettings::parse({bad}).hvkAddress) << bad;
    }
}

TEST(HelvikStartupRaiseBoringTest, PanelDecodersAndTheEngineNetOfDisplayZero)
{
    HelvikStartupRaiseBoring startup;
    std::vector<std::int32_t> panel;
    // Copied into a vector so that one comparison covers the values, their order and their count.
    for (std::int32_t module : startup.getPanelModules(0)) {
        panel.push_back(module);
    }
    EXPECT_EQ((std::vector<std::int32_t>{160, 161, 162, 163}), panel);
    EXPECT_EQ(0, startup.getPanelModules(1).count());

    // One call sets the general mode as well as those read per boom and per display.
    startup.setNetModes(1);
    EXPECT_EQ(1, startup.getNetMode());
    EXPECT_EQ(1, startup.getBoomNetMode(3));
    EXPECT_EQ(1, startup.getDisplayNetMode(2));

    EXPECT_TRUE(startup.createsExtendedDisplayNet(0));
    EXPECT_FALSE(startup.createsExtendedDisplayNet(1));
    EXPECT_FALSE(startup.createsDisplayNet(0));
    EXPECT_FALSE(startup.usesExtendedBoomNet(0));
    // The net mode stays 1, so the operator-panel mode alone takes the extended net from display
    // 0.
    startup.setOpSimMode(true);
    EXPECT_FALSE(startup.createsExtendedDisplayNet(0));
}

} // namespace
