// The initialisation messages of both decoders as their module objects
// build them (VoDecT2InitMessages, VoDecT3InitMessages): without a record
// in the table every message carries the record's defaults, in sending
// order, each packed into the room it is sent with.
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

struct DecT2InitKind {
    typedef VoDecT2InitMessages Messages;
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

} // namespace
