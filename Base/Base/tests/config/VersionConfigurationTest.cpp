// The version, text and build-version configurations.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/config/BuildVersion.h"
#include "Base/config/ConfigurationController.h"
#include "Base/config/VersionConfiguration.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "config/ConfigTestSupport.h"

namespace {

class VersionConfigurationTest : public ConfigurationFixture {
protected:
    ~VersionConfigurationTest() override { setVersionFormat(3); }
    std::string shown(const VersionConfiguration& version) { return version.getVersion().c_str(); }
};

TEST_F(VersionConfigurationTest, FormatThreeKeepsSevenCharacters)
{
    struct Case {
        const char* file;
        const char* shown;
    };
    const Case cases[] = {
        {"", "   -.-  "},
        {"SYSTEM_SW_VERSION 12.345\n", "  12.345"},
        {"SYSTEM_SW_VERSION 4.2\n", "   4.2  "},
        {"SYSTEM_SW_VERSION 1234\n", "1234.-  "},
        {"SYSTEM_SW_VERSION 12345.6789\n", "2345.678"},
        {"SYSTEM_SW_VERSION\n", "   -.-  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Configuration::resetStartup();
        writeFile(c.file);
        SystemSW_Version version;
        EXPECT_TRUE(version.read());
        EXPECT_EQ(shown(version), c.shown);
    }
    Configuration::resetStartup();
    writeFile("SYSTEM_SW_VERSION 12.345\n");
    SystemSW_Version version;
    version.read();
    EXPECT_EQ(version.getItem(1).value, ' ');
    EXPECT_EQ(version.getItem(2).value, '1');
    EXPECT_EQ(version.getItem(6).value, '5');
    CanMail mail;
    version.send(mail);
    ASSERT_EQ(can.frames.size(), 1U);
    EXPECT_EQ(can.frames[0].length, 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(can.frames[0].data), 8), std::string("\xAD  12345", 8));
    SystemSW_Version receiver;
    EXPECT_TRUE(receiver.decode(can.frames[0].data));
    EXPECT_EQ(shown(receiver), "  12.345");
    ZelList<ZelString> lines;
    version.listValues(lines);
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(lines.getHead()->value.c_str(), versionLine("SYSTEM_SW_VERSION", "  12.345"));
}

TEST_F(VersionConfigurationTest, FormatFourSendsFiveTextFramesAndOneEmptyFrame)
{
    setVersionFormat(4);
    writeFile("! SYSTEM_SW_VERSION 9.9\nSYSTEM_SW_VERSION old\r\nSYSTEM_SW_VERSION\t4.2.5  \r\nSYSTEM_SW_VERSIONS 1\n");
    SystemSW_Version version;
    EXPECT_EQ(version.getItemCount(), 1);
    EXPECT_TRUE(version.read());
    EXPECT_EQ(shown(version), "4.2.5  ");
    CanMail mail;
    version.send(mail);
    ASSERT_EQ(can.frames.size(), 6U);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(can.frames[i].length, 8);
        EXPECT_EQ(can.frames[i].data[0], SystemSW_Version::kCfgId);
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(can.frames[0].data + 1), 7), "4.2.5  ");
    EXPECT_EQ(can.frames[5].length, 0);
    EXPECT_EQ(disk.slept, 50U);

    SystemSW_Version receiver;
    EXPECT_FALSE(receiver.decode(can.frames[0].data));
    EXPECT_TRUE(receiver.decode(can.frames[1].data));
    EXPECT_TRUE(receiver.decode(can.frames[2].data));
    EXPECT_EQ(shown(receiver), "4.2.5  ");
    ZelList<ZelString> lines;
    receiver.listValues(lines);
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(lines.getHead()->value.c_str(), versionLine("SYSTEM_SW_VERSION", "4.2.5  "));
}

TEST_F(VersionConfigurationTest, LongTextsAreCutTo34Characters)
{
    setVersionFormat(4);
    const std::string forty = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
    writeFile("CONF_VERSION " + forty + "\n");
    Conf_Version version;
    version.read();
    EXPECT_EQ(shown(version), forty.substr(0, 34));
    CanMail mail;
    version.send(mail);
    ASSERT_EQ(can.frames.size(), 6U);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(can.frames[4].data + 1), 7),
              forty.substr(28, 6) + std::string(1, '\0'));
    Conf_Version receiver;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(receiver.decode(can.frames[i].data));
    }
    EXPECT_TRUE(receiver.decode(can.frames[4].data));
    EXPECT_EQ(shown(receiver), forty.substr(0, 34));
}

TEST_F(VersionConfigurationTest, BuildVersionTexts)
{
    struct Case {
        const char* text;
        std::int32_t number;
    };
    const Case cases[] = {{"V1.3", 259},  {"V1.10", 266}, {"V2.0x10", 528}, {"V130", -1},
                          {"V13", -1},    {"V1.3.4.5.6", -1}, {"Vx.3", -1},  {"V1.y", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(BuildVersion::parseBuildNumber(c.text), c.number) << c.text;
    }
}

TEST_F(VersionConfigurationTest, AnotherBaseVersionIsRefusedWithAnEmergency)
{
    BaseVersion version;
    const std::uint8_t other[Configuration::kFrameBytes] = {BaseVersion::kCfgId, 2, 1};
    Configuration::receiveConfiguration(other);
    Configuration::receiveConfiguration(other);
    EXPECT_FALSE(version.isLoaded());
    ASSERT_EQ(can.frames.size(), 2U);
    const CanMail& emergency = can.frames[0];
    EXPECT_EQ(emergency.net, 0);
    EXPECT_EQ(emergency.functionCode, 1);
    EXPECT_EQ(emergency.module, currentModuleNumber());
    EXPECT_EQ(emergency.length, 8);
    const std::vector<std::uint8_t> bytes(emergency.data, emergency.data + 8);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x01, 0x61, 0x01, 0x01, 0x03, 0x01, 0x00, 0x00}));

    const std::uint8_t same[Configuration::kFrameBytes] = {BaseVersion::kCfgId, 3, 1};
    Configuration::receiveConfiguration(same);
    EXPECT_TRUE(version.isLoaded());
    EXPECT_EQ(can.frames.size(), 2U);

    BaseVersion own;
    EXPECT_TRUE(own.read());
    EXPECT_TRUE(own.isLoaded());
    std::uint8_t data[Configuration::kFrameBytes];
    EXPECT_EQ(own.encode(data), 3);
    EXPECT_EQ(data[1] | (data[2] << 8), 259);
}

TEST_F(VersionConfigurationTest, TheControllerIsListedButNotPrinted)
{
    ConfigurationController controller;
    EXPECT_TRUE(controller.read());
    controller.setLoadFailed();
    EXPECT_TRUE(controller.isLoadFailed());
    EXPECT_FALSE(controller.isModuleFailed());
    ZelList<ZelString> lines;
    Configuration::listConfigurations(lines);
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(std::string(lines.getHead()->value.c_str()).rfind("LOAD_FAILED", 0), 0U);
}

} // namespace
