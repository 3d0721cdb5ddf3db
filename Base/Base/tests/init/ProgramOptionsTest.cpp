// The program options: where an option counts, the options file behind the
// command line, and the "-port" and "-bind" values.
#include "Base/init/ProgramOptions.h"

#include <gtest/gtest.h>

#include "file/FileTestSupport.h"
#include "ZelBasic/NoSuchArgumentException.h"

namespace {

TEST(ProgramOptionsTest, ThePortOptionCountsOnlyWhereItStartsAToken)
{
    struct Case {
        const char* text;
        std::uint16_t port;
    };
    const Case cases[] = {
        {"App 10 -port=19100", 19100},
        {"App 10 -port = 19100", 19100},
        {"App 10\t-port\n=\t19100", 19100},
        {"-port=19100abc", 19100},
        {"App 10 x-port=19100", 19000},
        {"App 10 -portx=19100", 19000},
        {"App 10 -port 19100 -port=19200", 19000},
        {"App 10 -port=0", 0},
        {"App 10 -port=65535", 65535},
        {"App 10", 19000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getPortOption(CommandLineOptions(c.text)), c.port) << c.text;
    }
}

TEST(ProgramOptionsTest, APortThatIsNoNumberIsRefusedWithTheOptionName)
{
    for (const char* text : {"-port=65536", "-port=abc", "-port=", "-port=-1"}) {
        try {
            getPortOption(CommandLineOptions(text));
            ADD_FAILURE() << text;
        } catch (const zel::exception::NoSuchArgumentException& e) {
            EXPECT_EQ(e.getArgumentName().rfind("-port", 0), 0u) << text;
        }
    }
}

TEST(ProgramOptionsTest, TheOptionsFileFollowsTheCommandLine)
{
    TestDisks disks;
    EXPECT_EQ(buildProgramOptionsText("App 10", &disks), "App 10");
    disks.write(1, "options.txt", "-port=19200\n-bind=0.0.0.0");
    const CommandLineOptions fromFile(buildProgramOptionsText("App 10", &disks));
    EXPECT_EQ(fromFile.getText(), "App 10 -port=19200\n-bind=0.0.0.0 ");
    EXPECT_EQ(getPortOption(fromFile), 19200);
    EXPECT_EQ(getBindOption(fromFile), 0u);
    const CommandLineOptions both(buildProgramOptionsText("App 10 -port=19100", &disks));
    EXPECT_EQ(getPortOption(both), 19100);
}

TEST(ProgramOptionsTest, TheBindOptionIsAnIPv4Address)
{
    EXPECT_EQ(getBindOption(CommandLineOptions("App 10")), 0x0100007Fu);
    EXPECT_EQ(getBindOption(CommandLineOptions("App -bind=192.168.100.20")), 0x1464A8C0u);
    for (const char* text : {"-bind=1.2.3", "-bind=1.2.3.256", "-bind=localhost", "-bind=1.2.3.4x"}) {
        EXPECT_THROW(getBindOption(CommandLineOptions(text)), zel::exception::NoSuchArgumentException) << text;
    }
}

} // namespace
