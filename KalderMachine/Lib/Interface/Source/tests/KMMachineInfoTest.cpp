// The machine information: the drill-data header of every IREDES version
// carries the machine's identity; the measure-while-drilling use flags
// change only with measure-while-drilling.
#include "KMInterface/KMMachineInfo.h"

#include <gtest/gtest.h>

namespace {

using iredes::DATAGenHead;
using iredes::IREDESDefines;
using iredes::USEDRMWD;

// Flattens the flags into one list so that two states compare with a single equality. MWD flag k,
// counted from 1, lands at index k - 1; type flag 2 and site header flags 1 and 2 follow, at
// indexes 28 to 30 in the test below.
std::vector<bool> mwdFlags(const USEDRMWD& use)
{
    std::vector<bool> flags;
    for (std::size_t k = 1; k <= decltype(use.mwdFlags)::size(); ++k) {
        flags.push_back(use.mwdFlags.get(k));
    }
    flags.push_back(use.typeFlags.get(2));
    flags.push_back(use.siteHead.flags.get(1));
    flags.push_back(use.siteHead.flags.get(2));
    return flags;
}

} // namespace

TEST(KMMachineInfoTest, HeaderOfEveryVersionAndTheMwdFlags)
{
    for (bool useMwd : {false, true}) {
        SCOPED_TRACE(useMwd ? "USE_MWD" : "without USE_MWD");
        IREDESDefines defines;
        // Taken before the machine information exists, because its constructor is what changes the
        // defines.
        const std::vector<bool> before = mwdFlags(defines.getUseDRMWD());
        SerialNoConf serial;
        KMMachineInfo info(3, useMwd, serial, ZelString("V2.4"), defines);
        static_cast<void>(info);
        for (int version : {0, 1, 2}) {
            // The version is switched after construction, so the identity must reach the header
            // whichever version is set later.
            defines.setVersion(version);
            DATAGenHead head(nullptr);
            defines.getGenHead(head);
            EXPECT_EQ(ZelString("Ostrand"), head.m_equipmentInfo.manufacturer);
            EXPECT_EQ(ZelString("Kalder machine"), head.m_equipmentInfo.machineType);
            EXPECT_EQ(ZelString("1234567890"), head.m_equipmentInfo.serialNumber);
            EXPECT_EQ(ZelString("V2.4"), head.m_equipmentInfo.softwareVersion);
        }
        std::vector<bool> expected = before;
        if (useMwd) {
            for (std::size_t k : {5, 7, 8, 9, 13, 17, 26, 27, 28}) {
                expected[k - 1] = true;
            }
            // Flag 6 is expected to be off, not just left as it was.
            expected[6 - 1] = false;
            expected[28] = true;  // IREDES type flag 2
            expected[29] = false; // site header flag 1
            expected[30] = true;  // site header flag 2
        }
        EXPECT_EQ(expected, mwdFlags(defines.getUseDRMWD()));
        // Proves that the expected list differs from the starting state with the option; otherwise
        // the comparison above would also pass if nothing had been set.
        EXPECT_NE(useMwd, before == expected);
    }
}
