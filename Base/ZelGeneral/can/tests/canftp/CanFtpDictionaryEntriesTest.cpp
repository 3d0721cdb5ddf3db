#include <gtest/gtest.h>

#include "ZelGeneral/canftp/CanFtpDictionaryEntries.h"
#include "ZelGeneral/canopen/CanOpenClientDictionary.h"
#include "ZelGeneral/canopen/CanOpenServerDictionary.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"

using namespace zel::can_open;

TEST(CanFtpDictionaryEntries, ClientEntriesByItem)
{
    CanOpenClientDictionary dictionary;
    CanFtpDictionaryEntries::addClientEntries(dictionary);
    dictionary.buildMaps();

    const CanOpenClientDictionaryItem* block = dictionary.getDownloadEntry(-110010);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(kSdoBlock, block->getTransferType());
    EXPECT_EQ(0x2000, block->getIndex());
    EXPECT_EQ(0, block->getSubIndex());
    EXPECT_EQ(-110010, block->getDataItemId());
    EXPECT_EQ(-110061, block->getProgressItemId());
    EXPECT_EQ(-110001, block->getModuleItemId());
    EXPECT_TRUE(block->isViaRamFile());

    const CanOpenClientDictionaryItem* upload = dictionary.getUploadEntry(-110021);
    ASSERT_NE(nullptr, upload);
    EXPECT_EQ(3, upload->getSubIndex());
    EXPECT_EQ(-110024, upload->getTotalItemId());
    EXPECT_FALSE(upload->isViaRamFile());

    ASSERT_NE(nullptr, dictionary.getDownloadEntry(-110011));
    ASSERT_NE(nullptr, dictionary.getDownloadEntry(-110020));
    const CanOpenClientDictionaryItem* expedited = dictionary.getUploadEntry(-110025);
    ASSERT_NE(nullptr, expedited);
    EXPECT_EQ(kSdoExpedited, expedited->getTransferType());
    const CanOpenBroadcastDictionaryItem* broadcast = dictionary.getBroadcastEntry(-110030);
    ASSERT_NE(nullptr, broadcast);
    EXPECT_EQ(5, broadcast->getSubIndex());
    EXPECT_EQ(-110031, broadcast->getControlItemId());
}

TEST(CanFtpDictionaryEntries, ServerEntriesByKey)
{
    CanOpenServerDictionary dictionary;
    CanFtpDictionaryEntries::addServerEntries(dictionary);
    dictionary.buildMaps();
    struct Case {
        std::uint8_t subIndex;
        bool download;
        std::uint32_t type;
        std::int32_t data;
        std::int32_t control;
        bool viaRamFile;
    };
    const Case cases[] = {
        {0, true, kSdoBlock, -110040, -110041, true},      {5, true, kSdoBroadcast, -110040, -110041, true},
        {1, true, kSdoSegmented, -110040, -1, false},      {3, false, kSdoBlock, -110050, -110051, false},
        {2, true, kSdoSegmented, -110050, -1, false},      {4, false, kSdoExpedited, -110060, -1, false},
    };
    for (const Case& c : cases) {
        CanOpenServerDictionaryItem entry;
        const std::uint32_t key = (0x2000u << 8) | c.subIndex;
        ASSERT_TRUE(c.download ? dictionary.findDownloadEntry(key, entry) : dictionary.findUploadEntry(key, entry))
            << int(c.subIndex);
        EXPECT_EQ(c.type, entry.getTransferType()) << int(c.subIndex);
        EXPECT_EQ(c.data, entry.getDataItemId()) << int(c.subIndex);
        EXPECT_EQ(c.control, entry.getControlItemId()) << int(c.subIndex);
        EXPECT_EQ(c.viaRamFile, entry.isViaRamFile()) << int(c.subIndex);
    }
    CanOpenServerDictionaryItem name;
    ASSERT_TRUE(dictionary.findDownloadEntry((0x2000u << 8) | 2, name));
    EXPECT_EQ(-110060, name.getTotalItemId());
}
