// The rewrite and the seal of SYSCONF.TXT on a real file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/config/BaseConfigurationSet.h"
#include "Base/config/ConfigurationFile.h"
#include "Hw/ChecksumLine.h"
#include "Hw/file_shell.h"
#include "HwTest/FileSizeLimit.h"
#include "config/ConfigTestSupport.h"

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

const std::string kConfigurationSeparator = "!===================================";

std::string numeric(const char* key, const char* values)
{
    char line[80];
    std::snprintf(line, sizeof line, "%-30s %s", key, values);
    return line;
}

class ConfigurationFileTest : public ConfigurationFixture {
protected:
    // Loads the base set over the file and settles it; answers the rewrite.
    bool loadAndSettle()
    {
        set = buildBaseConfigurations(&options);
        Configuration::loadConfigurations();
        return configfile::settleConfigurationFile(set->checksum->isSealed());
    }

    FixedOptions options;
    std::unique_ptr<BaseConfigurationSet> set;
};

TEST_F(ConfigurationFileTest, OneValueLinesAreBackedUpRewrittenAndResealed)
{
    const std::string original = "DISP_1 1\nSERIAL_NO_HIGH 12\nBOOM2_IOT2_3 1 1\nSYSTEM_SW_VERSION 4.2\n";
    writeFile(original);
    ASSERT_TRUE(appendChecksumB(disk.native("SYSCONF.TXT").c_str()));
    const std::string sealedOriginal = disk.read("SYSCONF.TXT");
    ASSERT_TRUE(loadAndSettle());
    EXPECT_EQ(disk.read("SYSCONF.BAK"), sealedOriginal);
    EXPECT_TRUE(configfile::isConfigurationFileSealed());

    const std::vector<std::string> lines = linesOf(disk.read("SYSCONF.TXT"));
    // Header, then per configuration a separator, its lines, a separator
    // and "!"; 302 item lines; the checksum line.
    ASSERT_EQ(lines.size(), 6U + 32U * 3U + 302U + 1U);
    const std::vector<std::string> head = {kConfigurationSeparator, "!", "! Actual Module Configuration", "!", kConfigurationSeparator, "!",
                                           // ConfigurationController writes nothing.
                                           kConfigurationSeparator, kConfigurationSeparator, "!",
                                           // SystemConfiguration.
                                           kConfigurationSeparator, numeric("DISP_1", "1 1"), numeric("DISP_2", "0 0")};
    for (std::size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(lines[i], head[i]) << i;
    }
    const std::string text = disk.read("SYSCONF.TXT");
    const std::string expectedLines[] = {
        numeric("BOOM_1", "1 1"), numeric("USE_MACHINE_TYPE", "0 0"), numeric("BOOM2_IOT2_3", "1 1"),
        numeric("SERIAL_NO_HIGH", "0012 0012"), numeric("SERIAL_NO_LOW", "567890 567890"),
        versionLine("SYSTEM_SW_VERSION", "   4.2  "), versionLine("MU_SW_VERSION", "   -.-  "),
        // LanguageConfiguration (no options) writes nothing, then SerialNoConf.
        "!\r\n" + kConfigurationSeparator + "\r\n" + kConfigurationSeparator + "\r\n!\r\n" + kConfigurationSeparator + "\r\nSERIAL_NO_HIGH"};
    for (const std::string& expected : expectedLines) {
        EXPECT_NE(text.find("\r\n" + expected), std::string::npos) << expected;
    }
    EXPECT_EQ(lines.back().rfind("CHECKSUM                 ", 0), 0U);

    // The rewritten file reads back to the same values and needs no rewrite.
    set.reset();
    Configuration::resetStartup();
    EXPECT_FALSE(loadAndSettle());
    EXPECT_EQ(set->system->getItem(SystemConfiguration::DISP_1).value, 1);
    EXPECT_EQ(set->serialNumber->getSerialNoHigh(), 12);
    EXPECT_TRUE(set->checksum->isSealed());
}

TEST_F(ConfigurationFileTest, AnUnsealedFileIsRewrittenWithoutSeal)
{
    writeFile("DISP_1 1\r\n");
    ASSERT_TRUE(loadAndSettle());
    EXPECT_EQ(disk.read("SYSCONF.BAK"), "DISP_1 1\r\n");
    EXPECT_EQ(linesOf(disk.read("SYSCONF.TXT")).size(), 6U + 32U * 3U + 302U);
    EXPECT_FALSE(configfile::isConfigurationFileSealed());
}

TEST_F(ConfigurationFileTest, ARewriteTheDiskCannotHoldLeavesTheOriginalFile)
{
    const std::string original = "DISP_1 1\r\nBOOM_1 1\r\n";
    writeFile(original);
    FSH_takeWriteError();
    {
        // Room for files of the original's size: the backup, not the rewrite.
        FileSizeLimit limit(original.size());
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(loadAndSettle());
    }
    // The restore cleared it; the failed rewrite is still seen once.
    EXPECT_EQ(1, FSH_takeWriteError());
    EXPECT_EQ(disk.read("SYSCONF.TXT"), original);
    EXPECT_EQ(disk.read("SYSCONF.BAK"), original);
    EXPECT_NE(printed.text().find("Configuration error: Rewrite of SYSCONF.TXT failed, restored from SYSCONF.BAK\n"),
              std::string::npos)
        << printed.text();
}

TEST_F(ConfigurationFileTest, AFailedBackupLeavesTheFileAsItWas)
{
    // A folder of the backup's name: the copy cannot be made.
    const std::string original = "DISP_1 1\r\nBOOM_1 1\r\n";
    writeFile(original);
    ASSERT_TRUE(std::filesystem::create_directory(disk.native("SYSCONF.BAK")));
    EXPECT_FALSE(loadAndSettle());
    EXPECT_EQ(disk.read("SYSCONF.TXT"), original);
    EXPECT_NE(printed.text().find("Configuration error: Backup failed\n"), std::string::npos) << printed.text();
}

TEST_F(ConfigurationFileTest, NothingIsRewrittenForTwoValueLinesOrDefaults)
{
    writeFile("DISP_1 1 1\r\n");
    EXPECT_FALSE(loadAndSettle());
    EXPECT_FALSE(disk.exists("SYSCONF.BAK"));
    EXPECT_EQ(disk.read("SYSCONF.TXT"), "DISP_1 1 1\r\n");

    set.reset();
    Configuration::resetStartup();
    std::remove(disk.native("SYSCONF.TXT").c_str());
    EXPECT_FALSE(loadAndSettle());
    EXPECT_TRUE(Configuration::isDefaultConfigurationUsed());
    EXPECT_FALSE(disk.exists("SYSCONF.TXT"));
    EXPECT_FALSE(disk.exists("SYSCONF.BAK"));
}

} // namespace
