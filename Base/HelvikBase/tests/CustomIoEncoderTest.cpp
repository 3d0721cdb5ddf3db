// The net's simulated position encoder on net 0 of the simulated bus: NMT
// addressed to its own node (that of module 82, node 50) or to all nodes,
// the two SDO downloads it knows, and its value on SYNC.
#include "HelvikBase/CustomIoEncoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleTestSupport.h"

namespace {

constexpr std::uint32_t kEncoderSdo = 0x632;

TEST(CustomIoEncoderTest, AnswersItsNodeTheTwoDownloadsAndSync)
{
    helviktest::Checks checks;
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    NetUnits units;
    units.encoder = true;
    Net& net = bus.install(new Net(nullptr, 0, units));
    CustomIoEncoder* encoder = net.getEncoder();
    ASSERT_NE(nullptr, encoder);
    bus.run({encoder});

    bus.firstNmt();  // start, all nodes
    bus.send(0x80);
    EXPECT_EQ(std::vector<std::string>{}, bus.drain(200, 300));  // not configured yet
    bus.send(kEncoderSdo, {0x22, 0x00, 0x62, 0x00, 0x00, 0x00});
    EXPECT_EQ("5B2: 60 00 62 00 00 00 00 00", bus.next());
    encoder->setValue(0x01020304);
    bus.send(0x80);
    EXPECT_EQ("2B2: 04 03 02 01", bus.next());

    // The reset download with value 0 only.
    bus.send(kEncoderSdo, {0x22, 0x03, 0x60, 0x00, 0x05, 0x00, 0x00, 0x00});
    bus.send(kEncoderSdo, {0x22, 0x00, 0x62, 0x00});  // wrong length
    EXPECT_EQ("", bus.next(300));
    bus.send(kEncoderSdo, {0x22, 0x03, 0x60, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ("5B2: 60 03 60 00 00 00 00 00", bus.next());
    bus.send(0x80);
    EXPECT_EQ("2B2: 00 00 00 00", bus.next());

    // Pre-operational to all nodes changes nothing; to node 50 it stops,
    // start to another node does not restart, start to node 50 does.
    bus.send(0x00, {128, 0});
    bus.send(0x80);
    EXPECT_EQ("2B2: 00 00 00 00", bus.next());
    bus.send(0x00, {128, 50});
    bus.send(0x00, {1, 51});
    bus.send(0x00, {1});  // wrong length
    bus.send(0x80);
    EXPECT_EQ("", bus.next(300));
    bus.send(0x00, {1, 50});
    bus.send(0x80);
    EXPECT_EQ("2B2: 00 00 00 00", bus.next());
    EXPECT_EQ(0u, checks.count());
}

} // namespace
