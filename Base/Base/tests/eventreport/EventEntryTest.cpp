/*
 * Checks the byte forms of an event entry and of the two log mails, which readers of stored or
 * sent bytes depend on. An entry goes into a mail or a buffer, single bytes are compared at fixed
 * offsets, and the bytes are then read back into a fresh object. Damaged and short input is
 * covered as well.
 */
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "Base/eventreport/EventEntry.h"
#include "Base/eventreport/EventLogMails.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/ZelMail.h"

using namespace zel::eventreport;

namespace {

// Time stamp and status stay at their defaults, which the mail test relies on.
EventEntry sampleEntry()
{
    EventEntry entry;
    entry.m_eventId = -99953;
    entry.m_state = false;
    entry.m_boomNo = -1;
    entry.m_entryId = 0;
    return entry;
}

} // namespace

TEST(EventEntryTest, TheEntryMailBeginsWithEventStateBoomAndEntryId)
{
    LogEntryMail message;
    message.setEntry(sampleEntry());
    ZelMail mail;
    message.toMail(mail);
    EXPECT_EQ(mail.getMsgId(), -117);
    const std::vector<unsigned char> begin(mail.payload(), mail.payload() + 13);
    // Numbers are little-endian: -99953 is 0xFFFE798F and gives 8F 79 FE FF. One byte of state,
    // four of boom number and four of entry id follow, 13 bytes in all.
    EXPECT_EQ(begin, (std::vector<unsigned char>{0x8F, 0x79, 0xFE, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
    // The default status: use-string-id 0, string id -1, empty text.
    EXPECT_EQ(mail.payload()[13], 0);
    EXPECT_EQ(mail.payload()[14], 0xFF);
    EXPECT_EQ(mail.payload()[17], 0xFF);

    LogEntryMail back;
    back.fromMail(mail);
    EXPECT_EQ(back.getEntry().m_eventId, -99953);
    EXPECT_EQ(back.getEntry().m_boomNo, -1);
    EXPECT_EQ(back.getEntry().m_status.getStringId(), -1);
}

// The 46 bytes are 13 for the head, 1 for the use-string-id flag, 4 for the string id, 22 for
// eleven text units, 4 for the milliseconds and 2 for the day.
TEST(EventEntryTest, ByteFormRoundTripAndTextCut)
{
    EventEntry entry = sampleEntry();
    entry.m_state = true;
    entry.m_entryId = 0x01020304;
    entry.m_boomNo = 2;
    entry.m_timeStamp.set(0x1234, 0x05060708);
    entry.m_status.set(ZelStringUC(u"ABCDEFGHIJKLM"), 77, true);
    EXPECT_EQ(entry.m_status.getText().getLength(), 10) << "the status text keeps its first 10 units";

    unsigned char bytes[EventEntry::kSerializedSize] = {};
    // The last argument gives the direction: true writes the entry into the buffer, false fills
    // the entry from it.
    ASSERT_EQ(entry.serialize(bytes, sizeof bytes, true), 46);
    EXPECT_EQ(bytes[4], 1);
    EXPECT_EQ(bytes[9], 0x04);
    EXPECT_EQ(bytes[13], 1);
    EXPECT_EQ(bytes[14], 77);
    EXPECT_EQ(bytes[18], 'A');
    EXPECT_EQ(bytes[19], 0);
    // The text starts at byte 18 with two bytes a unit, so the tenth letter sits at 18 + 2 * 9 =
    // 36.
    EXPECT_EQ(bytes[36], 'J');
    EXPECT_EQ(bytes[38], 0) << "the eleventh unit stays 0";
    EXPECT_EQ(bytes[40], 0x08);
    EXPECT_EQ(bytes[44], 0x34);
    EXPECT_EQ(bytes[45], 0x12);

    EventEntry back;
    ASSERT_EQ(back.serialize(bytes, sizeof bytes, false), 46);
    EXPECT_EQ(back.m_entryId, entry.m_entryId);
    EXPECT_TRUE(back.m_state);
    EXPECT_EQ(back.m_timeStamp, entry.m_timeStamp);
    EXPECT_EQ(back.m_status.getText(), ZelStringUC(u"ABCDEFGHIJ"));
    EXPECT_TRUE(back.m_status.getUseStringId());
}

TEST(EventEntryTest, RandomAndShortRecordsAreReadSafely)
{
    // The fixed seed gives the same records on every run, so a failure can be repeated.
    std::mt19937 random(28);
    for (int round = 0; round < 200; ++round) {
        unsigned char bytes[EventEntry::kSerializedSize];
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(random());
        }
        EventEntry entry;
        ASSERT_EQ(entry.serialize(bytes, sizeof bytes, false), 46);
        EXPECT_LE(entry.m_status.getText().getLength(), 10) << "the text stays terminated";
    }
    FailedChecks checks;
    // Twenty bytes hold the fields up to the string id, which ends at byte 18, but not the text.
    unsigned char shortBuffer[20] = {};
    EventEntry entry;
    EXPECT_LT(entry.serialize(shortBuffer, sizeof shortBuffer, false), 46);
    EXPECT_FALSE(checks.files().empty()) << "the fields that do not fit are failed checks";
}

TEST(EventEntryTest, RequestMailPackingAndPacing)
{
    LogRequestMail request(7, 10, 100);
    ZelMail mail;
    request.toMail(mail);
    EXPECT_EQ(mail.getMsgId(), -116);
    EXPECT_EQ(mail.payload()[0], 100) << "from-id first";
    EXPECT_EQ(mail.payload()[4], 10);
    EXPECT_EQ(mail.payload()[8], 7);
    LogRequestMail back;
    // A default request has type 2, so the values read below must come from the mail.
    EXPECT_EQ(back.getType(), 2);
    back.fromMail(mail);
    std::int32_t pause = -1;
    std::int32_t interval = -1;
    back.getPacing(pause, interval);
    EXPECT_EQ(pause, 100);
    EXPECT_EQ(interval, 10);

    FailedChecks checks;
    // The default request of type 2 gives no pacing: both values, still 100 and 10 from above, are
    // set to 0 and one check fails.
    LogRequestMail().getPacing(pause, interval);
    EXPECT_EQ(pause, 0);
    EXPECT_EQ(interval, 0);
    ASSERT_EQ(checks.files().size(), 1U);
    EXPECT_NE(checks.files()[0].find("EventLogMails.cpp(2)"), std::string::npos) << checks.files()[0];
}
