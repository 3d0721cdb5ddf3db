// The base set's configurations: their keys, ranges, defaults and ids, and
// their transfer between two nodes.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/config/BaseConfigurationSet.h"
#include "Base/iomodules/IoModuleTypes.h"
#include "ZelBasicTest/FailedChecks.h"
#include "config/ConfigTestSupport.h"

namespace {

std::vector<Configuration*> inOrder(BaseConfigurationSet& set)
{
    std::vector<Configuration*> all = {set.controller.get(),
                                       set.system.get(),
                                       &set.system->presence(1),
                                       &set.system->presence(2),
                                       &set.system->presence(3),
                                       &set.system->presence(4),
                                       &set.system->presence(5),
                                       &set.system->presence(6),
                                       &set.system->presence(7),
                                       &set.system->presence(8),
                                       set.language.get(),
                                       set.serialNumber.get(),
                                       set.baseVersion.get(),
                                       set.checksum.get()};
    for (auto& version : set.versions) {
        all.push_back(version.get());
    }
    return all;
}

class BaseConfigurationSetTest : public ConfigurationFixture {
protected:
    FixedOptions options;
};

TEST_F(BaseConfigurationSetTest, IdsKeysRangesAndDefaults)
{
    auto set = buildBaseConfigurations(&options);
    const std::vector<int> ids = {183, 171, 187, 180, 184, 188, 190, 195, 196, 197, 170, 172, 179, 181,
                                  189, 192, 193, 201, 173, 174, 175, 182, 176, 186, 177, 178, 185, 191,
                                  194, 198, 199, 200};
    const std::vector<Configuration*> all = inOrder(*set);
    ASSERT_EQ(all.size(), ids.size());
    std::set<std::string> presenceKeys;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->getConfigurationId(), ids[i]) << i;
        EXPECT_GE(all[i]->getBitsFree(), 0) << ids[i];
    }
    for (std::size_t i = 2; i <= 9; ++i) {
        for (std::int32_t item = 0; item < all[i]->getItemCount(); ++item) {
            const ConfigItem& entry = all[i]->getItem(item);
            presenceKeys.insert(entry.name.c_str());
            if (!(entry.name == ZelString("USE_MACHINE_TYPE"))) {
                EXPECT_EQ(entry.minimum, 0);
                EXPECT_EQ(entry.maximum, 1);
                EXPECT_EQ(entry.defaultValue, 0);
            }
        }
    }
    EXPECT_EQ(presenceKeys.size(), 250U);
    for (const char* key : {"BOOM4_RES_4", "CCI1_RES_1", "BOOM3_IOT2_8", "CENTRAL_IOT2_2", "USE_DCCM_ON_APP5",
                            "BOOM1_DECT3_1", "BOOM2_POWIO_7", "BOOM4_PWMIO_8", "CENTRAL_MMIIO_8"}) {
        EXPECT_EQ(presenceKeys.count(key), 1U) << key;
    }
    EXPECT_EQ(set->system->presence(4).getItemCount(), 53);
    EXPECT_EQ(set->system->presence(4).getBitsNeeded(), 61);
    EXPECT_EQ(set->system->presence(1).getBitsNeeded(), 16);

    const SystemConfiguration& system = *set->system;
    EXPECT_EQ(system.getItemCount(), 32);
    EXPECT_EQ(system.getBitsNeeded(), 48);
    struct Entry {
        std::int32_t index;
        const char* key;
        std::int32_t minimum;
        std::int32_t defaultValue;
    };
    const Entry entries[] = {{0, "DISP_1", -1, 0},        {3, "CCI_1", -1, 0},
                             {4, "PCCARD_ON_APP", 0, 0},  {5, "BOOM_1", -1, 1},
                             {8, "BOOM_4", -1, 0},        {12, "CENTRAL_RES_4", 0, 0},
                             {13, "CENTRAL_MU_1", 0, 0},  {15, "CENTRAL_MUT2_2", 0, 0},
                             {16, "CENTRAL_POWIO_1", 0, 0}, {31, "CENTRAL_PWMIO_8", 0, 0}};
    for (const Entry& e : entries) {
        const ConfigItem& item = system.getItem(e.index);
        EXPECT_STREQ(item.name.c_str(), e.key);
        EXPECT_EQ(item.minimum, e.minimum);
        EXPECT_EQ(item.maximum, 1);
        EXPECT_EQ(item.defaultValue, e.defaultValue);
    }
    EXPECT_STREQ(set->serialNumber->getItem(0).name.c_str(), "SERIAL_NO_HIGH");
    EXPECT_EQ(set->serialNumber->getItem(0).maximum, 9999);
    EXPECT_EQ(set->serialNumber->getItem(1).maximum, 999999);
    EXPECT_EQ(set->serialNumber->getItem(1).defaultValue, 567890);
    EXPECT_STREQ(set->controller->getItem(1).name.c_str(), "MODULE_FAILED");
    EXPECT_STREQ(set->checksum->getItem(0).name.c_str(), "CHECKSUM");
    EXPECT_STREQ(set->baseVersion->getItem(0).name.c_str(), "SYS_VERSION");
    EXPECT_EQ(set->baseVersion->getVersion().buildNumber, 259);
    EXPECT_STREQ(set->systemVersion().getKey(), "SYSTEM_SW_VERSION");
}

TEST_F(BaseConfigurationSetTest, EachModuleTypesVersionTakesThePlaceItsDescriptionGives)
{
    auto set = buildBaseConfigurations(&options);
    int described = 0;
    for (const IoModuleType* type : allIoModuleTypes()) {
        const IoVersionItem& item = type->softwareVersion;
        if (!item.exists()) {
            continue;
        }
        ++described;
        ASSERT_LT(static_cast<std::size_t>(item.place), set->versions.size()) << type->name;
        VersionConfiguration& version = *set->versions[static_cast<std::size_t>(item.place)];
        EXPECT_EQ(version.getConfigurationId(), item.configurationId) << type->name;
        EXPECT_STREQ(version.getKey(), item.key) << type->name;
    }
    EXPECT_EQ(described, 7);
}

TEST_F(BaseConfigurationSetTest, EncodeThenDecodeGivesTheSameValuesInEffect)
{
    writeFile("DISP_1 1 -1\nDISP_2 1\nBOOM_2 1 -1\nCCI_1 1\nCENTRAL_MUT2_2 1\nUSE_MACHINE_TYPE 200\n"
              "BOOM2_IOT2_1 1\nBOOM2_IOT2_3 1\nCENTRAL_DECT2_8 1\nSERIAL_NO_HIGH 12\nSERIAL_NO_LOW 345678\n");
    auto sender = buildBaseConfigurations(&options);
    auto receiver = buildBaseConfigurations(&options);
    ASSERT_TRUE(Configuration::loadConfigurations());
    sender->system->removeUnit(172, 1, false);
    sender->system->presence(4).disableModule(167, -1, false);
    sender->system->removeUnit(92, -1, false);
    sender->controller->setModuleFailed();

    const std::vector<Configuration*> from = inOrder(*sender);
    const std::vector<Configuration*> to = inOrder(*receiver);
    for (std::size_t i = 0; i < from.size(); ++i) {
        std::uint8_t data[Configuration::kFrameBytes];
        from[i]->encode(data);
        EXPECT_TRUE(to[i]->decode(data)) << i;
    }
    const SystemConfiguration& got = *receiver->system;
    EXPECT_EQ(got.getItem(SystemConfiguration::DISP_1).value, -1);
    EXPECT_EQ(got.getItem(SystemConfiguration::DISP_2).value, 1);
    EXPECT_EQ(got.getItem(SystemConfiguration::BOOM_2).value, -1);
    EXPECT_TRUE(got.isCciActive());
    EXPECT_EQ(got.getMachineType(), 200);
    EXPECT_EQ(sender->system->getItem(SystemConfiguration::CENTRAL_MUT2_1 + 1).value, -1);
    EXPECT_EQ(got.getItem(SystemConfiguration::CENTRAL_MUT2_1 + 1).value, 0);
    ZelList<std::int32_t> positions;
    // The disabled modules arrive as absent.
    EXPECT_EQ(receiver->system->presence(3).listBoomModules(1, positions), 1);
    EXPECT_EQ(receiver->system->presence(3).getItem(SystemConfiguration3::BOOM1_IOT2_1 + 8 + 2).value, 0);
    EXPECT_EQ(receiver->system->presence(4).getItem(SystemConfiguration4::CENTRAL_DECT2_1 + 7).value, 0);
    EXPECT_EQ(receiver->serialNumber->getSerialNoHigh(), 12);
    EXPECT_EQ(receiver->serialNumber->getSerialNoLow(), 345678);
    EXPECT_TRUE(receiver->controller->isModuleFailed());
    EXPECT_FALSE(receiver->controller->isLoadFailed());
}

TEST_F(BaseConfigurationSetTest, PackingFollowsTheRanges)
{
    auto set = buildBaseConfigurations(&options);
    std::uint8_t data[Configuration::kFrameBytes];
    EXPECT_EQ(set->system->presence(4).encode(data), 8);
    EXPECT_EQ(data[0], 188);
    writeFile("USE_MACHINE_TYPE 200 200\n");
    Configuration::loadConfigurations();
    EXPECT_EQ(set->system->presence(1).encode(data), 2);
    EXPECT_EQ(data[1], 200);
    // The default layout in 48 bits: DISP_1..3 and CCI_1 at 0 are the
    // fields 1 (two bits each), PCCARD_ON_APP 0, BOOM_1 at 1 the field 2,
    // BOOM_2..4 the fields 1.
    EXPECT_EQ(set->system->encode(data), 6);
    EXPECT_EQ(data[1], 0x55);
    EXPECT_EQ(data[2], 0xAC);
}

} // namespace
