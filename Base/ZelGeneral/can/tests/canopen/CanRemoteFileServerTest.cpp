// The remote file server: its handles, its objects in the server dictionary,
// the file work of its channels, and one file session of another module
// over the simulated bus.
#include "ZelGeneral/canopen/CanRemoteFileServerActor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/CanOpenServerDictionary.h"
#include "ZelGeneral/canopen/CanRemoteFileHandler.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientUpload.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"
#include "canopen/SdoTestSupport.h"
#include "file/FileTestSupport.h"

using zel::can_open::CanOpenServerDictionary;
using zel::can_open::CanOpenServerDictionaryItem;
using zel::remotefile::CanRemoteFileServerActor;

namespace {

// The fifth of the ten channels 0x2021 to 0x202A. The tests use it without taking its handle
// first, so the actor has to serve a channel whether or not it was handed out.
constexpr std::uint16_t kChannel = 0x2025;

// Drives the actor directly, without a bus or a server task: each helper looks up a dictionary
// entry and passes it to readValue, writeValue or getBlockText. Directions are those of the SDO
// client, so a download writes to the actor and an upload reads from it.
class CanRemoteFileServerTest : public ::testing::Test {
protected:
    // An entry of the dictionary, as the SDO server hands it to the actor.
    CanOpenServerDictionaryItem upload(std::uint16_t index, std::uint8_t subIndex)
    {
        // If the lookup fails, the test is marked as failed but goes on with this default entry.
        CanOpenServerDictionaryItem entry;
        EXPECT_TRUE(m_dictionary.findUploadEntry(CanOpenServerDictionaryItem::makeKey(index, subIndex), entry))
            << index << "/" << static_cast<int>(subIndex);
        return entry;
    }
    CanOpenServerDictionaryItem download(std::uint16_t index, std::uint8_t subIndex)
    {
        CanOpenServerDictionaryItem entry;
        EXPECT_TRUE(m_dictionary.findDownloadEntry(CanOpenServerDictionaryItem::makeKey(index, subIndex), entry))
            << index << "/" << static_cast<int>(subIndex);
        return entry;
    }

    // Takes a handle by reading 0x2020/0. The answer is two bytes long even when no handle is
    // left; the value is then 0.
    std::uint16_t take()
    {
        unsigned char bytes[4] = {};
        const std::int32_t count = m_server.readValue(upload(0x2020, 0), bytes, 4);
        EXPECT_EQ(2, count);
        return zel::bytes::load16(bytes);
    }
    // Gives a handle back through 0x2020/1. The count is 2 even for a handle that is not accepted,
    // so a refusal shows only in later calls of take().
    void giveBack(std::uint16_t handle)
    {
        unsigned char bytes[4] = {};
        zel::bytes::store16(bytes, handle);
        EXPECT_EQ(2, m_server.writeValue(download(0x2020, 1), bytes, 4));
    }

    // Downloads to the channel: a text (with its NUL) or a 32-bit value.
    void name(std::uint8_t subIndex, const std::string& text)
    {
        // The returned count is not checked, since the tests also send names that cannot work; the
        // outcome is read from a result subindex.
        m_server.writeValue(download(kChannel, subIndex), reinterpret_cast<const unsigned char*>(text.c_str()),
                            static_cast<std::int32_t>(text.size() + 1));
    }
    void value(std::uint8_t subIndex, std::uint32_t number)
    {
        unsigned char bytes[4] = {};
        zel::bytes::store32(bytes, number);
        m_server.writeValue(download(kChannel, subIndex), bytes, 4);
    }
    // An upload from the channel: its bytes as a little-endian number.
    std::uint32_t read(std::uint8_t subIndex)
    {
        unsigned char bytes[4] = {};
        const std::int32_t count = m_server.readValue(upload(kChannel, subIndex), bytes, 4);
        // Results are one-byte flags or four-byte numbers; another length fails the check.
        EXPECT_TRUE(count == 1 || count == 4) << static_cast<int>(subIndex);
        return count == 1 ? bytes[0] : zel::bytes::load32(bytes);
    }
    // The block-download stream of subindex 10, fed the text.
    void writeData(const std::string& text)
    {
        std::uint32_t size = static_cast<std::uint32_t>(text.size());
        ZelText* target = m_server.getBlockText(download(kChannel, 10), size);
        // This leaves only the helper when it fails; the calling test carries on.
        ASSERT_NE(nullptr, target);
        for (char c : text) {
            target->writeChar(c);
        }
    }
    // One block upload of subindex 8: the announced size and the bytes.
    std::string readData(std::uint32_t& size)
    {
        // The actor sets size here, before the first byte is read, so the announced size can be
        // compared with what really comes.
        ZelText* source = m_server.getBlockText(upload(kChannel, 8), size);
        EXPECT_NE(nullptr, source);
        std::string text;
        char c = 0;
        while (source != nullptr && source->readChar(c)) {
            text += c;
        }
        return text;
    }

    TestDisks m_disks;
    CanOpenServerDictionary m_dictionary;
    // Declared after the dictionary and the disks because it needs both during construction, when
    // it enters its objects in the dictionary.
    CanRemoteFileServerActor m_server{m_dictionary, 0, &m_disks};
    // Exists before SetUp runs, so checks that fail while the maps are built are counted.
    FailedChecks m_checks;

    // The actor has entered its objects by now, so the maps cover them and the lookups by key can
    // find them.
    void SetUp() override { m_dictionary.buildMaps(); }
};

} // namespace

TEST_F(CanRemoteFileServerTest, ObjectsAreRegisteredOnceEachWithTheirTransferKinds)
{
    // Building the maps in SetUp must not have reported anything.
    EXPECT_EQ(0u, m_checks.count());
    using namespace zel::can_open;
    struct Case {
        bool up;
        std::uint16_t index;
        std::uint8_t subIndex;
        std::uint32_t type;
    };
    const Case cases[] = {
        {true, 0x2020, 0, kSdoExpedited},  {false, 0x2020, 1, kSdoExpedited}, {true, 0x2021, 2, kSdoExpedited},
        {true, 0x2021, 8, kSdoBlock},      {true, 0x202A, 21, kSdoSegmented}, {false, 0x202A, 0, kSdoSegmented},
        {false, 0x2023, 1, kSdoExpedited}, {false, 0x2023, 10, kSdoBlock},    {false, 0x2023, 12, kSdoBlock},
        {false, 0x2023, 20, kSdoSegmented}, {true, 0x2023, 11, kSdoExpedited},
    };
    for (const Case& c : cases) {
        const CanOpenServerDictionaryItem entry = c.up ? upload(c.index, c.subIndex) : download(c.index, c.subIndex);
        EXPECT_EQ(c.type, entry.getTransferType()) << c.index << "/" << static_cast<int>(c.subIndex);
        // The entry carries its actor, which is how a server gets from a dictionary key to the
        // object that does the work.
        EXPECT_EQ(&m_server, entry.getActor());
    }
    EXPECT_TRUE(upload(0x2021, 8).isSizeIndicated());
    CanOpenServerDictionaryItem none;
    // 0x202B is one past the last channel. Subindex 2 of a channel exists for upload only, so the
    // download lookup must miss it.
    EXPECT_FALSE(m_dictionary.findUploadEntry(CanOpenServerDictionaryItem::makeKey(0x202B, 2), none));
    EXPECT_FALSE(m_dictionary.findDownloadEntry(CanOpenServerDictionaryItem::makeKey(0x2021, 2), none));
}

TEST_F(CanRemoteFileServerTest, HandlesAreTakenOldestFirstAndGivenBackOnce)
{
    // Ten handles come out in ascending order, and the eleventh take answers 0.
    for (std::uint16_t expected = 0x2021; expected <= 0x202A; ++expected) {
        EXPECT_EQ(expected, take());
    }
    EXPECT_EQ(0, take());

    // Of these three only the first counts: 0x2025 is already back at the second call, and 0x2030
    // is no handle of this server. The next two takes show this by giving 0x2025 and then 0.
    giveBack(0x2025);
    giveBack(0x2025);
    giveBack(0x2030);
    EXPECT_EQ(0x2025, take());
    EXPECT_EQ(0, take());

    // The other subindexes of 0x2020 take and give nothing.
    unsigned char bytes[4] = {0x21, 0x20, 0, 0};
    // Each entry is used against its direction here. The bytes spell 0x2021, a handle that is out
    // at this point, so accepting them would make the last take return it instead of 0.
    EXPECT_EQ(0, m_server.readValue(download(0x2020, 1), bytes, 4));
    EXPECT_EQ(0, m_server.writeValue(upload(0x2020, 0), bytes, 4));
    EXPECT_EQ(0, take());
}

TEST_F(CanRemoteFileServerTest, AChannelWritesAndReadsItsFileInChunksOfAtMost4096Bytes)
{
    std::string content;
    // 5000 bytes need two chunks, and because 23 does not divide 4096, a chunk read from the wrong
    // place would differ.
    for (int i = 0; i < 5000; ++i) {
        content += static_cast<char>('a' + i % 23);
    }
    name(0, "DT/S1D/ST/DATA.BIN");
    // Writing a mode to subindex 1 opens the file named before, subindex 2 tells whether that
    // worked, and a write to subindex 3 closes the file and sets subindex 2 back to 0.
    value(1, ZelText::BinaryWrite);
    EXPECT_EQ(1u, read(2));
    writeData(content);
    // Subindex 11 counts the bytes written and is read while the file is still open.
    EXPECT_EQ(5000u, read(11));
    value(3, 0);
    EXPECT_EQ(0u, read(2));
    EXPECT_EQ(content, m_disks.read(2, "DATA.BIN"));
    EXPECT_EQ(5000u, read(7));

    name(6, "DT/S1D/ST/DATA.BIN");
    value(1, ZelText::BinaryRead);
    // The request stays in force for both reads below: 10000 is cut to 4096 for the first, and the
    // second gets the remaining 5000 - 4096 = 904.
    value(9, 10000);
    std::uint32_t size = 0;
    EXPECT_EQ(content.substr(0, 4096), readData(size));
    EXPECT_EQ(4096u, size);
    EXPECT_EQ(content.substr(4096), readData(size));
    EXPECT_EQ(904u, size);
    // At the end of the file a further request still yields a text to read from, but with size 0
    // and no bytes.
    value(9, 10);
    EXPECT_EQ("", readData(size));
    EXPECT_EQ(0u, size);
    value(3, 0);
}

TEST_F(CanRemoteFileServerTest, OpensThatFailLeaveTheOpenResultZero)
{
    name(0, "DT/S1D/ST/MISSING.BIN");
    value(1, ZelText::BinaryRead);
    EXPECT_EQ(0u, read(2));
    value(1, 99);
    EXPECT_EQ(0u, read(2));
    // A text that is no file name leaves no file to work on.
    name(0, "no file at all");
    // Opening for writing would create a missing file, so the 0 can only come from the unusable
    // name.
    value(1, ZelText::BinaryWrite);
    EXPECT_EQ(0u, read(2));
}

TEST_F(CanRemoteFileServerTest, RemoveCompressExpandAndDirectoriesAnswerInTheirResults)
{
    m_disks.write(2, "LOG.TXT", "some text to pack");
    // Writing the name is itself the command: subindex 15 compresses, 4 removes and 13 expands,
    // and the outcome is read from the subindex one higher.
    name(15, "DT/S1D/ST/LOG.TXT");
    EXPECT_EQ(1u, read(16));
    EXPECT_TRUE(m_disks.exists(2, "LOG.TXT.gz") || m_disks.exists(2, "LOG.TXT.GZ"));

    // Compressing has kept the original. It is removed here so that the content found after
    // expanding can only come from the packed file.
    name(4, "DT/S1D/ST/LOG.TXT");
    EXPECT_EQ(1u, read(5));
    EXPECT_FALSE(m_disks.exists(2, "LOG.TXT"));
    name(13, "DT/S1D/ST/LOG.TXT");
    EXPECT_EQ(1u, read(14));
    EXPECT_EQ("some text to pack", m_disks.read(2, "LOG.TXT"));

    // A successful open clears the remove result.
    name(0, "DT/S1D/ST/LOG.TXT");
    value(1, ZelText::BinaryRead);
    EXPECT_EQ(1u, read(2));
    EXPECT_EQ(0u, read(5));
    value(3, 0);

    name(4, "DT/S1D/ST/NONE.TXT");
    EXPECT_EQ(0u, read(5));
    name(15, "DT/S1D/ST/NONE.TXT");
    EXPECT_EQ(0u, read(16));
    name(13, "DT/S1D/ST/NONE.TXT");
    EXPECT_EQ(0u, read(14));

    name(17, "DT/S1D/ST/A\\B");
    EXPECT_EQ(0u, read(19));
    unsigned char flag[4] = {1, 0, 0, 0};
    // With this flag at 1 the missing parent A is created too; without it A\B could not be made.
    // The path must be sent again, because writing subindex 17 is what starts the attempt.
    m_server.writeValue(download(kChannel, 18), flag, 4);
    name(17, "DT/S1D/ST/A\\B");
    EXPECT_EQ(1u, read(19));
    // The backslash in the name separates two directories and does not become part of one name.
    EXPECT_TRUE(std::filesystem::is_directory(m_disks.native(2, "A/B")));
}

TEST_F(CanRemoteFileServerTest, TheLastWriteTimeIsSetAndReadAsSecondsSince1970)
{
    m_disks.write(2, "T.TXT", "t");
    name(0, "DT/S1D/ST/T.TXT");
    ZelSystemTime time(2023, 6, 7, 8, 9, 10);
    const std::uint32_t seconds = static_cast<std::uint32_t>(time.toTime());
    unsigned char times[12] = {};
    // The 12 bytes hold three 32-bit values, and the last write time is the third, at offset 8.
    // The other two are sent as 0.
    zel::bytes::store32(times + 8, seconds);
    m_server.writeValue(download(kChannel, 20), times, 12);

    unsigned char back[16] = {};
    ASSERT_EQ(12, m_server.readValue(upload(kChannel, 21), back, 16));
    EXPECT_EQ(seconds, zel::bytes::load32(back + 8));
    // The second value was sent as 0 but must not read back as 0.
    EXPECT_NE(0u, zel::bytes::load32(back + 4));
    // With room for 11 bytes, one too few, nothing is returned rather than a cut-off record.
    EXPECT_EQ(0, m_server.readValue(upload(kChannel, 21), back, 11));
}

// Another module takes a handle, writes a file and reads it back through the
// SDO client, as the CAN file handler of remote file access does.
TEST(CanRemoteFileSessionTest, AFileGoesThereAndBackOverSdo)
{
    sdotest::SdoBus bus;
    TestDisks disks;
    sdotest::TestDataBase database;
    zel::can_open::SDOSingleModuleMutexProvider provider;
    zel::can_open::CanOpenSDOFactory factory(&provider, &database, &disks);
    factory.startServer(1);
    // The repeated start must leave the net with a working server and file server.
    factory.startServer(1);
    ASSERT_NE(nullptr, factory.getFileServer(1));
    EXPECT_EQ(nullptr, factory.getFileServer(0));
    factory.startServer(6);
    EXPECT_EQ(nullptr, factory.getFileServer(6));
    // The transfers below wait for answers, so the server task has to run before the first of
    // them.
    sdotest::resume(factory.getServerTask(1)->getTaskIndex());

    zel::can_open::ICanOpenSDOClientUpload& up = factory.getUploadClient();
    zel::can_open::ICanOpenSDOClientDownload& down = factory.getDownloadClient();
    const std::int32_t server = sdotest::kServerModule;
    unsigned char bytes[4] = {};
    std::int32_t count = 0;
    ASSERT_TRUE(up.expeditedUpload(0, server, 0x2020, 0, bytes, count));
    ASSERT_EQ(2, count);
    const std::uint16_t handle = zel::bytes::load16(bytes);
    // A fresh server hands out its lowest handle first. The handle is also the dictionary index
    // for the rest of the session.
    EXPECT_EQ(0x2021, handle);

    const char fileName[] = "DT/S1D/ST/SESSION.BIN";
    // sizeof includes the NUL, which makes 22 bytes: too many for the four of an expedited
    // transfer, so the name goes in segments.
    ASSERT_TRUE(down.segmentedDownload(0, server, handle, 0, reinterpret_cast<const unsigned char*>(fileName),
                                       sizeof fileName));
    zel::bytes::store32(bytes, ZelText::BinaryWrite);
    ASSERT_TRUE(down.expeditedDownload(0, server, handle, 1, bytes, 4));
    const std::string content = "remote file content, more than one segment long";
    zel::can_open::ZelTextBufferGetCharAdapter source(content.data(), static_cast<std::int32_t>(content.size()));
    const std::uint32_t size = static_cast<std::uint32_t>(content.size());
    ASSERT_TRUE(down.blockDownload(0, server, handle, 10, source, &size));
    ASSERT_TRUE(up.expeditedUpload(0, server, handle, 11, bytes, count));
    EXPECT_EQ(size, zel::bytes::load32(bytes));
    // The buffer still holds the byte count just read. The file closes all the same, as it does
    // with 0 in the channel test, so the value does not matter.
    ASSERT_TRUE(down.expeditedDownload(0, server, handle, 3, bytes, 4));
    EXPECT_EQ(content, disks.read(2, "SESSION.BIN"));

    zel::bytes::store32(bytes, ZelText::BinaryRead);
    ASSERT_TRUE(down.expeditedDownload(0, server, handle, 1, bytes, 4));
    ASSERT_TRUE(up.expeditedUpload(0, server, handle, 2, bytes, count));
    EXPECT_EQ(1, count);
    EXPECT_EQ(1, bytes[0]);
    // 4096 is only an upper limit: the file has 47 bytes, and received tells how many really came.
    zel::bytes::store32(bytes, 4096);
    ASSERT_TRUE(down.expeditedDownload(0, server, handle, 9, bytes, 4));
    char target[4096] = {};
    zel::can_open::ZelTextBufferPutCharAdapter put(target, sizeof target);
    std::uint32_t received = 0;
    ASSERT_TRUE(up.blockUpload(0, server, handle, 8, put, received));
    EXPECT_EQ(content, std::string(target, received));

    zel::bytes::store16(bytes, handle);
    ASSERT_TRUE(down.expeditedDownload(0, server, 0x2020, 1, bytes, 2));
    ASSERT_TRUE(up.expeditedUpload(0, server, 0x2020, 0, bytes, count));
    // The returned handle 0x2021 went to the end of the queue, so the next one out is 0x2022. A
    // handle just released is therefore not reused at once.
    EXPECT_EQ(0x2022, zel::bytes::load16(bytes));
}
