/*
 * Checks that voTakeReport hands a received frame to one of three report parts, chosen by byte 0,
 * and drops the rest. Recording parts stand in for the real ones, so a case passes only if the
 * right part was called once and the other two were left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "IoFsm/VoIoModuleParts.h"
#include "ZelGeneral/can/CanMail.h"

namespace {

// A report part that records the length of each frame it unpacks.
class RecordingPart : public PDOBase {
public:
    // Reports the full length as consumed, and fails the test if it is ever asked to pack instead
    // of unpack.
    long serialize(unsigned char*, long length, bool toBuffer) override
    {
        EXPECT_FALSE(toBuffer);
        lengths.push_back(length);
        return length;
    }
    std::vector<long> lengths;
};

TEST(VoTakeReportTest, ByteZeroPicksThePartAndOtherCodesAndEmptyFramesAreDropped)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> frame;
        std::vector<long> status;
        std::vector<long> moduleStatus;
        std::vector<long> moduleInfo;
    };
    // The length handed on includes the code byte: the six bytes starting with 0 arrive as 6, not
    // 5.
    const Case cases[] = {
        {"status", {0, 1, 2, 3, 4, 5}, {6}, {}, {}},
        {"module status", {1, 1, 2, 3, 4, 5, 6}, {}, {7}, {}},
        {"module information", {2, 9}, {}, {}, {2}},
        {"another code", {3, 1, 2, 3, 4, 5, 6}, {}, {}, {}},
        {"an empty frame", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        RecordingPart status;
        RecordingPart moduleStatus;
        RecordingPart moduleInfo;
        CanMail mail;
        // For the empty frame nothing is copied, so only the zero length tells that there is no
        // code byte to read.
        mail.length = static_cast<std::uint16_t>(c.frame.size());
        std::copy(c.frame.begin(), c.frame.end(), mail.data);
        voTakeReport(mail, status, moduleStatus, moduleInfo);
        EXPECT_EQ(c.status, status.lengths) << c.name;
        EXPECT_EQ(c.moduleStatus, moduleStatus.lengths) << c.name;
        EXPECT_EQ(c.moduleInfo, moduleInfo.lengths) << c.name;
    }
}

} // namespace
