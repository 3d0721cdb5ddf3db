#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/canopen/CanOpenClientDictionary.h"
#include "ZelGeneral/canopen/CanOpenServerDictionary.h"
#include "ZelGeneral/canopen/CanOpenServerObserver.h"
#include "ZelGeneral/canopen/ICanOpenServerPreparator.h"
#include "ZelGeneral/canopen/LocalDbBridgeItems.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "canopen/SdoTestDataBase.h"

using namespace zel::can_open;

namespace {

CanOpenClientDictionaryItem clientEntry(std::int32_t dataId, std::int32_t controlId, std::uint8_t subIndex = 0)
{
    CanOpenClientDictionaryItem entry(kSdoExpedited, 0, 0x2100, subIndex, -1, ZelString(""), dataId, controlId);
    entry.setModule(17);
    return entry;
}

class DictionaryRecorder : public CanOpenServerObserver, public ICanOpenServerPreparator {
public:
    DictionaryRecorder(const std::string& recorderName, std::vector<std::string>& calls) : name(recorderName), log(calls) {}

    void transferDone(const CanOpenServerDictionaryItem& entry) override { log.push_back("done" + tag(entry)); }
    void transferFailed(const CanOpenServerDictionaryItem& entry) override { log.push_back("failed" + tag(entry)); }
    void prepare(const CanOpenServerDictionaryItem& entry) override { log.push_back("prepare" + tag(entry)); }

    std::string name;
    std::vector<std::string>& log;

private:
    std::string tag(const CanOpenServerDictionaryItem& entry) const
    {
        return ":" + name + ":" + std::to_string(entry.getSubIndex());
    }
};

} // namespace

TEST(CanOpenDictionaryItemTest, ConstructionDefaultsAndFlags)
{
    const CanOpenDictionaryItem plain;
    EXPECT_EQ(0u, plain.getTransferType());
    EXPECT_EQ(-1, plain.getDataItemId());
    EXPECT_EQ(-1, plain.getControlItemId());
    EXPECT_EQ(-1, plain.getProgressItemId());
    EXPECT_EQ(-1, plain.getTotalItemId());
    EXPECT_FALSE(plain.isCompressed() || plain.isViaRamFile() || plain.isSizeIndicated() || plain.isUseCrc());

    CanOpenBroadcastDictionaryItem broadcast(kSdoBroadcast, 1, 0x2000, 5, ZelString(""), -110030, -110002, -110003,
                                             -110031);
    EXPECT_EQ(-110002, broadcast.getModulesItemId());
    EXPECT_EQ(-110003, broadcast.getStatusItemId());
    EXPECT_TRUE(broadcast.testAndClearSkipFirstChange());
    EXPECT_FALSE(broadcast.testAndClearSkipFirstChange());

    FailedChecks checks;
    CanOpenDictionaryItem entry(kSdoBlock, 0, 0x2000, 0, ZelString(""), -110040, -110041);
    entry.setViaRamFile(true);
    EXPECT_TRUE(entry.isViaRamFile());
    entry.setViaRamFile(false);
    entry.setCompressed(true);
    entry.setViaRamFile(true);
    EXPECT_FALSE(entry.isViaRamFile());
    EXPECT_TRUE(checks.contains("CanOpenDictionaryItem(Illegal combination)@108"));
}

TEST(CanOpenDictionaryItemTest, TheServerModuleComesFromTheModuleItemAtEveryCall)
{
    sdotest::TestDataBase database;
    database.addNumber(-5, DB_KIND_LONG, 17);
    DataBaseAccess access(&database);

    CanOpenClientDictionaryItem direct = clientEntry(-1, -2);
    direct.setModule(33);
    EXPECT_EQ(33, direct.getServerModule(access));

    CanOpenClientDictionaryItem byItem(kSdoBlock, 0, 0x2010, 0, -5, ZelString(""), -1, -2);
    byItem.setModule(33);
    EXPECT_EQ(17, byItem.getServerModule(access));
    database.writeNumber(-5, 18);
    EXPECT_EQ(18, byItem.getServerModule(access));

    CanOpenClientDictionaryItem missing(kSdoBlock, 0, 0x2010, 0, -6, ZelString(""), -1, -2);
    EXPECT_EQ(-1, missing.getServerModule(access));
}

TEST(CanOpenClientDictionaryTest, MapsByTheirKeyItemsWithTheFirstEntryWinning)
{
    FailedChecks checks;
    CanOpenClientDictionary dictionary;
    // A download and an upload may share an item: they lie in different maps.
    dictionary.addDownloadEntry(clientEntry(-10, -11, 1));
    dictionary.addDownloadEntry(clientEntry(-10, -12, 2));
    dictionary.addUploadEntry(clientEntry(-20, -10, 3));
    dictionary.addUploadEntry(clientEntry(-21, -10, 4));
    dictionary.addBroadcastEntry(
        CanOpenBroadcastDictionaryItem(kSdoBroadcast, 0, 0x2000, 5, ZelString(""), -30, -31, -32, -33));
    dictionary.addBroadcastEntry(
        CanOpenBroadcastDictionaryItem(kSdoBroadcast, 0, 0x2000, 6, ZelString(""), -30, -31, -32, -33));

    CanOpenClientDictionaryItem found = clientEntry(-99, -99, 9);
    EXPECT_FALSE(dictionary.findDownloadEntry(-10, found));
    EXPECT_EQ(9, found.getSubIndex());

    dictionary.buildMaps();
    EXPECT_TRUE(checks.contains("CanOpenClientDictionary@61"));
    EXPECT_TRUE(checks.contains("CanOpenClientDictionary@74"));
    EXPECT_TRUE(checks.contains("CanOpenClientDictionary@89"));

    ASSERT_TRUE(dictionary.findDownloadEntry(-10, found));
    EXPECT_EQ(1, found.getSubIndex());
    ASSERT_TRUE(dictionary.findUploadEntry(-10, found));
    EXPECT_EQ(3, found.getSubIndex());
    EXPECT_FALSE(dictionary.findUploadEntry(-20, found));
    CanOpenBroadcastDictionaryItem broadcast;
    ASSERT_TRUE(dictionary.findBroadcastEntry(-30, broadcast));
    EXPECT_EQ(5, broadcast.getSubIndex());
    EXPECT_FALSE(dictionary.findBroadcastEntry(-31, broadcast));

    // The dictionary's own entry keeps the cleared flag; copies made before
    // do not change it.
    CanOpenClientDictionaryItem* own = dictionary.getDownloadEntry(-10);
    ASSERT_NE(nullptr, own);
    EXPECT_TRUE(found.testAndClearSkipFirstChange());
    EXPECT_TRUE(own->testAndClearSkipFirstChange());
    EXPECT_FALSE(dictionary.getDownloadEntry(-10)->testAndClearSkipFirstChange());
    EXPECT_EQ(nullptr, dictionary.getUploadEntry(-11));

    // Entries added after the build are not found.
    dictionary.addDownloadEntry(clientEntry(-40, -41));
    EXPECT_FALSE(dictionary.findDownloadEntry(-40, found));
}

// The client process clears the flag in the dictionary's own entry while
// another thread copies that entry through a look-up; the copies made after
// the clear carry it.
TEST(CanOpenClientDictionaryTest, TheFirstChangeIsClearedWhileAnotherThreadCopiesTheEntry)
{
    CanOpenClientDictionary dictionary;
    dictionary.addUploadEntry(clientEntry(-10, -11));
    dictionary.buildMaps();
    std::thread lookUps([&dictionary] {
        CanOpenClientDictionaryItem copy = clientEntry(-99, -99);
        do {
            ASSERT_TRUE(dictionary.findUploadEntry(-11, copy));
        } while (copy.testAndClearSkipFirstChange());
    });
    CanOpenClientDictionaryItem* own = dictionary.getUploadEntry(-11);
    ASSERT_NE(nullptr, own);
    EXPECT_TRUE(own->testAndClearSkipFirstChange());
    lookUps.join();
    EXPECT_FALSE(own->testAndClearSkipFirstChange());
}

TEST(CanOpenClientDictionaryTest, SubscribesTheKeysUploadsFirst)
{
    sdotest::TestDataBase database;
    for (std::int32_t id : {-10, -20, -30}) {
        database.addNumber(id, DB_KIND_LONG, 0);
    }
    CanOpenClientDictionary dictionary;
    dictionary.addDownloadEntry(clientEntry(-10, -11));
    dictionary.addUploadEntry(clientEntry(-21, -20));
    dictionary.addBroadcastEntry(
        CanOpenBroadcastDictionaryItem(kSdoBroadcast, 0, 0x2000, 5, ZelString(""), -30, -31, -32, -33));
    dictionary.buildMaps();
    DataBaseAccess access(&database);

    // The process has no mailbox: the change mails are the mail server's
    // failed checks, the subscriptions are what there is to see.
    FailedChecks checks;
    dictionary.subscribe(access, ProcessIdent(-77));
    EXPECT_EQ((std::vector<std::int32_t>{-20, -10, -30}), database.subscribedIds());
}

TEST(CanOpenServerDictionaryTest, KeysAreIndexAndSubIndexPerList)
{
    FailedChecks checks;
    std::vector<std::string> calls;
    DictionaryRecorder first("first", calls);
    DictionaryRecorder second("second", calls);
    CanOpenServerDictionary dictionary;
    CanOpenServerDictionaryItem upload(kSdoExpedited, 0, 0x2000, 5, ZelString(""), -1, -2);
    upload.addObserver(&first);
    upload.addObserver(&second);
    upload.setPreparator(&first);
    dictionary.addUploadEntry(upload);
    dictionary.addUploadEntry(CanOpenServerDictionaryItem(kSdoSegmented, 0, 0x2000, 5, ZelString(""), -3, -4));
    dictionary.addDownloadEntry(CanOpenServerDictionaryItem(kSdoExpedited, 0, 0x2000, 5, ZelString(""), -5, -6));
    dictionary.addDownloadEntry(CanOpenServerDictionaryItem(kSdoExpedited, 1, 0x2000, 5, ZelString(""), -7, -8));
    dictionary.buildMaps();
    EXPECT_TRUE(checks.contains("CanOpenServerDictionary@55"));
    EXPECT_TRUE(checks.contains("CanOpenServerDictionary@69"));

    EXPECT_EQ(0x200005u, upload.getKey());
    CanOpenServerDictionaryItem found;
    ASSERT_TRUE(dictionary.findUploadEntry(0x200005, found));
    EXPECT_EQ(-1, found.getDataItemId());
    ASSERT_TRUE(dictionary.findDownloadEntry(0x200005, found));
    EXPECT_EQ(-5, found.getDataItemId());
    EXPECT_FALSE(dictionary.findUploadEntry(0x200009, found));
    EXPECT_EQ(-5, found.getDataItemId());

    // The copy keeps the observers and the preparator.
    ASSERT_TRUE(dictionary.findUploadEntry(0x200005, found));
    found.prepare();
    found.notifyDone();
    found.notifyFailed();
    const std::vector<std::string> expected = {"prepare:first:5", "done:first:5", "done:second:5",
                                               "failed:first:5", "failed:second:5"};
    EXPECT_EQ(expected, calls);
    EXPECT_FALSE(found.hasActor());
}

TEST(LocalDbBridgeItemsTest, TheTableHoldsUniqueRowsOfTheBridgeBlock)
{
    std::size_t count = 0;
    const LocalDbBridgeItemRow* rows = getLocalDbBridgeItems(count);
    ASSERT_EQ(36u, count);
    std::set<std::int32_t> ids;
    std::set<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(ids.insert(rows[i].id).second) << rows[i].id;
        EXPECT_TRUE(names.insert(rows[i].name).second) << rows[i].name;
        EXPECT_LE(rows[i].id, -110000);
        EXPECT_GE(rows[i].id, -110082);
        if (rows[i].type != DB_KIND_STRING) {
            EXPECT_LE(rows[i].minValue, rows[i].defaultValue) << rows[i].name;
            EXPECT_LE(rows[i].defaultValue, rows[i].maxValue) << rows[i].name;
        }
    }

    DataBaseTable table;
    addLocalDbBridgeItems(table, 6, -1);
    EXPECT_EQ(36, table.getItemCount());
    DataBaseTableItem row;
    ASSERT_TRUE(table.findItem(-110002, row));
    EXPECT_STREQ("LDBRG_CANFTP_SERVER_MODULE_LIST_ID", row.name.c_str());
    EXPECT_EQ(DB_KIND_LONG, row.type);
    EXPECT_EQ(20, row.numberOfItems);
    EXPECT_EQ(1, row.memType);
    EXPECT_EQ(6, row.storagePlace);
    EXPECT_EQ(kLocalDbBridgeConfigFlags, row.configFlags);
    EXPECT_DOUBLE_EQ(-2147483647.0, row.minValue);
    EXPECT_DOUBLE_EQ(2147483647.0, row.maxValue);
    ASSERT_TRUE(table.findItem(-110062, row));
    EXPECT_EQ(DB_KIND_BOOL, row.type);
    EXPECT_EQ(2, row.memType);
    ASSERT_TRUE(table.findItem(-110076, row));
    EXPECT_STREQ("LDBRG_CENTRAL_IO_FUNCTION_BLOCK_CLIENT_GET_REPLY", row.name.c_str());
    EXPECT_EQ(DB_KIND_STRING, row.type);
    EXPECT_DOUBLE_EQ(80.0, row.maxValue);
}

TEST(LocalDbBridgeItemsTest, TheFunctionBlockEntriesAreBlockTransfersOfObject2010)
{
    CanOpenClientDictionary dictionary;
    addIoFunctionBlockClientEntries(dictionary);
    dictionary.buildMaps();
    struct Case {
        bool download;
        std::int32_t key;
        std::uint16_t net;
        std::uint8_t subIndex;
        std::int32_t other;
    };
    const Case cases[] = {
        {true, -110071, 0, 0, -110072},  {true, -110073, 1, 0, -110074},  {false, -110076, 0, 1, -110075},
        {false, -110078, 1, 1, -110077}, {false, -110080, 0, 2, -110079}, {false, -110082, 1, 2, -110081},
    };
    for (const Case& c : cases) {
        CanOpenClientDictionaryItem entry;
        ASSERT_TRUE(c.download ? dictionary.findDownloadEntry(c.key, entry) : dictionary.findUploadEntry(c.key, entry))
            << c.key;
        EXPECT_EQ(kSdoBlock, entry.getTransferType());
        EXPECT_EQ(0x2010, entry.getIndex());
        EXPECT_EQ(c.net, entry.getNet());
        EXPECT_EQ(c.subIndex, entry.getSubIndex());
        EXPECT_EQ(c.other, c.download ? entry.getControlItemId() : entry.getDataItemId());
        EXPECT_EQ(-110070, entry.getModuleItemId());
        EXPECT_TRUE(entry.isSizeIndicated());
        EXPECT_TRUE(entry.isUseCrc());
    }
}
