// NetGuids: version-4 layout of the engine's output, independent sequences
// per seed, and one guid for the whole program.
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "ZelGeneral/quornet/service/NetGuidFactory.h"

using zel::quornet::service::getLocalNodeGuid;
using zel::quornet::service::NetGuid;
using zel::quornet::service::NetGuidFactory;

TEST(NetGuidFactory, BytesAreTheEngineWordsWithVersionAndVariantSet)
{
    NetGuidFactory factory(12345);
    std::mt19937 engine(12345);
    const NetGuid guid = factory.create();
    for (int group = 0; group < 4; ++group) {
        const std::uint32_t word = static_cast<std::uint32_t>(engine());
        for (int byte = 0; byte < 4; ++byte) {
            const int index = group * 4 + byte;
            std::uint8_t expected = static_cast<std::uint8_t>(word >> (8 * byte));
            if (index == 6) {
                expected = static_cast<std::uint8_t>((expected & 0x0F) | 0x40);
            } else if (index == 8) {
                expected = static_cast<std::uint8_t>((expected & 0x3F) | 0x80);
            }
            EXPECT_EQ(expected, guid.data[index]) << index;
        }
    }
}

TEST(NetGuidFactory, EveryGuidIsAVersion4GuidAndDiffersFromTheOthers)
{
    NetGuidFactory factory(7);
    std::set<NetGuid> seen;
    for (int i = 0; i < 200; ++i) {
        const NetGuid guid = factory.create();
        EXPECT_EQ(0x40, guid.data[6] & 0xF0);
        EXPECT_EQ(0x80, guid.data[8] & 0xC0);
        EXPECT_TRUE(seen.insert(guid).second);
    }
    EXPECT_NE(NetGuidFactory(8).create(), NetGuidFactory(7).create());
}

TEST(NetGuidFactory, TheLocalNodeGuidIsMadeOnceForTheProgram)
{
    const NetGuid& first = getLocalNodeGuid();
    EXPECT_EQ(&first, &getLocalNodeGuid());
    EXPECT_EQ(0x40, first.data[6] & 0xF0);
    EXPECT_NE(first, NetGuidFactory::instance()->create());
}
