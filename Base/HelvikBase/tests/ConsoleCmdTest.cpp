// The simulator's console test commands against a net with an IoT2, a
// resolver and a DecT3: the exact reply lines, the effects on the modules
// and the failed checks.
#include "HelvikBase/ConsoleCmd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleTestSupport.h"
#include "ZelGeneral/console/ConsoleCommander.h"

namespace {

// Feeds console lines to ConsoleCommander and compares what they print and what they do to the
// modules of Net 0. The constructor builds that net on the bus kept for the process, enters it in
// the net map and only then enables the console; the destructor disables it again. ConsoleCmd gets
// the address of the map before the net is entered, because members are built before the
// constructor body runs, so a command has to look the net up when it is executed.
class ConsoleCmdTest : public ::testing::Test {
protected:
    ConsoleCmdTest()
    {
        bus.units.setUnits(UnitFamily::IoT2, -1, {1});
        ioT2s.addTail(1);
        resolvers.addTail(0);
        decoderT3s.addTail(3);
        NetUnits units;
        units.unitsIoT2 = &ioT2s;
        units.unitsResolver = &resolvers;
        units.unitsDecT3 = &decoderT3s;
        net = &bus.install(new Net(nullptr, 0, units));
        netMap().insert(0, net);
        ConsoleCommander::setEnabled(true);
    }
    ~ConsoleCmdTest() override { ConsoleCommander::setEnabled(false); }

    // The lines the command printed.
    std::vector<std::string> run(const std::string& line)
    {
        helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
        // The printed lines add up over several commands, so this count marks where the lines of
        // the next one begin: with 5 lines before and 6 after, only the sixth is returned.
        const std::size_t before = printed.all().size();
        // The line must be accepted even when it gets no reply, such as one for net 9 or an
        // unsupported command.
        EXPECT_TRUE(ConsoleCommander::executeLine(line.c_str(), false)) << line;
        const std::vector<std::string> lines = printed.all();
        return std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end());
    }

    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    ZelList<HwUnitNo> ioT2s;
    ZelList<HwUnitNo> resolvers;
    ZelList<HwUnitNo> decoderT3s;
    Net* net = nullptr;
    ConsoleCmd commands{&netMap()};
};

TEST_F(ConsoleCmdTest, CommandLinesAndTheirReplies)
{
    helviktest::PrintedLines::instance();
    helviktest::Checks checks;
    struct Case {
        const char* line;
        std::vector<std::string> replies;
    };
    // The cases run in order on one net and build on each other: IoT2 1 and resolver 0 are
    // disconnected and then connected again, while decoder 3 stays disconnected, which the checks
    // after the loop rely on. An unknown net such as 9 gives no reply. A missing unit number
    // counts as 0, so "connect_dec 0" answers for decoder 0.
    const Case cases[] = {
        {"disconnect_io 0 1", {"I/O (IoT2) 1 disconnected from Net 0"}},
        {"CONNECT_IO 0 1", {"I/O (IoT2) 1 connected to Net 0"}},
        {"disconnect_io 0 2", {"I/O (IoT2) 2 not found on Net 0"}},
        {"is 0 2 1 1", {"I/O (IoT2) 2 not found on Net 0"}},
        {"iostat 0 2", {"I/O (IoT2) 2 not found on Net 0"}},
        {"iomodstat 0 2 6 1", {"I/O (IoT2) 2 not found on Net 0"}},
        {"iostat 9 1 1 1", {}},
        {"connect_io 9 1", {}},
        {"disconnect_res 0 0", {"Resolver 0 disconnected from Net 0"}},
        {"connect_res 0 0", {"Resolver 0 connected to Net 0"}},
        {"Connect_Res 0 5", {"Resolver 5 not found on Net 0"}},
        {"disconnect_dec 0 3", {"Decoder 3 disconnected from Net 0"}},
        {"connect_dec 0", {"Decoder 0 not found on Net 0"}},
        {"rs 0 0 6 17", {}},
        {"resstat 0 0 7 17", {}},
        {"setres 0 0 1 300", {}},
        {"is 0 1", {}},
        {"setcio_enc 0 5", {}},
        {"IS_PWM 0 0 1 1", {"I/O (PwmIo) 0 not found on Net 0"}},
        {"iostat_pow 0 2", {"I/O (PowIo) 2 not found on Net 0"}},
        {"iomodstat_mmi 0 1 1 1", {"I/O (MmiIo) 1 not found on Net 0"}},
        {"disconnect_io_pwm 0 3", {"I/O (PwmIo) 3 not found on Net 0"}},
        {"connect_io_pow 0 4", {"I/O (PowIo) 4 not found on Net 0"}},
        {"connect_io_mmi 0 5", {"I/O (MmiIo) 5 not found on Net 0"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.replies, run(c.line)) << c.line;
    }
    EXPECT_EQ(0u, checks.count());
    EXPECT_TRUE(net->get<IoT2>(1).isConnected());
    EXPECT_TRUE(net->get<Resolver>(0).isConnected());
    EXPECT_FALSE(net->get<DecoderT3>(3).isConnected());

    // Not supported, and a resolver the net lacks: failed checks only.
    EXPECT_EQ(std::vector<std::string>{}, run("setain 0 1 2"));
    EXPECT_EQ(std::vector<std::string>{}, run("SETDIN 0"));
    EXPECT_EQ(std::vector<std::string>{}, run("setres 0 4 0 1"));
    const std::vector<std::string> texts = checks.texts();
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ((std::vector<std::string>{"ConsoleCmd@108", "ConsoleCmd@117"}),
              std::vector<std::string>(texts.begin(), texts.begin() + 2));
    // rfind from position 0 returns 0 only if the text begins with this prefix; what follows the @
    // is left open.
    EXPECT_EQ(0u, texts[2].rfind("Resolver.cpp(4)@", 0)) << texts[2];
}

TEST_F(ConsoleCmdTest, StatusCommandsChangeTheFramesOnTheBus)
{
    IoT2& module = net->get<IoT2>(1);
    bus.drain(100, 300);  // the modules' first heartbeats
    bus.run({&module});
    // IoT2 unit 1 is node 33.
    ASSERT_TRUE(bus.answers(0x521, {9}));
    // Removes the answers still queued, so that next() below returns the reply made after the
    // change.
    bus.drain(100, 300);
    // Index 6 is the last of the seven reply bytes, and 65 is 0x41, the byte that ends the
    // expected frame.
    run("iomodstat 0 1 6 65");
    run("iomodstat 0 1 7 66");  // beyond the reply
    bus.send(0x521, {9});
    EXPECT_EQ("4A1: 01 3C 30 30 30 32 41", bus.next());
    // Sets byte 2 to 9, which the frame sent on SYNC shows as its third byte.
    run("iostat 0 1 2 9");
    bus.send(0x521, {3, 0, 0, 0, 0, 100, 0x20, 0});
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ("4A1: 00 00 09 00 00 00 00", bus.next());
}

} // namespace
