#include <gtest/gtest.h>

#include <string>

#include "Hw/HwModuleInfo.h"
#include "Hw/HwModulePerformance.h"
#include "Hw/ModulePartTypeFile.h"
#include "HwTest/ModuleFiles.h"
#include "TempDirectory.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

class HwModulePerformanceTest : public ::testing::Test {
protected:
    HwModulePerformance read(const std::string& content, std::int32_t partType = 0)
    {
        dir.writeFile("MOD_PERF.TXT", content);
        return HwModulePerformance("MOD_PERF.TXT", [partType] { return partType; });
    }

    TempDirectory dir;
    FailedChecks asserts;
};

TEST_F(HwModulePerformanceTest, MissingFileKeepsTheDefaults)
{
    const HwModulePerformance performance("MISSING.TXT", nullptr);
    EXPECT_EQ(performance.getDiskParts(), 1);
    EXPECT_FALSE(performance.hasMoreThanOneDiskPart());
    EXPECT_EQ(performance.getBacklightFrequency(), 3);
    EXPECT_TRUE(performance.getCpuCard().isEmpty());
    EXPECT_EQ(performance.getEthernetControllerCount(ETH_LOOPBACK), 0);
    EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(HwModulePerformanceTest, SealedFileGivesDiskPartsAndUpperCaseResolution)
{
    const HwModulePerformance performance =
        read(sealedModuleFile("DiskParts: 2\r\nScreen-Resolution: 800x600\r\nCPU-Card: PM 1\r\n"));
    EXPECT_EQ(performance.getDiskParts(), 2);
    EXPECT_TRUE(performance.hasMoreThanOneDiskPart());
    EXPECT_STREQ(performance.getScreenResolution(), "800X600");
    EXPECT_STREQ(performance.getCpuCard(), "PM");
}

TEST_F(HwModulePerformanceTest, UnsealedFileTakesOnlyTextsAndBacklight)
{
    const HwModulePerformance performance = read(
        "DiskParts: 2\nLAN: 1\nETH-Controller: R8168\nScreen-Resolution: 800x600\nVideo-Type: VGA\n"
        "BL-Frequency: 21KHZ\nCheckSum: 0x1234\n");
    EXPECT_EQ(performance.getDiskParts(), 1);
    EXPECT_EQ(performance.getEthernetControllerCount(ETH_R8168), 0);
    EXPECT_STREQ(performance.getScreenResolution(), "800x600");
    EXPECT_STREQ(performance.getVideoType(), "VGA");
    EXPECT_EQ(performance.getBacklightFrequency(), 2);
}

TEST_F(HwModulePerformanceTest, EthernetControllers)
{
    const struct {
        const char* lines;
        std::int32_t partType;
        EthernetInterfaceType type;
        std::int32_t count;
        std::int32_t loopback;
    } cases[] = {
        {"LAN: 1\nETH-Controller: I82562\n", 0, ETH_I82562, 1, 1},
        {"LAN: 1\nETH-Controller: unknown\n", 5, ETH_R8139C, 1, 0},
        {"LAN: 1\nETH-Controller: unknown\n", 11, ETH_R8139C, 1, 0},
        {"LAN: 1\n", 9, ETH_I82562, 1, 0},
        {"LAN: 1\n", 15, ETH_I82562, 0, 0},
        {"LAN: 1\n", 24, ETH_I82562, 0, 0},
        {"LAN: 0\nETH-Controller: I82562\n", 0, ETH_I82562, 0, 0},
        {"LAN: 1\nETH-Controller: I82562\nLAN2: 1\nETH2-Controller: I82562\n", 0, ETH_I82562, 2, 1},
        {"LAN: 1\nETH-Controller: I82562\nLAN2: 1\nETH2-Controller: R8168\n", 0, ETH_R8168, 1, 1},
    };
    for (const auto& c : cases) {
        const HwModulePerformance performance = read(sealedModuleFile(c.lines), c.partType);
        EXPECT_EQ(performance.getEthernetControllerCount(c.type), c.count) << c.lines << c.partType;
        EXPECT_EQ(performance.getEthernetControllerCount(ETH_LOOPBACK), c.loopback) << c.lines;
    }
}

TEST_F(HwModulePerformanceTest, WlanControllers)
{
    EXPECT_EQ(read(sealedModuleFile("WLAN: 1\nWLAN-Controller: Ralink_2870_USB\n"))
                  .getWlanControllerCount(WLAN_RALINK_2870_USB),
              1);
    const HwModulePerformance empty = read(sealedModuleFile("WLAN: 1\nWLAN-Controller:\n"));
    for (int type = 0; type < WLAN_TYPE_COUNT; ++type) {
        EXPECT_EQ(empty.getWlanControllerCount(static_cast<WLANInterfaceType>(type)), 0);
    }
}

TEST_F(HwModulePerformanceTest, BacklightFrequencyCodes)
{
    EXPECT_EQ(read("BL-Frequency: 240HZ\n").getBacklightFrequency(), 0);
    EXPECT_EQ(read("BL-Frequency: 7.8KHZ\n").getBacklightFrequency(), 1);
    EXPECT_EQ(asserts.count(), 0u);
    EXPECT_EQ(read("BL-Frequency: 50HZ\n").getBacklightFrequency(), 3);
    EXPECT_TRUE(asserts.hasExactly("HwModulePerformance(Unknown backlight frequency: 50HZ)", 142));
}

TEST_F(HwModulePerformanceTest, LastLineOfAKeyWinsAndLongLinesSplit)
{
    const HwModulePerformance performance =
        read(sealedModuleFile("DiskParts: 3\nDiskParts: 0\n" + std::string(98, '#') + " CPU-Card: X\n"));
    EXPECT_EQ(performance.getDiskParts(), 1);
    EXPECT_STREQ(performance.getCpuCard(), "X");
}

TEST(HwModuleInfoTest, SealedFileGivesPartAndSerialNumber)
{
    TempDirectory dir;
    dir.writeFile("MOD_INFO.TXT", sealedModuleFile("PartNo: 5050 123\r\nSerialNo: A 7\r\nPartType: 5\r\n"));
    const HwModuleInfo info("MOD_INFO.TXT");
    EXPECT_STREQ(info.getPartNo(), "5050123");
    EXPECT_STREQ(info.getSerialNo(), "A7");
    EXPECT_EQ(ModulePartTypeFile("MOD_INFO.TXT").getPartType(), 5);

    dir.writeFile("MOD_INFO.TXT", "PartNo: 5050\nSerialNo: A7\nPartType: 5\nCheckSum: 12\n");
    const HwModuleInfo unsealed("MOD_INFO.TXT");
    EXPECT_TRUE(unsealed.getPartNo().isEmpty());
    EXPECT_TRUE(unsealed.getSerialNo().isEmpty());
    EXPECT_EQ(ModulePartTypeFile("MOD_INFO.TXT").getPartType(), 0);
}

TEST(ModulePartTypeFileTest, PartTypeIsReadInItsNotation)
{
    const struct {
        const char* text;
        std::int32_t partType;
    } cases[] = {{"12", 12}, {"0x10", 16}, {"012", 10}, {"12abc", 0}, {"0x", 0}, {"99999999999", 0}, {"", 0}};
    TempDirectory dir;
    for (const auto& c : cases) {
        dir.writeFile("MOD_INFO.TXT", sealedModuleFile(std::string("PartType: ") + c.text + "\r\n"));
        EXPECT_EQ(ModulePartTypeFile("MOD_INFO.TXT").getPartType(), c.partType) << c.text;
    }
}

} // namespace
