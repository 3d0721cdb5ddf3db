/*
 * Checks how 16-bit encoder samples become 32-bit counts, and how a count takes its options from
 * the table. decode() is called with a sequence of samples, since an extended count depends on the
 * previous sample and the turns so far; bind() is tried with and without an analog input record
 * behind the point.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Base/io/AinItem.h"
#include "IoFsm/VoEncoderCount.h"
#include "IoFsm/VoSignalParent.h"
#include "IoFsmTest/IoModuleRigs.h"

namespace {

TEST(VoEncoderCountTest, SamplesCountByTheChannelsOptions)
{
    struct Case {
        const char* name;
        bool isSigned;
        bool extended;
        std::vector<std::int32_t> samples;
        std::vector<std::int32_t> counts;
    };
    const Case cases[] = {
        {"unsigned", false, false, {-2, 65535}, {65534, 65535}},
        {"signed wins over extended", true, true, {-2, 32000, -32000}, {-2, 32000, -32000}},
        {"extended, a turn up", false, true, {32000, -32000, -31000}, {32000, 33536, 34536}},
        {"extended, a turn down", false, true, {-32000, 32000}, {-32000, -33536}},
        {"extended, half the range up is no turn", false, true, {32767, 0}, {32767, 0}},
        {"extended, past half the range up is a turn", false, true, {32767, -1}, {32767, 65535}},
        {"extended, half the range down is no turn", false, true, {-1, 32767}, {-1, 32767}},
        {"extended, past half the range down is a turn", false, true, {-2, 32767}, {-2, -32769}},
        {"extended, up and back down", false, true, {32000, -32000, 32000}, {32000, 33536, 32000}},
    };
    for (const Case& c : cases) {
        // Starts without a previous sample, so the first one is taken as it is.
        VoEncoderCount count;
        count.isSigned = c.isSigned;
        count.extended = c.extended;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_EQ(c.counts[i], count.decode(static_cast<std::uint16_t>(c.samples[i]))) << c.name << " " << i;
        }
    }
}

TEST(VoEncoderCountTest, BindTakesTheItemAndOptionsOfAnEncoderInputOnly)
{
    fsmtest::DecT3ModuleRig rig;
    rig.analogIn(VoDecT3Encoder, 186, 0, BitMask128(1)); // signed (option bit 64)
    rig.point(VoDecT3Encoder, 187, 9187, BitMask128(4)); // extended, but no analog input record
    const IoSignalParent parent = voOwnUnitParent(rig.fsm.table, rig.net, rig.moduleNumber);

    AinItem encoder(rig.io.access());
    VoEncoderCount count;
    ASSERT_TRUE(count.bind(rig.fsm.table, VoDecT3Encoder, 186, parent, rig.io.process, encoder));
    EXPECT_TRUE(count.isSigned);
    // With the signed option taken over by bind(), 0xFFFE decodes to -2; reading that from element
    // 0 shows that the item was connected too.
    encoder.setRaw(count.decode(0xFFFE));
    encoder.update();
    EXPECT_EQ(-2, rig.io.readLong(iotest::kRawLong, 0)) << "the item is bound";

    AinItem other(rig.io.access());
    VoEncoderCount unbound;
    // The point on 187 exists and carries the extended option, but with no input record bind()
    // fails and must not leave the options half taken over.
    EXPECT_FALSE(unbound.bind(rig.fsm.table, VoDecT3Encoder, 187, parent, rig.io.process, other));
    EXPECT_FALSE(unbound.extended) << "a channel without an input keeps the options as they were";
}

} // namespace
