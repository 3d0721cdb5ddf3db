// The frames of the SDO server task, with a raw peer on the bus playing
// the client.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "SdoFramesFixture.h"
#include "ZelBasic/Crc16.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/CanOpenServerDictionary.h"
#include "support/PrintCapture.h"

using namespace zel::can_open;
using Bytes = std::vector<std::uint8_t>;
using sdotest::kAnswerId;
using sdotest::kRequestId;

namespace {

// Keys of the database items behind the dictionary entries. The two value entries pass -1 as their
// last argument, while the file and broadcast entries pass kControl there.
enum ServerItem : std::int32_t { kFramesText = -401, kFileName = -402, kControl = -403, kFramesWord = -404 };

// An observer that, while held, keeps the server task in its telling of a
// done transfer until it is released.
class HeldTransfers : public CanOpenServerObserver {
public:
    // Runs on the server task. The wait gives up m_lock, so release() can get in from the test
    // thread. When nothing is held the predicate is true at once and the task goes straight on.
    // m_entered is set in either case and stays set, so it tells of at least one done transfer,
    // not of the latest.
    void transferDone(const CanOpenServerDictionaryItem&) override
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_holding; });
    }
    void transferFailed(const CanOpenServerDictionaryItem&) override {}

    void hold()
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_holding = true;
    }
    void release()
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_holding = false;
        m_changed.notify_all();
    }
    // True once the server task has told a transfer done.
    bool waitUntilEntered()
    {
        // The time limit turns a transfer that is never told into a failed assertion instead of a
        // test that hangs.
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_entered; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_holding = false;
    bool m_entered = false;
};

class SdoServerFramesTest : public sdotest::SdoFramesFixture {
protected:
    // The database items and dictionary entries are set up before the task is resumed, so the
    // first request already finds them. The four entries share index 0x2000 and differ in the
    // subindex: 1 is the segmented text, 2 the expedited word, 0 the block file and 5 the
    // broadcast file.
    SdoServerFramesTest()
    {
        m_database.addText(kFramesText, "");
        // The tests look for this file on disk 2 as LOAD/FILE.BIN.
        m_database.addText(kFileName, "DT/S1D/ST/LOAD\\FILE.BIN");
        m_database.addNumber(kControl, DB_KIND_LONG, 0);
        m_database.addNumber(kFramesWord, DB_KIND_WORD, 0);
        add(CanOpenServerDictionaryItem(kSdoSegmented, 0, 0x2000, 1, ZelString(""), kFramesText, -1));
        add(CanOpenServerDictionaryItem(kSdoExpedited, 0, 0x2000, 2, ZelString(""), kFramesWord, -1));
        CanOpenServerDictionaryItem file(kSdoBlock, 0, 0x2000, 0, ZelString(""), kFileName, kControl);
        // Must come before add(), which takes the entry by value: a later change to this local
        // object would not reach the dictionary.
        file.setUseCrc(true);
        add(file);
        add(CanOpenServerDictionaryItem(kSdoBroadcast, 0, 0x2000, 5, ZelString(""), kFileName, kControl));
        m_server = std::make_unique<CanOpenSDOServerTask>(1, sdotest::kOwnModule, m_dictionary, &m_database,
                                                          &m_disks);
        sdotest::resume(m_server->getTaskIndex());
    }
    // A test that stops at a failed ASSERT may leave the observer holding. Releasing it here lets
    // the server task out of transferDone before the members are destroyed.
    ~SdoServerFramesTest() override { m_held.release(); }

    // Both observers are attached before the entry is handed over, and the same entry serves
    // downloads and uploads.
    void add(CanOpenServerDictionaryItem entry)
    {
        entry.addObserver(&m_outcomes);
        entry.addObserver(&m_held);
        m_dictionary.addDownloadEntry(entry);
        m_dictionary.addUploadEntry(entry);
    }
    void send(const Bytes& bytes) { m_bus.peer.send(kRequestId, bytes); }
    // Broadcast data travels under an identifier built from the client's node number, not under
    // the request identifier that send() uses.
    void sendData(const Bytes& bytes) { m_bus.peer.send(0x580 + sdotest::kBroadcastClientNode, bytes); }
    Bytes answer() { return nextFrame(kAnswerId); }
    // True when no answer comes within waitMs. An answer that does come is taken off the bus, so a
    // later answer() will not see it.
    bool silent(std::uint32_t waitMs = 200)
    {
        DDCanFrame frame{};
        return !m_bus.nextWithId(kAnswerId, frame, waitMs);
    }

    // Members are destroyed in reverse order, so m_server goes first, while the dictionary and the
    // observers still exist. Keep it last.
    sdotest::TransferOutcomes m_outcomes;
    HeldTransfers m_held;
    CanOpenServerDictionary m_dictionary;
    std::unique_ptr<CanOpenSDOServerTask> m_server;
};

} // namespace

TEST_F(SdoServerFramesTest, AnInitiateWithoutBothExpeditedBitsIsSegmented)
{
    // 0x22 has the expedited bit (0x02) but not the size bit (0x01), so the server waits for
    // segments. In the segment's 0x09 the lowest bit marks the last one and bits 1 to 3 hold 4
    // unused bytes: 7 - 4 = 3, which are 'h', 'i' and the terminating zero.
    send({0x22, 0x00, 0x20, 0x01, 3, 0, 0, 0});
    EXPECT_EQ((Bytes{0x60, 0x00, 0x20, 0x01}), answer());
    send(segment(0x09, std::string("hi\0", 3)));
    EXPECT_EQ((Bytes{0x20, 0x00, 0x20, 0x01}), answer());
    EXPECT_TRUE(proctest::waitFor([&] { return m_database.text(kFramesText) == "hi"; }));

    // An expedited 0x23 into a word item keeps the low 16 bits.
    send({0x23, 0x00, 0x20, 0x02, 0x78, 0x56, 0x34, 0x12});
    EXPECT_EQ((Bytes{0x60, 0x00, 0x20, 0x02}), answer());
    // The data bytes are little-endian: 78 56 34 12 is 0x12345678, of which 0x5678 is stored.
    EXPECT_TRUE(proctest::waitFor([&] { return m_database.number(kFramesWord) == 0x5678; }));
    EXPECT_TRUE(proctest::waitFor([&] { return m_outcomes.done.load() == 2; }));
}

TEST_F(SdoServerFramesTest, UnknownObjectsAndStrayFramesGetNoAnswer)
{
    // An upload request for subindex 9, which has no dictionary entry.
    send({0x40, 0x00, 0x20, 0x09, 0, 0, 0, 0});
    EXPECT_TRUE(silent());
    send({0x00, 1, 2, 3, 4, 5, 6, 7});
    send({0x60, 0, 0, 0, 0, 0, 0, 0});
    send({0xA2, 0x00, 0x20, 0x00, 0, 0, 0, 0});
    send({0x80, 0x00, 0x20, 0x01, 0, 0, 0, 0});
    EXPECT_TRUE(silent());
    // The number in brackets is the top three bits of the command byte: 0x00 gives 0, 0x60 gives 3
    // and 0xA2 gives 5. The abort 0x80 would give 4, and no check is expected for it.
    EXPECT_TRUE(m_checks.contains("CanOpenSDOServerTask(0)@138"));
    EXPECT_TRUE(m_checks.contains("CanOpenSDOServerTask(3)@138"));
    EXPECT_TRUE(m_checks.contains("CanOpenSDOServerTask(5)@138"));

    // A segmented value above 256 bytes is refused.
    send({0x21, 0x00, 0x20, 0x01, 0x2C, 0x01, 0, 0});
    // The size bytes 2C 01 are 0x012C = 300. The refusal repeats index and subindex and then
    // carries the abort code 0x05040005, low byte first.
    EXPECT_EQ((Bytes{0x80, 0x00, 0x20, 0x01, 0x05, 0x00, 0x04, 0x05}), answer());
    EXPECT_TRUE(m_checks.hasFile("CanOpenSDOServerDownLoad(300)"));
    // So is one whose segments bring more: the 37th of seven bytes each.
    send({0x21, 0x00, 0x20, 0x01, 8, 0, 0, 0});
    EXPECT_EQ((Bytes{0x60, 0x00, 0x20, 0x01}), answer());
    // The running total decides here, not the 8 bytes announced: 36 segments make 252 bytes and
    // are acknowledged, and the next one makes 259, above 256. The toggle bit has to alternate
    // from 0x00. After 36 segments it is back at 0x00, which the refused segment therefore uses.
    for (int n = 0; n < 36; ++n) {
        const std::uint8_t toggle = n % 2 == 0 ? 0x00 : 0x10;
        send(segment(toggle, "abcdefg"));
        EXPECT_EQ((Bytes{static_cast<std::uint8_t>(0x20 | toggle), 0x00, 0x20, 0x01}), answer());
    }
    send(segment(0x00, "abcdefg"));
    EXPECT_EQ((Bytes{0x80, 0x00, 0x20, 0x01, 0x05, 0x00, 0x04, 0x05}), answer());
    EXPECT_TRUE(m_checks.hasFile("CanOpenSDOServerDownLoad(259)"));
    // Neither refusal is told to the observers as a failed transfer.
    EXPECT_EQ(0, m_outcomes.failed.load());
}

TEST_F(SdoServerFramesTest, ABlockDownloadWithAWrongCrcIsAbortedAndItsFileRemoved)
{
    PrintCapture print;
    // Bit 0x04 of 0xC4 offers a CRC, and the same bit in 0xA4 accepts it. The 8 is the number of
    // segments per block. The file exists from this answer on, before any data has come.
    send({0xC4, 0x00, 0x20, 0x00, 0, 0, 0, 0});
    EXPECT_EQ((Bytes{0xA4, 0x00, 0x20, 0x00, 8, 0, 0, 0}), answer());
    EXPECT_TRUE(m_disks.exists(2, "LOAD/FILE.BIN"));
    // 0x81 is sequence number 1 with the last-segment bit 0x80. The acknowledgement repeats the 1
    // and names the next block size.
    send(segment(0x81, "abc"));
    EXPECT_EQ((Bytes{0xA2, 1, 8, 0, 0, 0, 0, 0}), answer());
    // Three of the seven bytes were used, so 4 are unused and the command byte becomes 0xC1 | (4
    // << 2) = 0xD1. The zero CRC does not match "abc", which gives the abort code 0x05040004.
    send(blockEnd(4, 0));
    EXPECT_EQ((Bytes{0x80, 0x00, 0x20, 0x00, 0x04, 0x00, 0x04, 0x05}), answer());
    EXPECT_TRUE(proctest::waitFor([&] { return m_outcomes.failed.load() == 1; }));
    EXPECT_FALSE(m_disks.exists(2, "LOAD/FILE.BIN"));
    const std::uint16_t crc = Crc16::crc16("abc", 3);
    EXPECT_TRUE(print.contains("CRC error: m_downloadedCrc16 = 0 m_crc16.getCrc() = " + std::to_string(crc)));

    // The same with the right CRC.
    send({0xC4, 0x00, 0x20, 0x00, 0, 0, 0, 0});
    // The answer is read to keep in step with the server; left unread, it would be taken for the
    // answer to the end frame.
    answer();
    send(segment(0x81, "abc"));
    answer();
    send(blockEnd(4, crc));
    EXPECT_EQ((Bytes{0xA1, 0, 0, 0, 0, 0, 0, 0}), answer());
    EXPECT_TRUE(proctest::waitFor([&] { return m_outcomes.done.load() == 1; }));
    EXPECT_EQ("abc", m_disks.read(2, "LOAD/FILE.BIN"));
}

TEST_F(SdoServerFramesTest, ABlockDownloadIsToldDoneBeforeItsEndIsAnswered)
{
    // Has to be set before the first frame, or the server could pass through transferDone before
    // the test holds it.
    m_held.hold();
    send({0xC4, 0x00, 0x20, 0x00, 0, 0, 0, 0});
    answer();
    send(segment(0x81, "abc"));
    answer();
    send(blockEnd(4, Crc16::crc16("abc", 3)));
    // The silence below proves something only while the server is inside transferDone, so the test
    // stops here if it never got there.
    ASSERT_TRUE(m_held.waitUntilEntered());
    EXPECT_TRUE(silent()) << "the end was answered before the observers had the download";
    m_held.release();
    EXPECT_EQ((Bytes{0xA1, 0, 0, 0, 0, 0, 0, 0}), answer());
}

TEST_F(SdoServerFramesTest, ABroadcastLoadIsAcknowledgedEveryIntervalAndConfirmed)
{
    PrintCapture print;
    // Byte 4 names the node whose identifier carries the data, and byte 5 is the acknowledge
    // interval: with 2, an answer follows the second data frame.
    send({0xE0, 0x00, 0x20, 0x05, sdotest::kBroadcastClientNode, 2, 0, 0});
    EXPECT_EQ((Bytes{0xE0, 0x00, 0x20, 0x05, 0, 0, 0, 0}), answer());
    EXPECT_TRUE(print.contains("CliModule = 30 Prio = 48"));
    sendData(segment(0x01, "0123456"));
    sendData(segment(0x02, "789abcd"));
    EXPECT_EQ((Bytes{0xA2, 2, 8, 0, 0, 0, 0, 0}), answer());
    sendData(segment(0x83, "ef"));
    // The end frame gives 5 unused bytes in the last segment and 3 segments in all: 7 + 7 + 2 = 16
    // characters. The 1 in the answer means the load succeeded; a failed load is answered with 0.
    send({0xE1 | (5 << 2), 0, 0, 0, 3, 0, 0, 0});
    EXPECT_EQ((Bytes{0xE1, 1, 0, 0, 0, 0, 0, 0}), answer());
    send({0xE3, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ((Bytes{0xE3, 0, 0, 0, 0, 0, 0, 0}), answer());
    EXPECT_TRUE(proctest::waitFor([&] { return m_outcomes.done.load() == 1; }));
    EXPECT_EQ("0123456789abcdef", m_disks.read(2, "LOAD/FILE.BIN"));
}

TEST_F(SdoServerFramesTest, ABroadcastFrameOutOfOrderFailsTheLoadAtItsEnd)
{
    // An interval of 16 is more than the four frames sent, so no acknowledgement comes between
    // them and the next answer belongs to the end frame.
    send({0xE0, 0x00, 0x20, 0x05, sdotest::kBroadcastClientNode, 16, 0, 0});
    answer();
    sendData(segment(0x01, "0123456"));
    sendData(segment(0x02, "0123456"));
    // Sequence number 4 comes where 3 is due. Four frames are sent and the end frame names four,
    // so counting them would not reveal the wrong order.
    sendData(segment(0x04, "0123456"));
    sendData(segment(0x83, "0123456"));
    send({0xE1, 0, 0, 0, 4, 0, 0, 0});
    EXPECT_EQ((Bytes{0xE1, 0, 0, 0, 0, 0, 0, 0}), answer());
    EXPECT_TRUE(proctest::waitFor([&] { return m_outcomes.failed.load() == 1; }));
    EXPECT_TRUE(m_checks.contains("CanOpenSDOServerDownLoad(4)@777"));
    EXPECT_TRUE(m_checks.contains("CanOpenSDOServerDownLoad@581"));
    EXPECT_FALSE(m_disks.exists(2, "LOAD/FILE.BIN"));
}
