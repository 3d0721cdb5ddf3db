// The frames of the SDO client engines, with a raw peer on the bus playing
// the server module.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "SdoFramesFixture.h"
#include "ZelBasic/Crc16.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/canopen/CanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/CanOpenSDOClientUpload.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"

using namespace zel::can_open;
using Bytes = std::vector<std::uint8_t>;
using sdotest::kAnswerId;
using sdotest::kRequestId;
using sdotest::kServerModule;

namespace {

class SdoClientFramesTest : public sdotest::SdoFramesFixture {
protected:
    SdoClientFramesTest() : m_download(m_provider, &m_database, &m_disks), m_upload(m_provider, &m_database, &m_disks)
    {
    }

    // Runs the transfer on a thread of its own while the test plays the
    // server.
    static std::future<bool> start(std::function<bool()> transfer)
    {
        return std::async(std::launch::async, std::move(transfer));
    }
    // The client's next request.
    Bytes request() { return nextFrame(kRequestId); }
    void answer(const Bytes& bytes) { m_bus.peer.send(kAnswerId, bytes); }

    // A block upload of object 0x2010 sub-index 1 with its CRC into room
    // bytes, on a thread of its own.
    struct CrcBlockUpload {
        CrcBlockUpload(CanOpenSDOClientUpload& engine, std::int32_t room)
            : target(static_cast<std::size_t>(room)), put(target.data(), room)
        {
            done = start([this, &engine] {
                return engine.blockUpload(0, kServerModule, 0x2010, 1, put, nullptr, size, true, crc);
            });
        }

        std::vector<char> target;
        ZelTextBufferPutCharAdapter put;
        std::uint32_t size = 0;
        Crc16 crc;
        // Last, so that it waits for the transfer while the rest still lives.
        std::future<bool> done;
    };

    SDOSingleModuleMutexProvider m_provider;
    CanOpenSDOClientDownload m_download;
    CanOpenSDOClientUpload m_upload;
};

} // namespace

TEST_F(SdoClientFramesTest, ExpeditedFramesCarryTheirLength)
{
    const unsigned char one[1] = {1};
    std::future<bool> done = start([&] { return m_download.expeditedDownload(0, kServerModule, 0x2345, 6, one, 1); });
    EXPECT_EQ((Bytes{0x2F, 0x45, 0x23, 0x06, 0x01}), request());
    answer({0x60, 0x45, 0x23, 0x07});
    EXPECT_FALSE(done.get());

    struct Case {
        Bytes answer;
        Bytes value;
    };
    const Case cases[] = {{{0x4F, 0x45, 0x23, 0x06, 0xAA}, {0xAA}},
                          {{0x43, 0x45, 0x23, 0x06, 1, 2, 3, 4}, {1, 2, 3, 4}},
                          {{0x4B, 0x45, 0x23, 0x06, 9, 8}, {9, 8}}};
    for (const Case& c : cases) {
        unsigned char buffer[4] = {};
        std::int32_t count = 0;
        done = start([&] { return m_upload.expeditedUpload(0, kServerModule, 0x2345, 6, buffer, count); });
        EXPECT_EQ((Bytes{0x40, 0x45, 0x23, 0x06}), request());
        answer(c.answer);
        ASSERT_TRUE(done.get());
        EXPECT_EQ(c.value, Bytes(buffer, buffer + count));
    }
}

TEST_F(SdoClientFramesTest, SegmentedDownloadTogglesAndMarksTheLastSegment)
{
    const unsigned char data[10] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    std::future<bool> done = start([&] { return m_download.segmentedDownload(0, kServerModule, 0x2000, 1, data, 10); });
    EXPECT_EQ((Bytes{0x21, 0x00, 0x20, 0x01, 10, 0, 0, 0}), request());
    answer({0x60, 0x00, 0x20, 0x01});
    EXPECT_EQ((Bytes{0x00, '0', '1', '2', '3', '4', '5', '6'}), request());
    answer({0x20, 0x00, 0x20, 0x01});
    // Bytes behind the data keep what the segment before left.
    EXPECT_EQ((Bytes{0x19, '7', '8', '9', '3', '4', '5', '6'}), request());
    answer({0x30, 0x00, 0x20, 0x01});
    EXPECT_TRUE(done.get());

    // The wrong toggle in an answer ends the transfer.
    done = start([&] { return m_download.segmentedDownload(0, kServerModule, 0x2000, 1, data, 10); });
    request();
    answer({0x60, 0x00, 0x20, 0x01});
    request();
    answer({0x30, 0x00, 0x20, 0x01});
    EXPECT_FALSE(done.get());
}

TEST_F(SdoClientFramesTest, ASegmentedUploadBeyondItsRoomIsAbortedForWantOfMemory)
{
    const Bytes abort{0x80, 0x00, 0x20, 0x01, 0x05, 0x00, 0x04, 0x05};
    unsigned char buffer[8] = {};
    std::int32_t size = 0;
    // The size announced does not fit.
    std::future<bool> done =
        start([&] { return m_upload.segmentedUpload(0, kServerModule, 0x2000, 1, buffer, 8, size); });
    EXPECT_EQ((Bytes{0x40, 0x00, 0x20, 0x01}), request());
    answer({0x41, 0x00, 0x20, 0x01, 9, 0, 0, 0});
    EXPECT_EQ(abort, request());
    EXPECT_FALSE(done.get());
    EXPECT_TRUE(m_checks.hasFile("CanOpenSDOClientUpload(9)"));

    // The segments bring more than the size announced.
    done = start([&] { return m_upload.segmentedUpload(0, kServerModule, 0x2000, 1, buffer, 8, size); });
    request();
    answer({0x41, 0x00, 0x20, 0x01, 8, 0, 0, 0});
    EXPECT_EQ((Bytes{0x60}), request());
    answer(segment(0x00, "abcdefg"));
    EXPECT_EQ((Bytes{0x70}), request());
    answer(segment(0x11, "hijklmn"));
    EXPECT_EQ(abort, request());
    EXPECT_FALSE(done.get());
    EXPECT_EQ(0, size);
    EXPECT_TRUE(m_checks.hasFile("CanOpenSDOClientUpload(14)"));
}

TEST_F(SdoClientFramesTest, ABlockOfFourteenBytesIsTwoFullSegments)
{
    const std::string data = "0123456789ABCD";
    ZelTextBufferGetCharAdapter source(data.data(), 14);
    Crc16 crc;
    std::future<bool> done = start(
        [&] { return m_download.blockDownload(0, kServerModule, 0x2203, 0, source, nullptr, nullptr, true, crc); });
    EXPECT_EQ((Bytes{0xC4, 0x03, 0x22, 0x00, 0, 0, 0, 0}), request());
    answer({0xA4, 0x03, 0x22, 0x00, 127, 0, 0, 0});
    EXPECT_EQ(segment(0x01, "0123456"), request());
    EXPECT_EQ(segment(0x82, "789ABCD"), request());
    answer({0xA2, 2, 127, 0, 0, 0, 0, 0});
    EXPECT_EQ(blockEnd(0, Crc16::crc16(data.data(), 14)), request());
    answer({0xA1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(done.get());
}

TEST_F(SdoClientFramesTest, APartialAcknowledgeResendsTheRestAndTheCrcCountsEachByteOnce)
{
    const std::string data = "abcdefghijklmnopqrs";  // 19 bytes: 7, 7, 5
    ZelTextBufferGetCharAdapter source(data.data(), 19);
    Crc16 crc;
    const std::uint32_t size = 19;
    std::future<bool> done = start(
        [&] { return m_download.blockDownload(0, kServerModule, 0x2203, 0, source, nullptr, &size, true, crc); });
    EXPECT_EQ((Bytes{0xC6, 0x03, 0x22, 0x00, 19, 0, 0, 0}), request());
    answer({0xA4, 0x03, 0x22, 0x00, 3, 0, 0, 0});
    request();
    request();
    request();
    answer({0xA2, 1, 3, 0, 0, 0, 0, 0});
    EXPECT_EQ(segment(0x02, "hijklmn"), request());
    EXPECT_EQ(segment(0x83, "opqrs"), request());
    answer({0xA2, 3, 3, 0, 0, 0, 0, 0});
    EXPECT_EQ(blockEnd(2, Crc16::crc16(data.data(), 19)), request());
    answer({0xA1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(done.get());
    EXPECT_TRUE(m_checks.contains("CanOpenSDOClientDownload@749"));
}

TEST_F(SdoClientFramesTest, TheEndOfABlockDownloadReportsWhatWentWrong)
{
    struct Case {
        Bytes answer;
        bool reported;
    };
    const Case cases[] = {{{0x80, 0x03, 0x22, 0x00, 0x04, 0x00, 0x04, 0x05}, false},
                          {{0x80, 0x03, 0x22, 0x00, 0x00, 0x00, 0x00, 0x08}, true},
                          {{0xA2, 0, 0, 0, 0, 0, 0, 0}, true}};
    for (const Case& c : cases) {
        FailedChecks checks;
        ZelTextBufferGetCharAdapter source("x", 1);
        std::future<bool> done =
            start([&] { return m_download.blockDownload(0, kServerModule, 0x2203, 0, source, nullptr); });
        request();
        answer({0xA0, 0x03, 0x22, 0x00, 8, 0, 0, 0});
        EXPECT_EQ(segment(0x81, "x"), request());
        answer({0xA2, 1, 8, 0, 0, 0, 0, 0});
        EXPECT_EQ(blockEnd(6, 0), request());
        answer(c.answer);
        EXPECT_FALSE(done.get());
        EXPECT_EQ(c.reported, checks.contains("CanOpenSDOClientDownload@734"));
        EXPECT_EQ(c.reported && c.answer[0] == 0x80, checks.contains("CanOpenSDOClientDownload(134217728)@730"));
    }
}

TEST_F(SdoClientFramesTest, BlockUploadAcknowledgesOnceUntilTheOrderIsRestored)
{
    CrcBlockUpload upload(m_upload, 64);
    EXPECT_EQ((Bytes{0xA4, 0x10, 0x20, 0x01, 8, 0, 0, 0}), request());
    answer({0xC6, 0x10, 0x20, 0x01, 10, 0, 0, 0});
    EXPECT_EQ((Bytes{0xA3, 0, 0, 0, 0, 0, 0, 0}), request());
    answer(segment(0x01, "0123456"));
    answer(segment(0x03, "xxxxxxx"));
    answer(segment(0x04, "xxxxxxx"));
    EXPECT_EQ((Bytes{0xA2, 1, 8, 0, 0, 0, 0, 0}), request());
    DDCanFrame frame{};
    EXPECT_FALSE(m_bus.nextWithId(kRequestId, frame, 100));
    answer(segment(0x82, "789"));
    EXPECT_EQ((Bytes{0xA2, 2, 8, 0, 0, 0, 0, 0}), request());
    answer(blockEnd(4, Crc16::crc16("0123456789", 10)));
    EXPECT_EQ((Bytes{0xA1, 0, 0, 0, 0, 0, 0, 0}), request());
    ASSERT_TRUE(upload.done.get());
    EXPECT_EQ(10u, upload.size);
    EXPECT_EQ("0123456789", std::string(upload.target.data(), 10));
}

TEST_F(SdoClientFramesTest, ABlockUploadWithAWrongCrcIsAborted)
{
    CrcBlockUpload upload(m_upload, 8);
    request();
    answer({0xC4, 0x10, 0x20, 0x01, 0, 0, 0, 0});
    request();
    answer(segment(0x81, "ab"));
    request();
    answer(blockEnd(5, 0x3412));
    EXPECT_EQ((Bytes{0x80, 0x10, 0x20, 0x01, 0x04, 0x00, 0x04, 0x05}), request());
    EXPECT_FALSE(upload.done.get());
}

TEST_F(SdoClientFramesTest, ASilentServerEndsABlockUploadAfterFourTimeOuts)
{
    char target[8] = {};
    ZelTextBufferPutCharAdapter put(target, 8);
    std::uint32_t size = 0;
    std::future<bool> done = start([&] { return m_upload.blockUpload(0, kServerModule, 0x2010, 1, put, size); });
    request();
    answer({0xC0, 0x10, 0x20, 0x01, 0, 0, 0, 0});
    request();
    // One acknowledge with number 0, then silence until the fourth time-out.
    EXPECT_EQ((Bytes{0xA2, 0, 8, 0, 0, 0, 0, 0}), request());
    EXPECT_FALSE(done.get());
    DDCanFrame frame{};
    EXPECT_FALSE(m_bus.nextWithId(kRequestId, frame, 100));
}
