#include "ZelGeneral/util/Properties.h"

#include <string>

#include <gtest/gtest.h>

#include "ZelGeneral/database/StartupSettings.h"

namespace {

using zel::util::BadPropertyTypeException;
using zel::util::BaseProperties;
using zel::util::NoSuchPropertyException;
using zel::util::Properties;

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(PropertiesTest, TypedReadsFailLoudly)
{
    Properties p;
    p.set("Port", 5289L);
    p.set("Host", std::string("rig"));
    EXPECT_EQ(p.get<long>("Port"), 5289L);
    p.set("Port", 1L);
    EXPECT_EQ(p.get<long>("Port"), 1L);
    try {
        p.get<long>("Missing");
        FAIL();
    } catch (const NoSuchPropertyException& e) {
        EXPECT_TRUE(endsWith(e.what(), " Property 'Missing' does not exist.")) << e.what();
        EXPECT_EQ(e.getPropertyName(), "Missing");
    }
    try {
        p.get<long>("Host");
        FAIL();
    } catch (const BadPropertyTypeException& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(" Requested property type is 'long', but actual type is 'std::"), std::string::npos)
            << text;
        EXPECT_TRUE(endsWith(text, "'.")) << text;
    }
    p.set("Count", 3);
    EXPECT_THROW(p.get<bool>("Count"), BadPropertyTypeException);
}

TEST(PropertiesTest, SettingsPairsRecordTheDefaultOnFirstRead)
{
    BaseProperties empty;
    EXPECT_FALSE(empty.isEnabled());
    EXPECT_TRUE(empty.getDefaults().contains("Enabled"));
    EXPECT_FALSE(empty.getValues().contains("Enabled"));

    BaseProperties set;
    set.setProperty("Enabled", true);
    EXPECT_TRUE(set.isEnabled());
    EXPECT_FALSE(set.getDefaults().contains("Enabled"));

    BaseProperties wrong;
    wrong.setProperty("Enabled", 1);
    EXPECT_THROW(wrong.isEnabled(), BadPropertyTypeException);
}

TEST(StartupSettingsTest, DefaultsGovernWhenNothingIsSet)
{
    StartupSettings& s = *StartupSettings::instance();
    EXPECT_EQ(&s, StartupSettings::instance());
    EXPECT_FALSE(s.isNetworkEnabled());
    EXPECT_TRUE(s.useQuorNetOnMachine());
    EXPECT_FALSE(s.isCanLogEnabled());
    EXPECT_FALSE(s.useDeveloperLogService());
    EXPECT_FALSE(s.useAssertLogService());
    EXPECT_FALSE(s.isDfttLogEnabled());
    EXPECT_TRUE(s.synchronizeStartup());
    EXPECT_TRUE(s.synchronizeClocks());
    EXPECT_TRUE(s.sendConfiguration());
    EXPECT_TRUE(s.startup().getDefaults().contains("SendConfiguration"));
}

} // namespace
