#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "IoFsm/VoEncoderCount.h"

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
        VoEncoderCount count;
        count.isSigned = c.isSigned;
        count.extended = c.extended;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_EQ(c.counts[i], count.decode(static_cast<std::uint16_t>(c.samples[i]))) << c.name << " " << i;
        }
    }
}

} // namespace
