/*
 * Checks that SimConf matches the tested signals until a machine type and boom options are set.
 * The defaults are read first because the shared instance keeps what later calls store.
 */
#include "HelvikBase/SimConf.h"

#include <gtest/gtest.h>

#include "HelvikTestSupport.h"

namespace {

TEST(SimConfTest, EverySignalFitsUntilTheMachineIsSet)
{
    SimConf& conf = *SimConf::instance();
    EXPECT_FALSE((conf.getMachineType() & BitMask128(0, 0x40)).isZero());
    EXPECT_EQ(BitMask128::ALL, conf.getBoomOptions(8));

    helviktest::Checks checks;
    conf.setMachineType(BitMask128(0, 0x4));
    conf.setMachineType(BitMask128());
    EXPECT_EQ(BitMask128(0, 0x4), conf.getMachineType());
    EXPECT_TRUE(checks.contains("SimConf(Zero is not a legal machine type)@40"));

    conf.setBoomOptions(BitMask128(0, 0x2), 3);
    EXPECT_EQ(BitMask128(0, 0x2), conf.getBoomOptions(3));
    checks.clear();
    // Boom indexes 9 and -1 fail one check each, and the read still answers ALL.
    conf.setBoomOptions(BitMask128(0, 0x2), 9);
    EXPECT_EQ(BitMask128::ALL, conf.getBoomOptions(-1));
    EXPECT_EQ(2u, checks.count());
}

} // namespace
