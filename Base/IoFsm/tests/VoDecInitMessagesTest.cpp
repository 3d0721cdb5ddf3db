// The initialisation messages of both decoders as their module objects
// build them (VoDecT2InitMessages, VoDecT3InitMessages): without a record
// in the table every message carries the record's defaults, in sending
// order, each packed into the room it is sent with. On net 0 without the
// master flag a message binds no channel; a net other than 0 and 1, too
// little room and unpacking are failed checks.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "IoFsm/VoDecT2InitMessages.h"
#include "IoFsm/VoDecT3InitMessages.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "IoFsmTest/ModuleRig.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;

// Each decoder's messages, their defaults, a message that binds channels
// with a point of its own on net 0 and its bytes without it, a message
// packed into one byte less than its length, and the failed checks of the
// first on net 2, of the second's packing and of unpacking both.
struct DecT2InitKind {
    typedef VoDecT2InitMessages Messages;
    typedef VoDecT2InitDin Binding;
    static constexpr IoType kBindingPoint = VoDecT2DigitalIn;
    static constexpr std::int32_t kBindingChannel = 54;
    static ModuleFrame unbound() { return {0x01, 0, 0, 0, 0, 0, 0}; }
    typedef VoDecT2InitSync2 Packed;
    static constexpr const char* kRefusedChecks[4] = {"VoDecT2Init(2)@138", "VoDecT2Init(5)@599", "VoDecT2Init@256",
                                                      "VoDecT2Init@614"};
    static std::vector<ModuleFrame> defaults()
    {
        return {{0x00, 0, 0},
                {0x01, 0, 0, 0, 0, 0, 0},
                {0x02, 0, 0},
                {0x03, 0, 0, 0, 0, 0, 0, 0},
                {0x06, 0, 0, 0, 0, 0, 0x64, 0xC8},
                {0x07, 0xAA, 0x02},
                {0x09, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01},
                {0x0A, 0x00, 0x01, 0x00, 0x01, 0x16}};
    }
};

struct DecT3InitKind {
    typedef VoDecT3InitMessages Messages;
    typedef VoDecT3InitAin Binding;
    static constexpr IoType kBindingPoint = VoDecT3AnalogIn;
    static constexpr std::int32_t kBindingChannel = 161;
    static ModuleFrame unbound() { return {0x00, 0, 0, 0}; }
    typedef VoDecT3InitSend Packed;
    static constexpr const char* kRefusedChecks[4] = {"VoDecT3Init(2)@56", "VoDecT3Init(7)@304", "VoDecT3Init@95",
                                                      "VoDecT3Init@321"};
    static std::vector<ModuleFrame> defaults()
    {
        return {{0x00, 0, 0, 0},
                {0x01, 0, 0, 0, 0, 0, 0},
                {0x02, 0, 0, 0},
                {0x03, 0x00},
                {0x06, 0, 0, 0, 0, 0, 0x64, 0xC8},
                {0x07, 0xAA},
                {0x09, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01},
                {0x0A, 0x00, 0x01, 0x16}};
    }
};

template <typename Kind>
class VoDecInitMessagesTest : public ::testing::Test {
};

typedef ::testing::Types<DecT2InitKind, DecT3InitKind> DecoderInitKinds;
TYPED_TEST_SUITE(VoDecInitMessagesTest, DecoderInitKinds);

TYPED_TEST(VoDecInitMessagesTest, AModuleWithoutTableEntriesSendsTheDefaultsInOrder)
{
    FsmFixture f;
    FailedChecks checks;
    typename TypeParam::Messages messages(1, 171, false, f.table);
    const auto sent = messages.inSendingOrder();
    const std::vector<ModuleFrame> expected = TypeParam::defaults();
    ASSERT_EQ(expected.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(expected[i], packed(*sent[i].message, sent[i].room)) << i;
    }
    EXPECT_TRUE(checks.empty());
}

TYPED_TEST(VoDecInitMessagesTest, NoMasterFlagOnNet0BindsNothingAndBadUseIsRefused)
{
    FsmFixture f;
    f.table.setMachineType(BitMask128(1));
    f.table.addPoint(pointEverywhere(TypeParam::kBindingPoint, 850, 0, 1, TypeParam::kBindingChannel, "D0"));
    typename TypeParam::Binding central(0, 171, false, f.table);
    EXPECT_EQ(TypeParam::unbound(), packed(central));

    FailedChecks checks;
    typename TypeParam::Binding badNet(2, 171, false, f.table);
    typename TypeParam::Packed message(1, 171, f.table);
    unsigned char buffer[8] = {};
    EXPECT_EQ(0, message.serialize(buffer, TypeParam::Packed::kLength - 1, true));
    EXPECT_EQ(0, central.serialize(buffer, 8, false));
    EXPECT_EQ(0, message.serialize(buffer, 8, false));
    for (const char* check : TypeParam::kRefusedChecks) {
        EXPECT_TRUE(checks.contains(check)) << check;
    }
}

} // namespace
