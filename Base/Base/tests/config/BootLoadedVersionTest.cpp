// The version items: boot-loaded versions from the disk and the published
// application version, over a stand-alone database of the base items.
#include "Base/config/BootLoadedVersion.h"

#include <memory>

#include <gtest/gtest.h>

#include "Base/BaseModuleInfo.h"
#include "Base/ILogHeaderSource.h"
#include "Base/config/ConfigurationLogHeaderSource.h"
#include "Base/config/SerialNoConf.h"
#include "Base/config/SoftwareVersions.h"
#include "Base/config/VersionConfiguration.h"
#include "Base/items/BaseDbTable.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/PersistentData.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "config/ConfigTestSupport.h"
#include "module/FixedIdentity.h"
#include "database/KeyModuleInfo.h"

namespace {

class BootLoadedVersionTest : public ConfigurationFixture {
protected:
    BootLoadedVersionTest() : info(0, &identity, "")
    {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("VersionTests", false);
        }
        BaseDbTable rows(table);
        database = std::make_unique<StandAloneDataBase>(&table, &nvMemory);
        access = std::make_unique<DataBaseAccess>(database.get());
        PersistentData::resetForTesting();
        PersistentData::allocateItems(persistent);
        // The fixture's SYSCONF.TXT gives the disk to the version files.
        Configuration conf(1, "SYSCONF.TXT", 0);
    }
    ~BootLoadedVersionTest() override
    {
        PersistentData::resetForTesting();
    }
    std::string text(std::int32_t id)
    {
        bool ok = false;
        ZelString out;
        access->getString(DataBaseIdent(id, 0, 0), ok, out);
        return ok ? out.c_str() : "(none)";
    }
    std::int32_t number(std::int32_t id, std::int32_t element)
    {
        bool ok = false;
        const std::int32_t value = access->getLong(DataBaseIdent(id, 0, element), ok);
        return ok ? value : -999;
    }

    basetest::FixedIdentity identity{1};
    BaseModuleInfo info;
    // Taken back also when the constructor throws.
    const InstalledModuleInfo installed{info};
    DataBaseTable table;
    zel::memory::Ram nvMemory;
    zel::memory::Ram persistent;
    std::unique_ptr<StandAloneDataBase> database;
    std::unique_ptr<DataBaseAccess> access;
};

TEST_F(BootLoadedVersionTest, FormatThreeReadsTheBinaryFilesOnce)
{
    ASSERT_EQ(currentModuleNumber(), 1);
    disk.write("ver.bin", std::string("\x01\x02\x09", 3));
    BootLoadedVersion versions;
    versions.update(*access);
    EXPECT_EQ(number(-239, 1), 258);
    EXPECT_EQ(number(-240, 1), 0);
    disk.write("sysver.bin", std::string("\x00\x07", 2));
    versions.update(*access);
    EXPECT_EQ(number(-240, 1), 0);
}

TEST_F(BootLoadedVersionTest, FormatFourReadsTheTextFilesOfTheOwnUnit)
{
    disk.write("ver.str", "4.2.1\r\nsecond\r\n");
    disk.write("sysver.str", "SYS 1\n");
    BootLoadedVersion versions;
    versions.setFormat(4);
    versions.update(*access);
    EXPECT_EQ(text(-242), "4.2.1");
    EXPECT_EQ(text(-262), "SYS 1");
    EXPECT_EQ(text(-241), "-.-");

    BootLoadedVersion other;
    other.setFormat(5);
    FailedChecks asserts;
    other.update(*access);
    EXPECT_EQ(asserts.files().size(), 1U);
}

TEST_F(BootLoadedVersionTest, TheApplicationVersionIsPublishedAndFormatted)
{
    PersistentData::init(20350, 12);
    ApplicationVersionInfo version;
    version.publish(*access);
    EXPECT_EQ(number(-281, 1), 20350);
    EXPECT_EQ(number(-306, 1), 12);
    ZelString shown;
    EXPECT_STREQ(version.formatVersion(*access, 1, shown).c_str(), "2.35");
    FailedChecks asserts;
    EXPECT_STREQ(version.formatVersion(*access, 25, shown).c_str(), "0.0");
    version.setFormat(4);
    EXPECT_STREQ(version.formatVersion(*access, 1, shown).c_str(), "");
    EXPECT_STREQ(version.formatVersion(*access, 5, shown).c_str(), "0.0");
}

TEST_F(BootLoadedVersionTest, FormatFourPublishesTheVersionText)
{
    PersistentData::init(ZelString("V4.2"));
    ApplicationVersionInfo version;
    version.setFormat(4);
    version.publish(*access);
    EXPECT_EQ(text(-283), "V4.2");
    ZelString shown;
    EXPECT_STREQ(version.formatVersion(*access, 1, shown).c_str(), "V4.2");
    PersistentData::resetForTesting();
    version.publish(*access);
    EXPECT_EQ(text(-283), "V4.2");
}

TEST_F(BootLoadedVersionTest, SoftwareVersionTexts)
{
    writeFile("SYSTEM_SW_VERSION 12.3a\n");
    SystemSW_Version system;
    system.read();
    SoftwareVersions versions(system, *access);
    ZelString text;
    EXPECT_STREQ(versions.getSystemVersion(text).c_str(), "12.3a");
    access->setLong(DataBaseIdent(-306, 0, 2), 77);
    EXPECT_STREQ(versions.getModuleRevisionText(2, text).c_str(), "77");
    SoftwareVersions::setPlatformKind(4);
    EXPECT_EQ(SoftwareVersions::getPlatformKind(), 4);
    EXPECT_STREQ(versions.getModuleRevisionText(2, text).c_str(), "-1.0");
    SoftwareVersions::setPlatformKind(3);
}

// The log headers' source over the configurations: the serial number of
// SYSCONF.TXT and the module's version texts, installed for every log.
TEST_F(BootLoadedVersionTest, TheConfigurationsLogHeaderSource)
{
    writeFile("SERIAL_NO_HIGH 4321\nSERIAL_NO_LOW 123456\n");
    SerialNoConf serialNumber;
    serialNumber.read();
    SystemSW_Version system;
    SoftwareVersions versions(system, *access);
    SoftwareVersions::setPlatformKind(4);
    access->setString(DataBaseIdent(-283, 0, 0), ZelString("4.2.5"));
    const ConfigurationLogHeaderSource source(serialNumber, versions);
    ILogHeaderSource::install(&source);
    const ILogHeaderSource& installed = ILogHeaderSource::installed();
    EXPECT_EQ(4321, installed.getSerialNoHigh());
    EXPECT_EQ(123456, installed.getSerialNoLow());
    ZelString text;
    EXPECT_STREQ("4.2.5", installed.getVersion(1, text).c_str());
    EXPECT_STREQ("-1.0", installed.getRevision(1, text).c_str());
    ILogHeaderSource::install(nullptr);
    SoftwareVersions::setPlatformKind(3);
    EXPECT_EQ(1234, ILogHeaderSource::installed().getSerialNoHigh());
}

} // namespace
