// The base set reading SYSCONF.TXT: every case of the table is one file.
#include <cinttypes>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "Base/config/BaseConfigurationSet.h"
#include "Hw/ChecksumLine.h"
#include "ZelBasic/Crc32.h"
#include "ZelBasicTest/FailedChecks.h"
#include "config/ConfigTestSupport.h"

namespace {

std::int32_t g_events = 0;
void countEvent(std::int32_t eventId)
{
    if (eventId == CheckSumConfiguration::EV_CHECKSUM_ERROR_CONF_FILE) {
        ++g_events;
    }
}

std::string padded(const std::string& start, std::size_t length, char fill = ' ')
{
    std::string line = start;
    line.resize(length, fill);
    return line;
}

// The text sealed with a checksum line of the given pattern (one %X).
std::string sealed(const std::string& lines, const char* pattern)
{
    std::string fed;
    for (char c : lines) {
        if (c == '\n' && (fed.empty() || fed.back() != '\r')) {
            fed += '\r';
        }
        fed += c;
    }
    Crc32 crc(CHECKSUM_B_FIRST_POLYNOMIAL);
    crc.update(fed.data(), static_cast<unsigned>(fed.size()));
    char line[80];
    std::snprintf(line, sizeof line, pattern, crc.getCrc());
    return lines + line;
}

struct Expected {
    std::int32_t disp2;
    std::int32_t boom3;
    std::int32_t cci;
    std::int32_t machineType;
    std::int32_t checksum;
};

struct Case {
    const char* name;
    std::string content;
    Expected expected;
    bool reports;
};

class SysconfReaderTest : public ConfigurationFixture {
protected:
    SysconfReaderTest() { CheckSumConfiguration::setEventReporter(&countEvent); }
    ~SysconfReaderTest() override { CheckSumConfiguration::setEventReporter(nullptr); }
    FixedOptions options;
};

TEST_F(SysconfReaderTest, BadInputGivesThePartsValues)
{
    const std::string base = "DISP_2 1 1\r\nBOOM_3 0 1\r\n";
    const Case cases[] = {
        {"a line of 298 characters", padded("DISP_2 1 1", 298) + "\nBOOM_3 1\n", {1, 1, 0, 0, 0}, false},
        {"a line of 299 characters", padded("DISP_2 1 1", 298) + "x\nBOOM_3 1\n", {1, 1, 0, 0, 0}, false},
        {"a line of 600 characters, its pieces read as lines",
         padded(padded("DISP_2 1 1", 298) + "CCI_1 1", 596) + "BOOM_3 1\n", {1, 1, 1, 0, 0}, false},
        {"a key of 250 characters", padded("", 250, 'K') + " 1\n" + base, {1, 1, 0, 0, 0}, true},
        {"keys in lower case", "disp_2 1\ncci_1 1\nBoom_3 1\n", {0, 0, 0, 0, 0}, false},
        {"one value and two values", "DISP_2 -1\nBOOM_3 -1 1\nUSE_MACHINE_TYPE 7\n", {-1, 1, 0, 7, 0}, false},
        {"values out of range are clamped", "DISP_2 5 9\nBOOM_3 -7\nUSE_MACHINE_TYPE 300 2\n", {1, -1, 0, 2, 0},
         true},
        {"a key without a number", "DISP_2\nCCI_1 x 1\n", {0, 0, 0, 0, 0}, false},
        {"! in column 1 and after a blank", "!DISP_2 1\n !CCI_1 1\nBOOM_3 1\n", {0, 1, 0, 0, 0}, false},
        {"LF endings", "DISP_2 1 1\nBOOM_3 0 1\n", {1, 1, 0, 0, 0}, false},
        {"CR LF endings", base, {1, 1, 0, 0, 0}, false},
        {"an empty file", "", {0, 0, 0, 0, 0}, false},
        {"sealed with the configuration form", sealed(base, "CHECKSUM                 %" PRIX32 "\r\n"),
         {1, 1, 0, 0, 1}, false},
        {"sealed with the image form", sealed(base, ";CHECKSUM      =     %" PRIX32 "\r\n"), {1, 1, 0, 0, 1},
         false},
        {"a wrong checksum", base + "CHECKSUM                 1234ABCD\r\n", {1, 1, 0, 0, 0}, false},
        {"lines after the checksum", sealed(base, "CHECKSUM                 %" PRIX32 "\r\n") + "CCI_1 1 1\r\n",
         {1, 1, 1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configuration::resetStartup();
        g_events = 0;
        writeFile(c.content);
        FailedChecks asserts;
        {
            auto set = buildBaseConfigurations(&options);
            EXPECT_TRUE(Configuration::loadConfigurations());
            EXPECT_FALSE(Configuration::isDefaultConfigurationUsed());
            SystemConfiguration& system = *set->system;
            EXPECT_EQ(system.getItem(SystemConfiguration::DISP_2).value, c.expected.disp2);
            EXPECT_EQ(system.getItem(SystemConfiguration::BOOM_3).value, c.expected.boom3);
            EXPECT_EQ(system.getItem(SystemConfiguration::CCI_1).value, c.expected.cci);
            EXPECT_EQ(system.getMachineType(), c.expected.machineType);
            EXPECT_EQ(system.getItem(SystemConfiguration::BOOM_1).value, 1);
            EXPECT_EQ(set->checksum->getItem(0).value, c.expected.checksum);
            EXPECT_EQ(g_events, c.expected.checksum == 1 ? 0 : 1);
            EXPECT_TRUE(set->baseVersion->isLoaded());
        }
        EXPECT_EQ(!asserts.files().empty(), c.reports);
    }
}

TEST_F(SysconfReaderTest, ClampsAreReportedForTheValueAndTheFileValueApart)
{
    writeFile("BOOM_3 5\nDISP_1 1 -4\n");
    auto set = buildBaseConfigurations(&options);
    FailedChecks asserts;
    Configuration::loadConfigurations();
    const ConfigItem& boom = set->system->getItem(SystemConfiguration::BOOM_3);
    EXPECT_EQ(boom.fileValue, 1);
    EXPECT_EQ(boom.value, 1);
    EXPECT_EQ(boom.loadedValue, 1);
    const ConfigItem& display = set->system->getItem(SystemConfiguration::DISP_1);
    EXPECT_EQ(display.fileValue, 1);
    EXPECT_EQ(display.value, -1);
    // Two for BOOM_3 (value and file value), one for DISP_1.
    EXPECT_EQ(asserts.files().size(), 3U);
    EXPECT_TRUE(Configuration::isConfigurationRewriteNeeded());
}

TEST_F(SysconfReaderTest, AMissingFileKeepsEveryDefault)
{
    auto set = buildBaseConfigurations(&options);
    EXPECT_TRUE(Configuration::loadConfigurations());
    EXPECT_TRUE(Configuration::isDefaultConfigurationUsed());
    EXPECT_FALSE(Configuration::isConfigurationRewriteNeeded());
    EXPECT_TRUE(set->system->isBoomActive(0));
    EXPECT_FALSE(set->system->isCciActive());
    EXPECT_EQ(set->serialNumber->getSerialNoHigh(), 1234);
    EXPECT_EQ(set->checksum->getItem(0).value, 0);
    EXPECT_NE(PrintedText::text().find("Config not loaded, defaults are used"), std::string::npos);
}

} // namespace
