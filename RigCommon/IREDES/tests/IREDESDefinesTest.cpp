// The registry of the rig's IREDES settings and the start-up's settings.
#include <gtest/gtest.h>

#include <vector>

#include "IREDES/IREDESDefines.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace iredes;

namespace {

std::vector<int> ownMwdFlagsSet(USEDRMWD& use)
{
    unsigned char bytes[128];
    EXPECT_EQ(61, use.serialize(bytes, sizeof bytes, true));
    // The base form (31 bytes), the 28 own flags, the trailer's 2.
    std::vector<int> set;
    for (int k = 1; k <= 28; ++k) {
        if (bytes[30 + k] != 0) {
            set.push_back(k);
        }
    }
    return set;
}

} // namespace

TEST(IredesDefinesTest, HeaderOfTheSelectedVersionIsStampedAtTheCall)
{
    ManualLocalClock clock(2026, 1, 2, 3, 4, 5);
    IREDESDefines defines(&clock);
    clock.set(2026, 6, 7, 8, 9, 10);

    DATAGenHead head(nullptr);
    defines.getGenHead(head);
    EXPECT_EQ(ZelString("V 1.0"), head.m_versionText);
    EXPECT_EQ(ZelString("V 1.0"), head.m_secondVersionText);
    EXPECT_EQ(6, head.m_dateTime.toSystemTime().month);
    EXPECT_EQ(9, head.m_dateTime.toSystemTime().minute);
    // The copy is governed by the registry's plan header flags.
    EXPECT_EQ(&defines.getUseDRPPlan().genHead, head.getUse());
    unsigned char bytes[64];
    EXPECT_EQ(6 + 6 + 6, head.serialize(bytes, sizeof bytes, true));

    defines.setVersion(2);
    defines.getGenHead(head);
    EXPECT_EQ(ZelString("V 1.2VO"), head.m_versionText);
    EXPECT_EQ(ZelString("V 1.2VO"), head.m_secondVersionText);
    defines.setVersion(1);
    defines.getGenHead(head);
    EXPECT_EQ(ZelString("V 1.2"), head.m_versionText);
}

TEST(IredesDefinesTest, AnUnknownVersionIsKeptAndAnswersTheFirstHeader)
{
    IREDESDefines defines;
    FailedChecks checks;
    defines.setVersion(3);
    EXPECT_EQ(1u, checks.count());
    DATAGenHead head(nullptr);
    defines.getGenHead(head);
    defines.getGenHead(head);
    EXPECT_EQ(3u, checks.count());
    EXPECT_EQ(3u, checks.count("(3)"));
    EXPECT_EQ(ZelString("V 1.0"), head.m_versionText);
}

TEST(IredesDefinesTest, StoredHeaderKeepsEachVersionsTexts)
{
    IREDESDefines defines;
    DATAGenHead given(nullptr);
    given.m_versionText = "other";
    given.m_secondVersionText = "texts";
    given.m_equipmentInfo.machineType = "Kalder machine";
    given.m_dateTime.set(12000, 0);
    defines.setGenHead(given);

    const char* const expected[] = {"V 1.0", "V 1.2", "V 1.2VO"};
    for (int v = 0; v < 3; ++v) {
        defines.setVersion(v);
        DATAGenHead head(nullptr);
        defines.getGenHead(head);
        EXPECT_EQ(ZelString(expected[v]), head.m_versionText);
        EXPECT_EQ(ZelString(expected[v]), head.m_secondVersionText);
        EXPECT_EQ(ZelString("Kalder machine"), head.m_equipmentInfo.machineType);
    }
}

TEST(IredesDefinesTest, StartUpSetsVersionEquipmentAndTheMwdFlagsOnlyWithTheOption)
{
    IREDESDefines plain;
    configureRigIredes(plain, "4.2.1", 12, 345, false);
    EXPECT_EQ((std::vector<int>{1, 5, 7, 8}), ownMwdFlagsSet(plain.getUseDRMWD()));
    EXPECT_FALSE(plain.getUseDRMWD().typeFlags.get(2));

    DATAGenHead head(nullptr);
    plain.getGenHead(head);
    EXPECT_EQ(ZelString("V 1.2"), head.m_versionText);
    EXPECT_EQ(ZelString("4.2.1"), head.m_equipmentInfo.softwareVersion);
    EXPECT_EQ(ZelString("Ostrand"), head.m_equipmentInfo.manufacturer);
    EXPECT_EQ(ZelString("0012000345"), head.m_equipmentInfo.serialNumber);

    IREDESDefines withMwd;
    configureRigIredes(withMwd, "4.2.1", 12, 345, true);
    USEDRMWD& use = withMwd.getUseDRMWD();
    EXPECT_EQ((std::vector<int>{1, 5, 7, 8, 9, 13, 17, 26, 27, 28}), ownMwdFlagsSet(use));
    EXPECT_TRUE(use.typeFlags.get(2));
    EXPECT_FALSE(use.siteHead.flags.get(1));
    EXPECT_TRUE(use.siteHead.flags.get(2));
}

TEST(IredesDefinesTest, TablesHoldTheStandardsValues)
{
    IREDESDefines defines;
    ASSERT_EQ(17, defines.getHoleTypeNames().getSize());
    EXPECT_EQ(ZelString("Undefined"), defines.getHoleTypeNames()[11]);
    EXPECT_EQ(ZelString("InjectionHole"), defines.getHoleTypeNames()[12]);
    ASSERT_EQ(9, defines.getHoleResultNames().getSize());
    EXPECT_EQ(ZelString(""), defines.getHoleResultNames()[6]);
    EXPECT_EQ(ZelString("Fail"), defines.getHoleResultNames()[4]);
    EXPECT_EQ(ZelString("Cable/bulp"), defines.getBoltTypeNames()[8]);

    const ZelVector<ZelString>& first = defines.getNamespaces(0);
    const ZelVector<ZelString>& second = defines.getNamespaces(1);
    ASSERT_EQ(10, first.getSize());
    EXPECT_EQ(ZelString("http://www.iredes.org/xml/DrillRig "
                        "C:\\Iredes\\V1.0\\xml\\DrillRig-DR\\DrillRig.xsd"),
              first[3]);
    EXPECT_EQ(ZelString(""), first[8]);
    EXPECT_EQ(ZelString("opt"), second[8]);
    EXPECT_EQ(ZelString("V 1.2"), second[7]);
    EXPECT_EQ(ZelString(""), defines.getVersionTexts(2)[2]);
    EXPECT_EQ(ZelString("V 1.2VO"), defines.getVersionTexts(2)[1]);

    EXPECT_EQ(&IREDESDefines::instance(), &IREDESDefines::instance());
}
