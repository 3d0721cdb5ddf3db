// The SDO client engines against the SDO server task over the simulated
// bus: every transfer kind in both directions, with database items, files
// and an actor.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/Crc16.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/canopen/CanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/CanOpenSDOClientUpload.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/CanOpenServerDictionary.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "canopen/SdoTestSupport.h"

using namespace zel::can_open;
using sdotest::kServerModule;

namespace {

enum ExchangeItem : std::int32_t {
    kServerLong = -201,
    kServerWord = -202,
    kServerBool = -203,
    kServerFloat = -204,
    kServerText = -210,
    kServerTextUC = -211,
    kServerDouble = -212,
    kServerVector = -213,
    kServerFileName = -220,
    kServerFileControl = -221,
    kServerFileSize = -222,
    kClientText = -301,
    kClientVector = -302,
    kClientFileName = -303,
    kClientFileResult = -304,
    kProgress = -110061
};

std::string exchangePattern(std::size_t size)
{
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    return text;
}

// A CAN service that keeps the time-outs of its waits for a mail.
class SdoRecordedWaits : public zel::can::CanService {
public:
    SdoRecordedWaits() : CanService(MailboxSize{200}, MailboxName{"SdoRecordedWaits"}) {}
    bool receiveTimeout(CanMail& mail, std::uint32_t milliseconds) override
    {
        waits.push_back(milliseconds);
        return CanService::receiveTimeout(mail, milliseconds);
    }
    std::vector<std::uint32_t> waits;
};

class SdoExchangeTest : public ::testing::Test {
protected:
    SdoExchangeTest() : m_download(m_provider, &m_database, &m_disks), m_upload(m_provider, &m_database, &m_disks)
    {
        m_database.addNumber(kServerLong, DB_KIND_LONG, 0);
        m_database.addNumber(kServerWord, DB_KIND_WORD, 0);
        m_database.addNumber(kServerBool, DB_KIND_BOOL, 0);
        m_database.addNumber(kServerFloat, DB_KIND_FLOAT, 0);
        m_database.addText(kServerText, "");
        m_database.addTextUC(kServerTextUC, u"");
        m_database.addNumber(kServerDouble, DB_KIND_DOUBLE, 0);
        m_database.addNumber(kServerVector, DB_KIND_DWORD, 0, 3);
        m_database.addText(kServerFileName, "");
        m_database.addNumber(kServerFileControl, DB_KIND_LONG, 0);
        m_database.addNumber(kServerFileSize, DB_KIND_LONG, 0);
        m_database.addText(kClientText, "");
        m_database.addNumber(kClientVector, DB_KIND_DWORD, 0, 3);
        m_database.addText(kClientFileName, "");
        m_database.addNumber(kClientFileResult, DB_KIND_LONG, 0);
        m_database.addNumber(kProgress, DB_KIND_LONG, 0);

        const std::int32_t values[] = {kServerLong, kServerWord, kServerBool, kServerFloat};
        for (std::uint8_t sub = 0; sub < 4; ++sub) {
            serve(CanOpenServerDictionaryItem(kSdoExpedited, 0, 0x2100, sub, ZelString(""), values[sub], -1));
        }
        const std::int32_t segmented[] = {kServerText, kServerTextUC, kServerDouble, kServerVector};
        for (std::uint8_t sub = 0; sub < 4; ++sub) {
            serve(CanOpenServerDictionaryItem(kSdoSegmented, 0, 0x2200, sub, ZelString(""), segmented[sub], -1));
        }
        serve(CanOpenServerDictionaryItem(kSdoExpedited, 0, 0x2400, 0, &m_actor));
        serve(CanOpenServerDictionaryItem(kSdoSegmented, 0, 0x2401, 0, &m_actor));
        serve(CanOpenServerDictionaryItem(kSdoBlock, 0, 0x2402, kActorUpload, &m_actor));
        serve(CanOpenServerDictionaryItem(kSdoBlock, 0, 0x2402, 2, &m_actor));
    }

    static constexpr std::uint8_t kActorUpload = sdotest::MemoryActor::kUploadSubIndex;

    // Served both ways.
    void serve(CanOpenServerDictionaryItem entry)
    {
        entry.addObserver(&m_observer);
        m_dictionary.addUploadEntry(entry);
        m_dictionary.addDownloadEntry(entry);
    }

    // The block file object 0x2300/0 with the flags.
    void serveFile(bool compressed, bool viaRamFile)
    {
        CanOpenServerDictionaryItem entry(kSdoBlock, 0, 0x2300, 0, ZelString(""), kServerFileName,
                                          kServerFileControl);
        entry.setCompressed(compressed);
        entry.setViaRamFile(viaRamFile);
        entry.setSizeIndicated(true);
        entry.setUseCrc(true);
        entry.setTotalItemId(kServerFileSize);
        serve(entry);
    }

    void startServer()
    {
        m_server = std::make_unique<CanOpenSDOServerTask>(1, sdotest::kOwnModule, m_dictionary, &m_database, &m_disks);
        sdotest::resume(m_server->getTaskIndex());
    }

    CanOpenClientDictionaryItem clientEntry(std::uint32_t type, std::uint16_t index, std::uint8_t subIndex,
                                            std::int32_t dataItemId, std::int32_t controlItemId)
    {
        CanOpenClientDictionaryItem entry(type, 0, index, subIndex, -1, ZelString(""), dataItemId, controlItemId);
        entry.setModule(kServerModule);
        return entry;
    }

    static DbParamOrder orderOf(std::int32_t id, std::int32_t kind, std::uint32_t value = 0)
    {
        DbParamOrder order;
        order.initShort(id, 0, value, 0, kind, 0, 1);
        return order;
    }

    sdotest::SdoBus m_bus;
    // Every transfer here is answered but those of the tests that make the
    // time-outs short again.
    sdotest::EngineTimeouts m_timeouts;
    TestDisks m_disks;
    sdotest::TestDataBase m_database;
    SDOSingleModuleMutexProvider m_provider;
    sdotest::TransferOutcomes m_observer;
    sdotest::MemoryActor m_actor;
    CanOpenServerDictionary m_dictionary;
    CanOpenSDOClientDownload m_download;
    CanOpenSDOClientUpload m_upload;
    std::unique_ptr<CanOpenSDOServerTask> m_server;
};

} // namespace

TEST_F(SdoExchangeTest, ExpeditedValuesGoBothWaysInTheirWidths)
{
    startServer();
    const unsigned char word[4] = {0x34, 0x12, 0x99, 0x88};
    ASSERT_TRUE(m_download.expeditedDownload(0, kServerModule, 0x2100, 1, word, 4));
    EXPECT_EQ(0x1234, m_database.number(kServerWord));
    ASSERT_TRUE(m_download.downloadValue(orderOf(kClientText, DB_KIND_LONG, static_cast<std::uint32_t>(-5)),
                                         clientEntry(kSdoExpedited, 0x2100, 0, kClientText, -1)));
    EXPECT_EQ(-5, m_database.number(kServerLong));
    ASSERT_TRUE(m_download.downloadValue(orderOf(kClientText, DB_KIND_BOOL, 1),
                                         clientEntry(kSdoExpedited, 0x2100, 2, kClientText, -1)));
    EXPECT_EQ(1, m_database.number(kServerBool));
    float half = 0.5f;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &half, sizeof bits);
    ASSERT_TRUE(m_download.downloadValue(orderOf(kClientText, DB_KIND_FLOAT, bits),
                                         clientEntry(kSdoExpedited, 0x2100, 3, kClientText, -1)));
    EXPECT_DOUBLE_EQ(0.5, m_database.number(kServerFloat));

    struct Case {
        std::uint8_t subIndex;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {{0, {0xFB, 0xFF, 0xFF, 0xFF}}, {1, {0x34, 0x12}}, {2, {1}}};
    for (const Case& c : cases) {
        unsigned char buffer[4] = {};
        std::int32_t count = 0;
        ASSERT_TRUE(m_upload.expeditedUpload(0, kServerModule, 0x2100, c.subIndex, buffer, count)) << +c.subIndex;
        EXPECT_EQ(c.bytes, std::vector<std::uint8_t>(buffer, buffer + count)) << +c.subIndex;
    }

    // The server's frames: a bool upload answers 0x4F with length 5.
    std::vector<DDCanFrame> answers = m_bus.framesWithId(sdotest::kAnswerId);
    ASSERT_GE(answers.size(), 7u);
    EXPECT_EQ((std::vector<std::uint8_t>{0x60, 0x00, 0x21, 0x01}), sdotest::bytesOf(answers[0]));
    EXPECT_EQ((std::vector<std::uint8_t>{0x4F, 0x00, 0x21, 0x02, 0x01}), sdotest::bytesOf(answers[6]));
    EXPECT_TRUE(proctest::waitFor([&] { return m_observer.done.load() == 7; }));
}

TEST_F(SdoExchangeTest, SegmentedValuesGoBothWays)
{
    startServer();
    m_database.writeText(kClientText, "a text of more than seven bytes");
    ASSERT_TRUE(m_download.segmentedDownloadItem(orderOf(kClientText, DB_KIND_STRING),
                                                 clientEntry(kSdoSegmented, 0x2200, 0, kClientText, -1)));
    // The server writes the item after its last answer.
    EXPECT_TRUE(proctest::waitFor([&] { return m_database.text(kServerText) == "a text of more than seven bytes"; }));

    const unsigned char vector[12] = {1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_TRUE(m_download.segmentedDownload(0, kServerModule, 0x2200, 3, vector, 12));
    EXPECT_TRUE(proctest::waitFor([&] { return m_database.number(kServerVector, 2) == 4294967295.0; }));
    EXPECT_EQ(2, m_database.number(kServerVector, 1));

    unsigned char textUC[6] = {'x', 0, 0xE9, 0, 0, 0};
    ASSERT_TRUE(m_download.segmentedDownload(0, kServerModule, 0x2200, 1, textUC, 6));
    EXPECT_TRUE(proctest::waitFor([&] { return m_database.textUC(kServerTextUC) == u"x\u00e9"; }));

    m_database.writeText(kServerText, "AB");
    m_bus.framesWithId(0, 50);
    unsigned char buffer[256] = {};
    std::int32_t size = 0;
    ASSERT_TRUE(m_upload.segmentedUpload(0, kServerModule, 0x2200, 0, buffer, 256, size));
    EXPECT_EQ(3, size);
    EXPECT_STREQ("AB", reinterpret_cast<const char*>(buffer));
    const std::vector<DDCanFrame> answers = m_bus.framesWithId(sdotest::kAnswerId);
    ASSERT_EQ(2u, answers.size());
    EXPECT_EQ((std::vector<std::uint8_t>{0x41, 0x00, 0x22, 0x00, 3, 0, 0, 0}), sdotest::bytesOf(answers[0]));
    EXPECT_EQ(0x09, answers[1].data[0]);
    EXPECT_EQ((std::vector<std::uint8_t>{'A', 'B', 0}), std::vector<std::uint8_t>(answers[1].data + 1,
                                                                                     answers[1].data + 4));

    m_database.writeNumber(kServerDouble, -1.25);
    ASSERT_TRUE(m_upload.segmentedUpload(0, kServerModule, 0x2200, 2, buffer, 256, size));
    ASSERT_EQ(8, size);
    EXPECT_DOUBLE_EQ(-1.25, zel::bytes::loadDouble(buffer));
}

TEST_F(SdoExchangeTest, SegmentedValuesBeyondTheRoomAreRefused)
{
    startServer();
    FailedChecks checks;
    unsigned char big[257] = {};
    EXPECT_FALSE(m_download.segmentedDownload(0, kServerModule, 0x2200, 0, big, 257));
    EXPECT_TRUE(m_bus.framesWithId(sdotest::kRequestId, 100).empty());

    m_database.writeText(kServerText, "twenty characters...");
    unsigned char buffer[8] = {};
    std::int32_t size = 0;
    EXPECT_FALSE(m_upload.segmentedUpload(0, kServerModule, 0x2200, 0, buffer, 8, size));
    const std::vector<DDCanFrame> requests = m_bus.framesWithId(sdotest::kRequestId);
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ((std::vector<std::uint8_t>{0x80, 0x00, 0x22, 0x00, 0x05, 0x00, 0x04, 0x05}),
              sdotest::bytesOf(requests[1]));
}

TEST_F(SdoExchangeTest, FilesGoBothWaysAsBlocksWithTheirCrc)
{
    static const bool progressRow = [] {
        DataBaseTable::instance()->addItem(
            DataBaseTableItem(kProgress, "LDBRG_CANFTP_FILE_LOAD_PROGRESS", 0, 1, -1, 1, 0, 0, 100, 2, nullptr, -1));
        return true;
    }();
    (void)progressRow;
    serveFile(false, false);
    startServer();
    const std::string content = exchangePattern(2500);
    m_disks.write(2, "SRC.BIN", content);
    m_database.writeText(kClientFileName, "DT/S1D/ST/SRC.BIN");
    m_database.writeText(kServerFileName, "DT/S1D/ST/IN\\DST.BIN");
    CanOpenClientDictionaryItem put = clientEntry(kSdoBlock, 0x2300, 0, kClientFileName, kClientFileResult);
    put.setSizeIndicated(true);
    put.setUseCrc(true);
    put.setProgressItemId(kProgress);
    ASSERT_TRUE(m_download.downloadFile(orderOf(kClientFileName, DB_KIND_STRING), put));
    EXPECT_EQ(content, m_disks.read(2, "IN/DST.BIN"));
    EXPECT_EQ(2500, m_database.number(kServerFileSize));
    EXPECT_EQ(100, m_database.number(kProgress));
    EXPECT_GE(m_database.writeCount(kProgress), 4);

    // Back again into another file; the total item (here the size the
    // server noted) gives the upload's full range.
    m_database.writeText(kClientFileName, "DT/S1D/ST/BACK.BIN");
    m_database.writeNumber(kProgress, 0);
    CanOpenClientDictionaryItem get = clientEntry(kSdoBlock, 0x2300, 0, kClientFileResult, kClientFileName);
    get.setUseCrc(true);
    get.setProgressItemId(kProgress);
    get.setTotalItemId(kServerFileSize);
    ASSERT_TRUE(m_upload.uploadFile(get));
    EXPECT_EQ(content, m_disks.read(2, "BACK.BIN"));
    EXPECT_EQ(100, m_database.number(kProgress));
    // The server notes the result once it has the client's last answer.
    EXPECT_TRUE(proctest::waitFor([&] { return m_observer.done.load() == 2; }));
    EXPECT_EQ(1, m_database.number(kServerFileControl));
}

TEST_F(SdoExchangeTest, CompressedAndStagedFilesArriveWhole)
{
    struct Case {
        bool compressed;
        bool viaRamFile;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.compressed ? "compressed" : "via RAM file");
        CanOpenServerDictionary dictionary;
        CanOpenServerDictionaryItem entry(kSdoBlock, 0, 0x2300, 0, ZelString(""), kServerFileName,
                                          kServerFileControl);
        entry.setCompressed(c.compressed);
        entry.setViaRamFile(c.viaRamFile);
        entry.setUseCrc(true);
        dictionary.addDownloadEntry(entry);
        dictionary.addUploadEntry(entry);
        CanOpenSDOServerTask server(1, sdotest::kOwnModule, dictionary, &m_database, &m_disks);
        sdotest::resume(server.getTaskIndex());

        const std::string content = std::string(3000, 'z') + exchangePattern(100);
        m_disks.write(2, "PLAIN.TXT", content);
        m_database.writeText(kClientFileName, "DT/S1D/ST/PLAIN.TXT");
        m_database.writeText(kServerFileName, "DT/S1D/ST/COPY.TXT");
        CanOpenClientDictionaryItem put = clientEntry(kSdoBlock, 0x2300, 0, kClientFileName, kClientFileResult);
        put.setCompressed(c.compressed);
        put.setViaRamFile(c.viaRamFile);
        put.setUseCrc(true);
        ASSERT_TRUE(m_download.downloadFile(orderOf(kClientFileName, DB_KIND_STRING), put));
        EXPECT_EQ(content, m_disks.read(2, "COPY.TXT"));
        EXPECT_FALSE(m_disks.exists(2, "COPY.TXT.gz"));
        EXPECT_FALSE(m_disks.exists(2, "PLAIN.TXT.gz"));

        if (c.compressed) {
            m_database.writeText(kClientFileName, "DT/S1D/ST/UNPACKED.TXT");
            CanOpenClientDictionaryItem get =
                clientEntry(kSdoBlock, 0x2300, 0, kClientFileResult, kClientFileName);
            get.setCompressed(true);
            ASSERT_TRUE(m_upload.uploadFile(get));
            EXPECT_EQ(content, m_disks.read(2, "UNPACKED.TXT"));
            EXPECT_FALSE(m_disks.exists(2, "UNPACKED.TXT.gz"));
            EXPECT_TRUE(sdotest::eventually([this] { return !m_disks.exists(2, "COPY.TXT.gz"); }));
        }
    }
}

// The sending side compresses before the first frame: a file it cannot
// compress is reported by the client before a download and by the server
// before it answers an upload.
TEST_F(SdoExchangeTest, AFileThatCannotBeCompressedIsNotSent)
{
    // The client's upload waits for an answer that does not come.
    const sdotest::ShortTimeouts timeouts;
    serveFile(true, false);
    startServer();
    FailedChecks checks;
    m_database.writeText(kClientFileName, "DT/S1D/ST/MISSING.BIN");
    CanOpenClientDictionaryItem put = clientEntry(kSdoBlock, 0x2300, 0, kClientFileName, kClientFileResult);
    put.setCompressed(true);
    EXPECT_FALSE(m_download.downloadFile(orderOf(kClientFileName, DB_KIND_STRING), put));
    EXPECT_TRUE(checks.contains("CanOpenSDOClientDownload@484"));

    m_database.writeText(kServerFileName, "DT/S1D/ST/MISSING.BIN");
    CanOpenClientDictionaryItem get = clientEntry(kSdoBlock, 0x2300, 0, kClientFileResult, kClientFileName);
    get.setCompressed(true);
    EXPECT_FALSE(m_upload.uploadFile(get));
    EXPECT_TRUE(checks.contains("CanOpenSDOServerUpLoad@299"));
}

TEST_F(SdoExchangeTest, AnActorServesEveryKindFromMemory)
{
    startServer();
    const unsigned char two[2] = {7, 8};
    ASSERT_TRUE(m_download.expeditedDownload(0, kServerModule, 0x2400, 0, two, 2));
    EXPECT_EQ((std::vector<std::uint8_t>{7, 8, 0, 0}), m_actor.value);
    m_actor.value = {5, 6};
    unsigned char buffer[256] = {};
    std::int32_t count = 0;
    ASSERT_TRUE(m_upload.expeditedUpload(0, kServerModule, 0x2400, 0, buffer, count));
    EXPECT_EQ(2, count);

    const unsigned char text[9] = {'s', 'e', 'g', 'm', 'e', 'n', 't', 's', 0};
    ASSERT_TRUE(m_download.segmentedDownload(0, kServerModule, 0x2401, 0, text, 9));
    EXPECT_TRUE(proctest::waitFor([&] { return m_observer.done.load() == 3; }));
    EXPECT_EQ(9u, m_actor.value.size());
    ASSERT_TRUE(m_upload.segmentedUpload(0, kServerModule, 0x2401, 0, buffer, 256, count));
    EXPECT_STREQ("segments", reinterpret_cast<const char*>(buffer));

    // Exactly 14 bytes: two full segments.
    const std::string block = "fourteen bytes";
    ZelTextBufferGetCharAdapter source(block.data(), 14);
    const std::uint32_t size = 14;
    ASSERT_TRUE(m_download.blockDownload(0, kServerModule, 0x2402, 2, source, &size));
    EXPECT_EQ(block, sdotest::readAll(m_actor.target));
    EXPECT_EQ(14u, m_actor.announced);

    const std::string memory = exchangePattern(700);
    for (char c : memory) {
        m_actor.source.writeChar(c);
    }
    char target[1000] = {};
    ZelTextBufferPutCharAdapter put(target, 1000);
    std::uint32_t received = 0;
    Crc16 crc;
    ASSERT_TRUE(m_upload.blockUpload(0, kServerModule, 0x2402, 1, put, nullptr, received, true, crc));
    EXPECT_EQ(700u, received);
    EXPECT_EQ(memory, std::string(target, 700));
}

TEST_F(SdoExchangeTest, TransfersToTwoServersFromTwoThreadsKeepTheirAnswersApart)
{
    // A provider that lets transfers to different modules overlap.
    class PerModule : public ISDOMutexProvider {
    public:
        ZelMutexBase* getMutex(std::uint16_t, std::int32_t module) override
        {
            return module == kServerModule ? &first : &second;
        }
        ZelStdMutex first;
        ZelStdMutex second;
    } provider;
    CanOpenSDOClientDownload download(provider, &m_database, &m_disks);
    CanOpenSDOClientUpload upload(provider, &m_database, &m_disks);
    startServer();
    CanOpenSDOServerTask second(1, sdotest::kSecondOwnModule, m_dictionary, &m_database, &m_disks);
    sdotest::resume(second.getTaskIndex());

    std::atomic<int> ready{0};
    auto work = [&](std::int32_t module, std::uint8_t subIndex, std::uint32_t base) {
        ++ready;
        while (ready.load() < 2) {
        }
        for (std::uint32_t i = 0; i < 100; ++i) {
            unsigned char value[4] = {};
            zel::bytes::store32(value, base + i);
            unsigned char back[4] = {};
            std::int32_t count = 0;
            if (!download.expeditedDownload(0, module, 0x2100, subIndex, value, 4) ||
                !upload.expeditedUpload(0, module, 0x2100, subIndex, back, count) || count != 4) {
                return false;
            }
        }
        return true;
    };
    std::future<bool> one = std::async(std::launch::async, work, kServerModule, 0, 1000);
    std::future<bool> two = std::async(std::launch::async, work, sdotest::kSecondServerModule, 3, 2000);
    EXPECT_TRUE(one.get());
    EXPECT_TRUE(two.get());
}

TEST_F(SdoExchangeTest, UnservedObjectsAndModulesFailAfterTheirTimeOuts)
{
    const sdotest::ShortTimeouts timeouts;
    startServer();
    FailedChecks checks;
    unsigned char buffer[4] = {};
    std::int32_t count = 0;
    const auto service = std::make_shared<SdoRecordedWaits>();
    CanOpenSDOClientUpload upload(m_provider, &m_database, &m_disks, service);
    EXPECT_FALSE(upload.expeditedUpload(0, kServerModule, 0x2000, 9, buffer, count));
    EXPECT_EQ(std::vector<std::uint32_t>{sdotest::kShortTimeout}, service->waits);
    EXPECT_TRUE(m_bus.framesWithId(sdotest::kAnswerId).empty());

    // No module: no frame at all.
    EXPECT_FALSE(m_download.expeditedDownload(0, -1, 0x2100, 0, buffer, 4));
    EXPECT_TRUE(m_bus.framesWithId(sdotest::kRequestId, 100).empty());

    // An unanswered block initiate is aborted with 0x05040000.
    ZelTextBufferGetCharAdapter source("x", 1);
    EXPECT_FALSE(m_download.blockDownload(0, kServerModule, 0x2000, 9, source, nullptr));
    EXPECT_TRUE(checks.contains("CanOpenSDOClientDownload(Timeout)@416"));
    const std::vector<DDCanFrame> requests = m_bus.framesWithId(sdotest::kRequestId);
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ((std::vector<std::uint8_t>{0x80, 0x00, 0x20, 0x09, 0x00, 0x00, 0x04, 0x05}),
              sdotest::bytesOf(requests[1]));

    // A file download tries twice.
    m_disks.write(2, "ONE.BIN", "1");
    m_database.writeText(kClientFileName, "DT/S1D/ST/ONE.BIN");
    EXPECT_FALSE(m_download.downloadFile(orderOf(kClientFileName, DB_KIND_STRING),
                                         clientEntry(kSdoBlock, 0x2000, 9, kClientFileName, -1)));
    EXPECT_TRUE(checks.contains("CanOpenSDOClientDownload(Timeout)@566"));
    EXPECT_EQ(4u, m_bus.framesWithId(sdotest::kRequestId).size());
}
