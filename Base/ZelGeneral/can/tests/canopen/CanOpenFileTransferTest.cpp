// The file transfer classes against a recording proxy: the entry lookups
// and item checks, and the RAM-disk staging of the memory transfers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/canopen/CanOpenClientDictionary.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenBroadcastFile.h"
#include "ZelGeneral/canopen/ICanOpenDownloadFile.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"
#include "ZelGeneral/canopen/ICanOpenUploadFile.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "canopen/SdoTestDataBase.h"
#include "file/FileTestSupport.h"

using namespace zel::can_open;

namespace {

enum TransferItem : std::int32_t {
    kNameData = -501,
    kNameControl = -502,
    kFileData = -503,
    kFileControl = -504,
    kLongData = -505,
    kUploadControl = -506,
    kUploadData = -507,
    kBroadcastData = -508,
    kUnknown = -599
};

std::string readRamFile(const ZelFileInfo& info)
{
    FileSelector selector;
    ZelFile& file = selector.select(info);
    std::string content;
    if (!file.open(ZelText::BinaryRead)) {
        return "<none>";
    }
    char c = 0;
    while (file.readChar(c)) {
        content += c;
    }
    file.close();
    return content;
}

void writeRamFile(const std::string& name, const std::string& content)
{
    FileSelector selector;
    ZelFile& file =
        selector.select(ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString(name.c_str()), FORMAT_STANDARD, false));
    ASSERT_TRUE(file.open(ZelText::BinaryWrite));
    for (const char c : content) {
        file.writeChar(c);
    }
    file.close();
}

bool ramFileExists(const ZelFileInfo& info)
{
    FileSelector selector;
    return selector.select(info).isReadable();
}

void removeRamFile(const std::string& name)
{
    FileSelector selector;
    selector.select(ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString(name.c_str()), FORMAT_STANDARD, false))
        .remove();
}

class RecordingCanOpenProxy : public ICanOpenProxy {
public:
    bool downloadFile(const CanOpenClientDictionaryItem& nameEntry, const CanOpenClientDictionaryItem& dataEntry,
                      std::int32_t module, const ZelString& destinationFile, const ZelString& sourceFile,
                      std::int32_t timeoutMs) override
    {
        calls.push_back("download " + std::to_string(nameEntry.getDataItemId()) + " " +
                        std::to_string(dataEntry.getDataItemId()) + " " + std::to_string(module) + " " +
                        destinationFile.c_str() + " " + sourceFile.c_str() + " " + std::to_string(timeoutMs));
        return result;
    }
    bool downloadLocalFile(const CanOpenClientDictionaryItem& entry, std::int32_t module, const ZelFileInfo& file,
                           std::int32_t timeoutMs) override
    {
        calls.push_back("local download " + std::to_string(entry.getDataItemId()) + " " + std::to_string(module) +
                        " " + std::to_string(timeoutMs));
        staged = file;
        stagedContent = readRamFile(file);
        return result;
    }
    bool uploadFile(const CanOpenClientDictionaryItem& uploadEntry,
                    const CanOpenClientDictionaryItem& downloadEntry, std::int32_t module,
                    const ZelString& destinationFile, const ZelString& sourceFile) override
    {
        calls.push_back("upload " + std::to_string(uploadEntry.getControlItemId()) + " " +
                        std::to_string(downloadEntry.getDataItemId()) + " " + std::to_string(module) + " " +
                        destinationFile.c_str() + " " + sourceFile.c_str());
        return result;
    }
    bool uploadLocalFile(const CanOpenClientDictionaryItem& uploadEntry, std::int32_t module,
                         const ZelFileInfo& file) override
    {
        calls.push_back("local upload " + std::to_string(uploadEntry.getControlItemId()) + " " +
                        std::to_string(module));
        staged = file;
        if (result) {
            writeRamFile(file.getName().c_str(), uploaded);
        }
        return result;
    }
    bool broadcastFile(const CanOpenBroadcastDictionaryItem& broadcastEntry,
                       const CanOpenClientDictionaryItem& downloadEntry, const ZelString& file,
                       const ZelList<std::int32_t>& modules, const ZelString& otherFile) override
    {
        std::string text = "broadcast " + std::to_string(broadcastEntry.getDataItemId()) + " " +
                           std::to_string(downloadEntry.getDataItemId()) + " " + file.c_str() + " " +
                           otherFile.c_str();
        for (auto n = modules.getHead(); n != nullptr; n = n->next) {
            text += " " + std::to_string(n->value);
        }
        calls.push_back(text);
        return result;
    }

    bool result = true;
    std::string uploaded;
    std::vector<std::string> calls;
    ZelFileInfo staged;
    std::string stagedContent;
};

class CanOpenFileTransferTest : public ::testing::Test {
protected:
    CanOpenFileTransferTest()
    {
        for (const std::int32_t id : {kNameData, kFileData, kUploadControl, kUploadData, kBroadcastData}) {
            m_database.addText(id, "");
        }
        for (const std::int32_t id : {kNameControl, kFileControl, kLongData}) {
            m_database.addNumber(id, DB_KIND_LONG, 0);
        }
        m_dictionary.addDownloadEntry(entry(kSdoSegmented, kNameData, kNameControl));
        m_dictionary.addDownloadEntry(entry(kSdoBlock, kFileData, kFileControl));
        m_dictionary.addDownloadEntry(entry(kSdoExpedited, kLongData, kNameControl));
        m_dictionary.addUploadEntry(entry(kSdoBlock, kUploadData, kUploadControl));
        m_dictionary.addUploadEntry(entry(kSdoBlock, kUploadData, kLongData));
        m_dictionary.addBroadcastEntry(
            CanOpenBroadcastDictionaryItem(kSdoBroadcast, 0, 0x2000, 5, ZelString(""), kBroadcastData, -1, -1, -1));
        m_dictionary.addBroadcastEntry(
            CanOpenBroadcastDictionaryItem(kSdoBroadcast, 0, 0x2000, 6, ZelString(""), kLongData, -1, -1, -1));
        m_dictionary.buildMaps();
        m_parts.dictionary = &m_dictionary;
        m_parts.proxy = &m_proxy;
        m_parts.database = &m_database;
        m_parts.osShell = &m_disks;
    }

    static CanOpenClientDictionaryItem entry(std::uint32_t type, std::int32_t data, std::int32_t control)
    {
        return CanOpenClientDictionaryItem(type, 0, 0x2010, 1, -1, ZelString(""), data, control);
    }

    // A fixed tick count, so that the temporary names are known.
    ManualTicks m_ticks{4711};
    TestDisks m_disks{&m_ticks};
    sdotest::TestDataBase m_database;
    CanOpenClientDictionary m_dictionary;
    RecordingCanOpenProxy m_proxy;
    CanOpenFileTransferParts m_parts;
};

TEST_F(CanOpenFileTransferTest, FileDownloadsNeedBothEntriesWithStringItems)
{
    struct Case {
        std::int32_t first;
        std::int32_t second;
        bool passed;
    };
    for (const Case c :
         {Case{kNameData, kFileData, true}, Case{kUnknown, kFileData, false}, Case{kNameData, kUnknown, false},
          Case{kLongData, kFileData, false}, Case{kNameData, kLongData, false}}) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
        m_proxy.calls.clear();
        ICanOpenDownloadFile transfer(c.first, c.second, m_parts);
        EXPECT_EQ(c.passed, transfer.download(ZelString("DST"), 20, ZelString("SRC"), 5000));
        EXPECT_EQ(c.passed ? 1u : 0u, m_proxy.calls.size());
        if (c.passed && !m_proxy.calls.empty()) {
            EXPECT_EQ("download -501 -503 20 DST SRC 5000", m_proxy.calls[0]);
        }
    }
    m_proxy.result = false;
    ICanOpenDownloadFile failing(kNameData, kFileData, m_parts);
    EXPECT_FALSE(failing.download(ZelString("DST"), 20, ZelString("SRC")));
}

TEST_F(CanOpenFileTransferTest, MemoryDownloadsStageTheBytesInATemporaryRamFile)
{
    const std::string bytes("program\0bytes", 13);
    ICanOpenDownloadFile transfer(kFileData, m_parts);
    EXPECT_TRUE(transfer.downloadData(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                      static_cast<std::uint32_t>(bytes.size()), 21, -1));
    ASSERT_EQ(1u, m_proxy.calls.size());
    EXPECT_EQ("local download -503 21 -1", m_proxy.calls[0]);
    EXPECT_EQ(bytes, m_proxy.stagedContent);
    EXPECT_EQ(std::string("4711.SDODL"), m_proxy.staged.getName().c_str());
    EXPECT_FALSE(ramFileExists(m_proxy.staged));

    ICanOpenDownloadFile notString(kLongData, m_parts);
    EXPECT_FALSE(notString.downloadData(reinterpret_cast<const std::uint8_t*>(bytes.data()), 3, 21, -1));
    ICanOpenDownloadFile missing(kUnknown, m_parts);
    EXPECT_FALSE(missing.downloadData(reinterpret_cast<const std::uint8_t*>(bytes.data()), 3, 21, -1));
    EXPECT_EQ(1u, m_proxy.calls.size());
}

TEST_F(CanOpenFileTransferTest, TemporaryNamesTryThreeSuffixesThenFail)
{
    const std::vector<std::string> taken{"4711.SDODL", "4711.SDODL0", "4711.SDODL1"};
    for (const std::string& name : taken) {
        writeRamFile(name, "x");
    }
    const std::uint8_t byte = 7;
    ICanOpenDownloadFile transfer(kFileData, m_parts);
    EXPECT_TRUE(transfer.downloadData(&byte, 1, 21, -1));
    EXPECT_EQ(std::string("4711.SDODL2"), m_proxy.staged.getName().c_str());

    writeRamFile("4711.SDODL2", "x");
    FailedChecks checks;
    EXPECT_FALSE(transfer.downloadData(&byte, 1, 21, -1));
    EXPECT_TRUE(checks.contains("ICanOpenDownloadFile@169"));
    EXPECT_EQ(1u, m_proxy.calls.size());
    for (const std::string& name : {taken[0], taken[1], taken[2], std::string("4711.SDODL2")}) {
        removeRamFile(name);
    }
}

TEST_F(CanOpenFileTransferTest, MemoryUploadsFillTheBufferOnlyWhenTheDataFits)
{
    m_proxy.uploaded = std::string(120, 'u');
    std::vector<std::uint8_t> buffer(200, 0xEE);
    ICanOpenUploadFile transfer(kUploadControl, m_parts);
    EXPECT_EQ(-1, transfer.uploadData(buffer.data(), 100, 22));
    EXPECT_EQ(std::vector<std::uint8_t>(200, 0xEE), buffer);
    EXPECT_FALSE(ramFileExists(m_proxy.staged));

    EXPECT_EQ(120, transfer.uploadData(buffer.data(), 200, 22));
    EXPECT_EQ(std::vector<std::uint8_t>(120, 'u'), std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + 120));
    EXPECT_EQ(0xEE, buffer[120]);
    EXPECT_EQ(std::string("4711.SDOUL"), m_proxy.staged.getName().c_str());
    EXPECT_FALSE(ramFileExists(m_proxy.staged));
    EXPECT_EQ("local upload -506 22", m_proxy.calls.back());

    m_proxy.result = false;
    EXPECT_EQ(-1, transfer.uploadData(buffer.data(), 200, 22));
    ICanOpenUploadFile notString(kLongData, m_parts);
    EXPECT_EQ(-1, notString.uploadData(buffer.data(), 200, 22));
    ICanOpenUploadFile missing(kUnknown, m_parts);
    EXPECT_EQ(-1, missing.uploadData(buffer.data(), 200, 22));
    EXPECT_EQ(3u, m_proxy.calls.size());
}

TEST_F(CanOpenFileTransferTest, FileUploadsAndBroadcastsCheckTheirEntries)
{
    ICanOpenUploadFile upload(kUploadControl, kNameData, m_parts);
    EXPECT_TRUE(upload.upload(ZelString("LOCAL"), 20, ZelString("REMOTE")));
    EXPECT_EQ("upload -506 -501 20 LOCAL REMOTE", m_proxy.calls.back());
    EXPECT_FALSE(ICanOpenUploadFile(kUploadControl, m_parts).upload(ZelString("L"), 20, ZelString("R")));
    EXPECT_FALSE(ICanOpenUploadFile(kLongData, kNameData, m_parts).upload(ZelString("L"), 20, ZelString("R")));
    EXPECT_FALSE(ICanOpenUploadFile(kUploadControl, kLongData, m_parts).upload(ZelString("L"), 20, ZelString("R")));

    ZelList<std::int32_t> modules;
    modules.addTail(20);
    modules.addTail(21);
    ICanOpenBroadcastFile broadcast(kBroadcastData, kNameData, m_parts);
    EXPECT_TRUE(broadcast.broadcast(ZelString("F"), modules, ZelString("G")));
    EXPECT_EQ("broadcast -508 -501 F G 20 21", m_proxy.calls.back());
    EXPECT_FALSE(
        ICanOpenBroadcastFile(kUnknown, kNameData, m_parts).broadcast(ZelString("F"), modules, ZelString("G")));
    EXPECT_FALSE(ICanOpenBroadcastFile(kBroadcastData, kUnknown, m_parts)
                     .broadcast(ZelString("F"), modules, ZelString("G")));
    EXPECT_FALSE(
        ICanOpenBroadcastFile(kLongData, kNameData, m_parts).broadcast(ZelString("F"), modules, ZelString("G")));
    EXPECT_FALSE(ICanOpenBroadcastFile(kBroadcastData, kLongData, m_parts)
                     .broadcast(ZelString("F"), modules, ZelString("G")));
    EXPECT_EQ(2u, m_proxy.calls.size());
}

TEST_F(CanOpenFileTransferTest, WithoutAProxyTransfersFail)
{
    CanOpenFileTransferParts parts = m_parts;
    parts.proxy = nullptr;
    ICanOpenDownloadFile transfer(kNameData, kFileData, parts);
    FailedChecks checks;
    EXPECT_FALSE(transfer.download(ZelString("DST"), 20, ZelString("SRC")));
    const std::uint8_t byte = 1;
    EXPECT_FALSE(ICanOpenDownloadFile(kFileData, parts).downloadData(&byte, 1, 20));
    EXPECT_EQ((std::vector<std::string>{"ICanOpenDownloadFile@190", "ICanOpenDownloadFile@190"}), checks.texts());
}

TEST_F(CanOpenFileTransferTest, AnItemThatIsNoStringIsReportedWithItsIdUnderItsTransfersLine)
{
    const std::uint8_t byte = 1;
    std::uint8_t buffer[4] = {};
    ZelList<std::int32_t> modules;
    modules.addTail(20);
    FailedChecks checks;
    EXPECT_FALSE(ICanOpenDownloadFile(kLongData, kFileData, m_parts).download(ZelString("D"), 20, ZelString("S")));
    EXPECT_FALSE(ICanOpenDownloadFile(kNameData, kLongData, m_parts).download(ZelString("D"), 20, ZelString("S")));
    EXPECT_FALSE(ICanOpenDownloadFile(kLongData, m_parts).downloadData(&byte, 1, 20));
    EXPECT_FALSE(ICanOpenUploadFile(kLongData, kNameData, m_parts).upload(ZelString("L"), 20, ZelString("R")));
    EXPECT_FALSE(ICanOpenUploadFile(kUploadControl, kLongData, m_parts).upload(ZelString("L"), 20, ZelString("R")));
    EXPECT_EQ(-1, ICanOpenUploadFile(kLongData, m_parts).uploadData(buffer, sizeof buffer, 20));
    EXPECT_FALSE(
        ICanOpenBroadcastFile(kLongData, kNameData, m_parts).broadcast(ZelString("F"), modules, ZelString("G")));
    EXPECT_FALSE(
        ICanOpenBroadcastFile(kBroadcastData, kLongData, m_parts).broadcast(ZelString("F"), modules, ZelString("G")));
    const std::vector<std::string> expected = {
        "ICanOpenDownloadFile(-505)@105", "ICanOpenDownloadFile(-505)@106",  "ICanOpenDownloadFile(-505)@184",
        "ICanOpenUploadFile(-505)@72",    "ICanOpenUploadFile(-505)@73",     "ICanOpenUploadFile(-505)@144",
        "ICanOpenBroadcastFile(-505)@63", "ICanOpenBroadcastFile(-505)@64",
    };
    EXPECT_EQ(expected, checks.texts());
    EXPECT_TRUE(m_proxy.calls.empty());
}

} // namespace
