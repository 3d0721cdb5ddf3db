#include <gtest/gtest.h>

#include "Base/init/ProgramOptions.h"
#include "EvrHandler/EvrServerSettings.h"

using namespace evr;

TEST(EvrServerSettingsTest, OptionsGiveTheAddressClientsChecksumAndReceivers)
{
    const EvrServerSettings defaults = EvrServerSettings::fromOptions(CommandLineOptions("App -port=19100"));
    EXPECT_EQ("127.0.0.1", defaults.bindAddress);
    EXPECT_TRUE(defaults.isLoopbackBind());
    EXPECT_FALSE(defaults.checkChecksum);
    EXPECT_TRUE(defaults.allowedClients.empty());
    EXPECT_TRUE(defaults.acceptsClient("127.0.0.1"));
    EXPECT_EQ(60000, defaults.idleTimeoutMs);
    EXPECT_EQ(5000, defaults.frameTimeoutMs);

    const EvrServerSettings set = EvrServerSettings::fromOptions(
        CommandLineOptions("App -evrbind=10.0.0.5 -evrclients=10.0.0.7,,10.0.0.9 -evrchecksum=1 "
                           "-evrbuttonreceivers=7,x,-57 -evridle=5 -evrframe=2"));
    EXPECT_EQ("10.0.0.5", set.bindAddress);
    EXPECT_FALSE(set.isLoopbackBind());
    EXPECT_TRUE(set.checkChecksum);
    EXPECT_EQ((std::vector<std::string>{"10.0.0.7", "10.0.0.9"}), set.allowedClients);
    EXPECT_EQ((std::vector<std::int32_t>{7, -57}), set.buttonReceivers);
    EXPECT_EQ(5000, set.idleTimeoutMs);
    EXPECT_EQ(2000, set.frameTimeoutMs);
    for (const char* idle : {"-evridle=0", "-evridle=-3", "-evridle=5s", "-evridle=", "-evridle=99999999999"}) {
        EXPECT_EQ(60000, EvrServerSettings::fromOptions(CommandLineOptions(std::string("App ") + idle)).idleTimeoutMs)
            << idle;
    }
    EXPECT_EQ(5000, EvrServerSettings::fromOptions(CommandLineOptions("App -evrframe=0")).frameTimeoutMs);
    // Off the loopback address only the listed clients come in.
    EXPECT_TRUE(set.acceptsClient("10.0.0.9"));
    EXPECT_FALSE(set.acceptsClient("10.0.0.8"));
    EXPECT_FALSE(set.acceptsClient("127.0.0.1"));
    // A listed receiver must still be a process of this program.
    EXPECT_FALSE(set.acceptsButtonReceiver(8));
    EXPECT_FALSE(set.acceptsButtonReceiver(7));
}
