// The allocation protocol's mails: byte-exact payloads, round trips, texts
// and received payloads that are cut short or carry absurd counts.
#include "Alloc/AllocationMails.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Alloc/RigCommonAllocationMail.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

// Gives the bytes up to where the cursor stands after writing, so an extra or missing byte fails
// the comparison as well as a wrong one. It also checks that the mail carries the message's own
// id.
std::vector<unsigned> payload(const Message& message)
{
    ZelMail mail;
    message.toMail(mail);
    EXPECT_EQ(message.getMessageId(), mail.getMsgId());
    std::vector<unsigned> bytes;
    for (std::int32_t i = 0; i < mail.getCursor(); ++i) {
        bytes.push_back(mail.payload()[i]);
    }
    return bytes;
}

// Writes and reads the same mail object, so fromMail has to begin again at the first payload byte.
// The copy starts out with defaults, so a field missing from write or read shows up only when the
// test sets it to another value.
template <class M>
M roundTrip(const M& message)
{
    ZelMail mail;
    message.toMail(mail);
    M copy;
    copy.fromMail(mail);
    return copy;
}

std::string text(const Message& message)
{
    ZelString out;
    message.toText(out);
    return out.c_str();
}

// A received mail of these payload bytes, with its declared size.
ZelMail received(const std::vector<unsigned>& bytes)
{
    ZelMail mail;
    for (unsigned byte : bytes) {
        mail.putByte(static_cast<std::uint8_t>(byte));
    }
    mail.setReceiver(1, 0, 0);
    return mail;
}

} // namespace

TEST(AllocationMailsTest, DefaultPayloadsByteByByte)
{
    using Bytes = std::vector<unsigned>;
    // A 2-byte type and a 4-byte float, both 0.
    EXPECT_EQ((Bytes{0, 0, 0, 0, 0, 0}), payload(DrillOrder()));
    EXPECT_EQ((Bytes{1}), payload(AbortOrder()));
    // status, spare 0, event -100000 (0xFFFE7960).
    EXPECT_EQ((Bytes{1, 0, 0, 0x60, 0x79, 0xFE, 0xFF}), payload(AbortReport()));
    // code -16001 (0xC17F), first value -100000.
    EXPECT_EQ((Bytes{0x7F, 0xC1, 0x60, 0x79, 0xFE, 0xFF}), payload(PumpOrder()));
    // The first 6 bytes equal those of PumpOrder; the second value's default of -1 adds four bytes
    // of 0xFF.
    EXPECT_EQ((Bytes{0x7F, 0xC1, 0x60, 0x79, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), payload(PumpReport()));
    // type -16000 (0xC180), step 0, event -100000, no links, no cylinders.
    EXPECT_EQ((Bytes{0x80, 0xC1, 0, 0, 0, 0, 0x60, 0x79, 0xFE, 0xFF, 0, 0, 0, 0}), payload(MoveReport()));
    // allocated false, -16000 twice as longs.
    EXPECT_EQ((Bytes{0, 0x80, 0xC1, 0xFF, 0xFF, 0x80, 0xC1, 0xFF, 0xFF}), payload(RigCommonAllocationMail()));
}

TEST(AllocationMailsTest, RoundTripsAndTexts)
{
    DrillOrder drill;
    drill.setType(5);
    drill.setValue(0.1);
    const DrillOrder drillCopy = roundTrip(drill);
    EXPECT_EQ(5, drillCopy.getType());
    // 0.1 is rounded to a float on the way, so the expected value is 0.1f widened again; a
    // comparison with the double 0.1 would fail.
    EXPECT_EQ(static_cast<double>(0.1f), drillCopy.getValue());
    EXPECT_EQ("\t DrillOrder type = 5", text(drill));

    AbortOrder abort;
    abort.setStatus(7);
    // A status of 7 shows that the payload carries the number unchanged, although the text reduces
    // it to 1.
    EXPECT_EQ((std::vector<unsigned>{7}), payload(abort));
    EXPECT_EQ(7, roundTrip(abort).getStatus());
    EXPECT_EQ("\t AbortOrder Status = 1", text(abort));
    abort.setStatus(0);
    EXPECT_EQ("\t AbortOrder Status = 0", text(abort));

    AbortReport report;
    // A default report has status 1, so the 0 set here proves that the status really travels.
    report.setAbort();
    report.setEventId(-199994);
    report.setSpare(12);
    const AbortReport reportCopy = roundTrip(report);
    EXPECT_EQ(0, reportCopy.getStatus());
    EXPECT_EQ(-199994, reportCopy.getEventId());
    EXPECT_EQ(12, reportCopy.getSpare());
    EXPECT_EQ("\t AbortReport Status = Abort, EvId = -199994", text(report));
    report.setRecover();
    EXPECT_EQ("\t AbortReport Status = Recover, EvId = -199994", text(report));

    PumpReport pump;
    pump.setCode(3);
    pump.setFirstValue(40);
    pump.setSecondValue(-7);
    const PumpReport pumpCopy = roundTrip(pump);
    EXPECT_EQ(3, pumpCopy.getCode());
    EXPECT_EQ(40, pumpCopy.getFirstValue());
    EXPECT_EQ(-7, pumpCopy.getSecondValue());
    // This is a fallback text that names only the message id; the values set above do not appear
    // in it.
    EXPECT_EQ("\t MessageId = -32731 Not implemented", text(pump));
    PumpOrder order;
    order.setCode(2);
    order.setFirstValue(99);
    EXPECT_EQ(2, roundTrip(order).getCode());
    EXPECT_EQ(99, roundTrip(order).getFirstValue());
}

TEST(AllocationMailsTest, MoveReportListsItsFailedLinks)
{
    MoveReport move;
    EXPECT_EQ("\t MoveReport Type -16000, StepNo 0, EvId -100000, FailuredLinks (None)", text(move));
    // Links 1 and 3 of four have failed. The text lists their indexes, counted from 0, each with a
    // space in front, which gives "( 1 3)".
    ZelVector<bool> links(4, false);
    links[1] = true;
    links[3] = true;
    ZelVector<CylinderStatus> cylinders(2, CylinderStatusNone);
    // The second entry differs from the first, so a swapped order would be noticed.
    cylinders[1] = static_cast<CylinderStatus>(3);
    move.setType(2);
    move.setStepNumber(4);
    move.setEventId(-198999);
    move.setFailedLinks(links);
    move.setCylinderStates(cylinders);
    EXPECT_EQ("\t MoveReport Type 2, StepNo 4, EvId -198999, FailuredLinks ( 1 3)", text(move));
    const MoveReport copy = roundTrip(move);
    ASSERT_EQ(4, copy.getFailedLinks().getSize());
    EXPECT_TRUE(copy.getFailedLinks()[3]);
    EXPECT_FALSE(copy.getFailedLinks()[2]);
    ASSERT_EQ(2, copy.getCylinderStates().getSize());
    EXPECT_EQ(3, copy.getCylinderStates()[1]);
    EXPECT_EQ(4, copy.getStepNumber());
    // "None" depends on the flags and not on the list's size: here there are two links and neither
    // has failed.
    move.setFailedLinks(ZelVector<bool>(2, false));
    EXPECT_NE(std::string::npos, text(move).find("(None)"));
    move.clear();
    EXPECT_EQ(0, move.getFailedLinks().getSize());
    EXPECT_EQ(-16000, move.getType());
}

// Feeds MoveReport payloads whose counts do not fit the bytes that follow, and expects shortened
// lists and one failed check for each count that was cut.
TEST(AllocationMailsTest, MoveReportReadsNoCountBeyondItsPayload)
{
    struct Case {
        const char* what;
        std::vector<unsigned> bytes;
        long links;
        long cylinders;
        std::size_t checks;
    };
    // Type 1, step 2 and event 3, low byte first: the 10 bytes ahead of the link count.
    const std::vector<unsigned> head = {1, 0, 2, 0, 0, 0, 3, 0, 0, 0};
    auto with = [&head](std::vector<unsigned> tail) {
        std::vector<unsigned> bytes = head;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    // In the second case 0xFFFF is -1, so no links are read and the next count gives one cylinder.
    // In the third, 0x03E8 is 1000 with 2 bytes left: both become links, and the cylinder count
    // behind them reads 0. In the last, one link is followed by 0x2710, which is 10000, with a
    // single byte left, so one cylinder remains.
    const Case cases[] = {
        {"no links, cylinders follow the count", with({0, 0, 2, 0, 5, 6}), 0, 2, 0},
        {"negative link count", with({0xFF, 0xFF, 1, 0, 9}), 0, 1, 1},
        {"link count beyond the payload", with({0xE8, 0x03, 1, 1}), 2, 0, 1},
        {"cylinder count beyond the payload", with({1, 0, 1, 0x10, 0x27, 4}), 1, 1, 1},
    };
    for (const Case& c : cases) {
        ZelMail mail = received(c.bytes);
        // Created before fromMail so that it is in place when the checks fail, and anew for each
        // case so that the counts do not add up.
        FailedChecks checks;
        MoveReport move;
        move.fromMail(mail);
        EXPECT_EQ(c.links, move.getFailedLinks().getSize()) << c.what;
        EXPECT_EQ(c.cylinders, move.getCylinderStates().getSize()) << c.what;
        EXPECT_EQ(c.checks, checks.count("AllocationMails.cpp")) << c.what;
        // The fields ahead of the counts must come through even when a count is cut.
        EXPECT_EQ(1, move.getType()) << c.what;
        EXPECT_EQ(3, move.getEventId()) << c.what;
    }
    // The table compares sizes only; this reads its first payload again to see that 5 and 6 arrive
    // as the entries, in order.
    ZelMail mail = received(with({0, 0, 2, 0, 5, 6}));
    MoveReport move;
    move.fromMail(mail);
    EXPECT_EQ(5, move.getCylinderStates()[0]);
    EXPECT_EQ(6, move.getCylinderStates()[1]);
}

TEST(AllocationMailsTest, AllocationMailIdsAreSixteenBits)
{
    // The ids go out as 4-byte longs, and the cut to 16 bits on reading must give the negative
    // default back.
    RigCommonAllocationMail defaults = roundTrip(RigCommonAllocationMail());
    EXPECT_FALSE(defaults.isAllocated());
    EXPECT_EQ(-16000, defaults.getAllocationId());
    EXPECT_EQ(-16000, defaults.getSecondaryId());

    RigCommonAllocationMail mail;
    mail.setAllocated(true);
    mail.setAllocationId(-1);
    // -1 is sign-extended to four bytes of 0xFF, and the secondary id, which was not set, still
    // goes out as -16000.
    EXPECT_EQ((std::vector<unsigned>{1, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0xC1, 0xFF, 0xFF}), payload(mail));
    EXPECT_EQ(-1, roundTrip(mail).getAllocationId());
    EXPECT_TRUE(roundTrip(mail).isAllocated());

    // 70000 = 0x00011170: the low 16 bits 0x1170 = 4464.
    ZelMail wide = received({1, 0x70, 0x11, 0x01, 0x00, 0x7E, 0xC1, 0xFF, 0xFF});
    RigCommonAllocationMail read;
    read.fromMail(wide);
    EXPECT_EQ(4464, read.getAllocationId());
    // 0xFFFFC17E is cut to 0xC17E, which is -16002 as a signed 16-bit number, so an id within
    // range survives the cut.
    EXPECT_EQ(-16002, read.getSecondaryId());
}
