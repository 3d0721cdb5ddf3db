/*
 * Feeds a resolver module with received frames by function code and checks the raw counts, OK
 * flags and status it derives. Codes 3, 5 and 7 carry the first, second and third input PDO, and
 * code 9 the status. Inputs go into the tables first, make then builds the module over them, and
 * startCycle opens a cycle that isInputComplete reports as finished once the PDOs needed by the
 * configured channels are in. Frames that are too short raise a failed check, which the tests find
 * by name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "IoFsm/VoResolver.h"
#include "IoFsmTest/ModuleRig.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
using namespace iotest;
typedef std::vector<unsigned char> ResFrame;

// A resolver module (net 1, module 41: unit number 1) over the state
// machine fixture's I/O table and the items' test database.
class ResModuleRig : public ModuleRig<VoResolver> {
public:
    // The four DWORD items go into the table before openDataBase, so the database starts with them
    // in place.
    ResModuleRig() : ModuleRig<VoResolver>(41)
    {
        for (std::int32_t id : {-55, -56, -57, -58}) {
            io.table.addItem(DataBaseTableItem(id, "DBI_RES_TEST", DB_KIND_DWORD, 1, 0, 4, 0.0, 0.0, 4294967295.0,
                                               0, nullptr, -1));
        }
        openDataBase();
    }

    // An input on the connector: raw kRawLong and OK kStatus, element given.
    void input(IoType type, std::int32_t connector, std::int32_t element, BitMask128 options = BitMask128())
    {
        // Connectors stay below 100, so each pair of type and connector gets an id of its own.
        // That lets connector 35 be registered both as a resolver and as an encoder in one test.
        const std::int32_t tableId = 400 + 100 * static_cast<std::int32_t>(type) + connector;
        IoPointParams point = pointEverywhere(type, tableId, 1, 1, connector, "R1");
        point.channelOptions = options;
        fsm.table.addPoint(point);
        // The -1 columns leave out scale, offset, scaled value and filter, so the tests see plain
        // counts. The raw value and its OK flag share one element number.
        fsm.table.addAnalogInput(tableId, kRawLong, -1, -1, -1, kStatus, -1, element);
    }
    // The resolver takes no master flag and supervises no outputs.
    VoResolver& make()
    {
        // Call it after the inputs are added. The rig owns the module, so the reference is good
        // until the next make or the end of the rig.
        module = std::make_unique<VoResolver>(this, net, moduleNumber, fsm.table, io.access());
        return *module;
    }
    ResFrame frame(std::size_t n) const
    {
        // at() throws when fewer than n + 1 frames were sent, so a missing frame fails the test
        // instead of being read out of bounds.
        return ResFrame(sent.at(n).data, sent.at(n).data + sent.at(n).length);
    }
};

TEST(VoResolverTest, InitSendsTheChannelsUsedAndTheSynchronisation)
{
    {
        // With no inputs both channel bytes are 0, while the rest of the frame is the same as with
        // channels in use.
        ResModuleRig bare;
        bare.make().init();
        EXPECT_EQ((ResFrame{0, 0, 0xAA, 0, 0, 0, 0, 0x64}), bare.frame(0));
    }
    ResModuleRig rig;
    for (std::int32_t connector : {31, 32, 33, 34, 35}) {
        rig.input(VoReResolver, connector, 0);
    }
    rig.input(VoReEncoder, 35, 0);
    for (std::int32_t connector : {36, 37, 38}) {
        rig.input(VoReAnalogIn, connector, 0);
    }
    rig.make().init();
    // Asserted rather than expected, because sent[1] below would be out of range without the
    // second frame.
    ASSERT_EQ(2U, rig.sent.size());
    EXPECT_EQ(10, rig.sent[0].functionCode);
    // 0x0F has one bit for each of connectors 31 to 34; bit 4 stays clear although 35 was
    // registered as a resolver too.
    EXPECT_EQ((ResFrame{0x0F, 0x47, 0xAA, 0, 0, 0, 0, 0x64}), rig.frame(0)) << "resolver 5 gives way to the encoder";
    EXPECT_EQ(8, rig.sent[1].functionCode);
    EXPECT_EQ((ResFrame{0, 1, 0, 1, 0, 1, 0, 1}), rig.frame(1));
}

TEST(VoResolverTest, ResolverCountsAndCompletenessWithoutTheSecondPdo)
{
    ResModuleRig rig;
    for (std::int32_t i = 0; i < 4; ++i) {
        rig.input(VoReResolver, 31 + i, i);
    }
    VoResolver& module = rig.make();
    module.startCycle();
    EXPECT_FALSE(module.isInputComplete());
    EXPECT_FALSE(rig.io.readBool(kStatus, 0));
    // Four 16-bit counts, low byte first: 0x10, 0x27 is 0x2710 = 10000 and 0x50, 0x46 is 0x4650 =
    // 18000. The pair 0xFF, 0xFF must give 65535, not -1, so the counts are unsigned.
    rig.receive(3, {0x10, 0x27, 0x00, 0x00, 0xFF, 0xFF, 0x50, 0x46});
    rig.receive(7, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(module.isInputComplete()) << "neither the encoder nor resolver 5: PDOs 1 and 3 complete the cycle";
    const std::int32_t expected[4] = {10000, 0, 65535, 18000};
    for (std::int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i], rig.io.readLong(kRawLong, i)) << i;
        EXPECT_TRUE(rig.io.readBool(kStatus, i)) << i;
    }
    FailedChecks checks;
    // Three bytes are too few for the four counts. The whole frame is refused, so resolver 1 keeps
    // 10000 instead of taking 0x0201 = 513.
    rig.receive(3, {1, 2, 3});
    EXPECT_TRUE(checks.contains("VoResResolver(3)@67"));
    EXPECT_EQ(10000, rig.io.readLong(kRawLong, 0));
}

TEST(VoResolverTest, TheFifthResolverComesWithTheSecondPdo)
{
    ResModuleRig rig;
    rig.input(VoReResolver, 35, 0);
    VoResolver& module = rig.make();
    module.startCycle();
    rig.receive(3, {0, 0, 0, 0, 0, 0, 0, 0});
    rig.receive(7, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(module.isInputComplete());
    // Resolver 5 sits in bytes 2 and 3, giving 0x1234; the encoder uses bytes 0 and 1 of the same
    // PDO.
    rig.receive(5, {0, 0, 0x34, 0x12});
    EXPECT_TRUE(module.isInputComplete());
    EXPECT_EQ(0x1234, rig.io.readLong(kRawLong, 0));

    module.startCycle();
    FailedChecks checks;
    rig.receive(3, {0, 0, 0, 0, 0, 0, 0, 0});
    rig.receive(7, {0, 0, 0, 0, 0, 0, 0, 0});
    // The high byte of resolver 5 is cut off. The old count stays, but the PDO is still marked as
    // arrived, so a short frame does not hold up the cycle.
    rig.receive(5, {0, 0, 0x56});
    EXPECT_TRUE(checks.contains("VoResResolver(3)@121"));
    EXPECT_TRUE(module.isInputComplete()) << "a refused frame still counts";
    EXPECT_EQ(0x1234, rig.io.readLong(kRawLong, 0));

    // Part 2 of the status starts at byte 3, so byte 6 holds its bits 24 to 31 and 0x01 there sets
    // bit 24.
    rig.receive(9, {0, 0, 0, 0, 0, 0, 0x01});
    // The result is dropped here; the OK flag is read after this call, once the module has weighed
    // the new status.
    module.isInputComplete();
    EXPECT_FALSE(rig.io.readBool(kStatus, 0)) << "status part 2 bit 24 is the error of resolver 5";
    rig.receive(9, {0, 0, 0, 0, 0, 0});
    module.isInputComplete();
    EXPECT_TRUE(rig.io.readBool(kStatus, 0)) << "a 6-byte status clears bits 24..31";
    EXPECT_EQ(0U, rig.module->getStatus().m_statusPart2);
}

TEST(VoResolverTest, ExtendedEncoderCountsTurns)
{
    ResModuleRig rig;
    rig.input(VoReEncoder, 35, 0, BitMask128(4));
    rig.make();
    const struct {
        ResFrame pdo;
        std::int32_t raw;
    } steps[] = {{{0x00, 0x7F}, 32512}, {{0x00, 0x81}, 33024}, {{0x00, 0x7F}, 32512}};
    // 0x7F00 is 32512 and 0x8100 is 33024, a step of 512 forwards. Taken as a signed 16-bit value
    // the second would jump to -32512; the extended count runs on instead and comes back to 32512
    // without drift. No cycle is started, so frames are decoded as they arrive.
    for (const auto& step : steps) {
        rig.receive(5, step.pdo);
        EXPECT_EQ(step.raw, rig.io.readLong(kRawLong, 0));
    }
    FailedChecks checks;
    rig.receive(5, {0x01});
    EXPECT_TRUE(checks.contains("VoResEncoder(1)@57"));
}

TEST(VoResolverTest, StatusBytesOutOfTheirWindowsFailTheEncoderAndAnalogInputs)
{
    struct Case {
        const char* name;
        std::uint8_t analogByte;
        std::uint8_t encoderByte;
        bool analogOk;
        bool encoderOk;
    };
    // The window edges belong to the windows: analog bytes 40 and 50 pass and 51 fails, encoder
    // bytes 130 and 170 pass and 129 fails. Each byte affects just its own kind of input.
    const Case cases[] = {
        {"both in their windows", 45, 130, true, true},
        {"encoder byte at the top", 40, 170, true, true},
        {"encoder byte below", 50, 129, true, false},
        {"analog byte above", 51, 150, false, true},
    };
    for (const Case& c : cases) {
        ResModuleRig rig;
        rig.input(VoReEncoder, 35, 0);
        rig.input(VoReAnalogIn, 36, 1);
        VoResolver& module = rig.make();
        module.startCycle();
        rig.receive(9, {0, c.analogByte, c.encoderByte, 0, 0, 0, 0});
        rig.receive(3, {0, 0, 0, 0, 0, 0, 0, 0});
        rig.receive(5, {0x05, 0x00});
        // The 10-bit analog value is split: byte 0 gives the low eight bits and byte 6 the top
        // two, so 0xFF and 0x03 make 0x3FF = 1023.
        rig.receive(7, {0xFF, 0, 0, 0, 0, 0, 0x03, 0});
        EXPECT_TRUE(module.isInputComplete()) << c.name;
        EXPECT_EQ(c.encoderOk, rig.io.readBool(kStatus, 0)) << c.name;
        EXPECT_EQ(c.analogOk, rig.io.readBool(kStatus, 1)) << c.name;
        EXPECT_EQ(1023, rig.io.readLong(kRawLong, 1)) << c.name;
        // Status bytes 0 to 2 form part 1, low byte first: 45 and 130 give 45 * 256 + 130 * 65536
        // = 8531200.
        EXPECT_EQ(static_cast<std::uint32_t>(c.analogByte << 8 | c.encoderByte << 16),
                  rig.module->getStatus().m_statusPart1)
            << c.name;
    }

    ResModuleRig rig;
    rig.make();
    FailedChecks checks;
    // Five bytes are refused, one less than the 6-byte status accepted in the fifth-resolver test.
    rig.receive(9, {0, 0, 0, 0, 0});
    rig.receive(1, {0});
    rig.receive(7, {0xFF, 0});
    EXPECT_TRUE(checks.contains("VoResStatus(5)@63"));
    EXPECT_TRUE(checks.contains("VoResAin(2)@48"));
    EXPECT_TRUE(checks.contains("VOResolver(1)@80"));
}

} // namespace
