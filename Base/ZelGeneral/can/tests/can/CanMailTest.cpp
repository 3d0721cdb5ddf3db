/*
 * Pins down how a CAN mail is laid out in bytes, how headers are ordered, and how mails travel
 * inside other messages and through mailboxes. One method, serialize(), both writes and reads the
 * 22 bytes, and the message and mailbox tests check that the same form is carried there. The
 * header tests fix the rule that broadcasts ignore the module, on which the lookup of receivers by
 * header depends. Failing calls are expected to report a check and leave buffer, cursor and mail
 * as they were.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ZelBasic/ZelMap.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/GeneralStatusMail.h"
#include "ZelGeneral/can/ZelCanMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "process/ProcessTestSupport.h"

namespace {

// The non-zero header fields all differ, so two of them swapped in the serialized form would show.
// Broadcast keeps its default of 0.
CanMail sampleMail()
{
    CanMail mail;
    mail.net = 1;
    mail.functionCode = 3;
    mail.module = 12;
    mail.length = 2;
    mail.data[0] = 0x11;
    mail.data[1] = 0x22;
    return mail;
}

void expectSameFields(const CanMail& expected, const CanMail& actual)
{
    EXPECT_EQ(expected.net, actual.net);
    EXPECT_EQ(expected.functionCode, actual.functionCode);
    EXPECT_EQ(expected.broadcast, actual.broadcast);
    EXPECT_EQ(expected.module, actual.module);
    EXPECT_EQ(expected.length, actual.length);
    // Compares the whole array and not just the bytes within the length, because serialization
    // carries all eight.
    EXPECT_EQ(0, std::memcmp(expected.data, actual.data, sizeof expected.data));
}

} // namespace

TEST(CanMailTest, NewMailIsNotBroadcastAndHasNoModule)
{
    const CanMail mail;
    EXPECT_EQ(0, mail.net);
    EXPECT_EQ(0, mail.functionCode);
    EXPECT_EQ(0, mail.broadcast);
    EXPECT_EQ(-1, mail.module);
    EXPECT_EQ(0, mail.length);
    for (std::uint8_t byte : mail.data) {
        EXPECT_EQ(0, byte);
    }
}

TEST(CanMailTest, SerializedFormIsTwentyTwoLittleEndianBytes)
{
    CanMail mail = sampleMail();
    mail.data[7] = 0x77;  // beyond the length, carried all the same
    unsigned char bytes[30];
    std::memset(bytes, 0xEE, sizeof bytes);
    // The last argument chooses the direction: true writes the mail into the buffer, false fills
    // the mail from it. The result is the number of bytes used, or 0 on failure.
    ASSERT_EQ(22, mail.serialize(bytes, sizeof bytes, true));

    // Net in bytes 0-1, function code in 2-3, broadcast in 4, three reserved bytes, module in
    // 8-11, length in 12-13 and data from 14 on. Module 12 thus shows up as 0x0C at index 8.
    const std::vector<unsigned char> expected = {0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                 0x0C, 0x00, 0x00, 0x00, 0x02, 0x00, 0x11, 0x22,
                                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x77};
    EXPECT_EQ(expected, std::vector<unsigned char>(bytes, bytes + 22));
    // The byte after the form still has its fill value, so nothing was written past the 22.
    EXPECT_EQ(0xEE, bytes[22]);

    CanMail read;
    ASSERT_EQ(22, read.serialize(bytes, 22, false));
    expectSameFields(mail, read);
}

TEST(CanMailTest, NegativeModuleAndBroadcastSurviveTheRoundTrip)
{
    CanMail mail = sampleMail();
    mail.broadcast = 1;
    mail.module = CanMailHeader::kBroadcastModule;
    unsigned char bytes[22];
    mail.serialize(bytes, sizeof bytes, true);
    // The broadcast module is -2, which is FE FF FF FF in little-endian order at bytes 8 to 11.
    EXPECT_EQ(0xFE, bytes[8]);
    EXPECT_EQ(0xFF, bytes[11]);
    // The reserved bytes are not looked at on reading.
    bytes[5] = bytes[6] = bytes[7] = 0x5A;
    CanMail read;
    read.serialize(bytes, sizeof bytes, false);
    expectSameFields(mail, read);
}

TEST(CanMailTest, TooLittleRoomIsAFailedCheckAndTouchesNothing)
{
    FailedChecks checks;
    CanMail mail = sampleMail();
    unsigned char bytes[22];
    std::memset(bytes, 0xEE, sizeof bytes);
    // One byte short of the 22 needed: the room is checked before the first byte is written, so no
    // partial mail is left behind.
    EXPECT_EQ(0, mail.serialize(bytes, 21, true));
    EXPECT_TRUE(checks.contains("CanMail@41"));
    for (unsigned char byte : bytes) {
        EXPECT_EQ(0xEE, byte);
    }

    // Without clearing, the count below would include the report of the failed write.
    checks.clear();
    EXPECT_EQ(0, mail.serialize(bytes, 21, false));
    EXPECT_EQ(1u, checks.count());
    expectSameFields(sampleMail(), mail);
}

TEST(CanMailHeaderTest, OrderAndEquality)
{
    const CanMailHeader broadcast5(0, 3, true, 5);
    const CanMailHeader broadcast9(0, 3, true, 9);
    const CanMailHeader plain5(0, 3, false, 5);
    const CanMailHeader plain9(0, 3, false, 9);

    // Modules 5 and 9 make no difference once the broadcast flag is set. Equality and order must
    // agree on this, or a sorted map would keep two entries for one broadcast.
    EXPECT_EQ(broadcast5, broadcast9);
    EXPECT_FALSE(broadcast5 < broadcast9 || broadcast9 < broadcast5);
    EXPECT_NE(plain5, plain9);
    EXPECT_TRUE(plain5 < plain9);

    struct Case {
        CanMailHeader lower;
        CanMailHeader higher;
    };
    // The broadcast flag decides first, then net, then function code, and last the module, which
    // counts for non-broadcast headers alone. Net 1 with code 15 and module 100 therefore still
    // comes before the broadcast of net 0 with code 0.
    const Case cases[] = {
        {plain9, broadcast5},                                            // every non-broadcast first
        {CanMailHeader(1, 15, false, 100), CanMailHeader(0, 0, true, -1)},
        {CanMailHeader(0, 9, false, 100), CanMailHeader(1, 0, false, -5)},  // net before code and module
        {CanMailHeader(0, 3, false, 100), CanMailHeader(0, 4, false, -5)},  // code before module
        {CanMailHeader(0, 3, false, -2), CanMailHeader(0, 3, false, -1)},   // module signed
        {CanMailHeader(0, 3, true, 7), CanMailHeader(1, 2, true, 7)},
        {CanMailHeader(65534, 3, false, 0), CanMailHeader(65535, 3, false, 0)},  // net unsigned
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.lower < c.higher) << c.lower.net << "/" << c.lower.functionCode << "/" << c.lower.module;
        EXPECT_FALSE(c.higher < c.lower);
        EXPECT_NE(c.lower, c.higher);
    }
}

TEST(CanMailHeaderTest, KeysASortedMapWithOneEntryPerBroadcastFunction)
{
    ZelMap<CanMailHeader, int> map(10);
    map[CanMailHeader(0, 3, true, 5)] = 1;
    // Equal to the key before it, so this overwrites the 1 with 2: four assignments leave three
    // entries. By index they are plain module 5, plain module 9 and the broadcast, whatever the
    // order of insertion.
    map[CanMailHeader(0, 3, true, 9)] = 2;
    map[CanMailHeader(0, 3, false, 9)] = 3;
    map[CanMailHeader(0, 3, false, 5)] = 4;
    ASSERT_EQ(3, map.getCount());
    EXPECT_EQ(5, map.getKeyAt(0).module);
    EXPECT_EQ(9, map.getKeyAt(1).module);
    EXPECT_TRUE(map.getKeyAt(2).isBroadcast());
    EXPECT_EQ(2, map.getValueAt(2));
    CanMail received;
    received.functionCode = 3;
    received.broadcast = 1;
    // A received broadcast has module -2, yet it finds the entry made with modules 5 and 9, since
    // the module is ignored.
    received.module = CanMailHeader::kBroadcastModule;
    EXPECT_EQ(2, *map.findValue(received.getHeader()));
}

TEST(ZelCanMailTest, CarriesTheMailAtTheCursor)
{
    const ZelCanMail message(sampleMail());
    ZelMail mail;
    message.toMail(mail);
    EXPECT_EQ(ZelCanMail::kMessageId, mail.getMsgId());
    // The literal guards the value itself; the comparison with kMessageId alone would still pass
    // if the constant changed.
    EXPECT_EQ(-4, mail.getMsgId());
    EXPECT_EQ(22, mail.getCursor());
    EXPECT_EQ(0x0C, mail.payload()[8]);

    ZelCanMail read;
    read.fromMail(mail);
    expectSameFields(sampleMail(), read.getCanMail());
    expectSameFields(CanMail(), ZelCanMail().getCanMail());
}

TEST(ZelCanMailTest, NoRoomLeftWritesAndReadsNothing)
{
    FailedChecks checks;
    ZelMail mail;
    // After 180 bytes the mail has fewer than 22 left, so neither writing nor reading a CAN mail
    // fits.
    mail.putBytes(180, std::vector<unsigned char>(180, 0xAB).data(), 0);
    ZelCanMail(sampleMail()).write(mail);
    EXPECT_EQ(180, mail.getCursor());
    EXPECT_TRUE(checks.contains("CanMail@41"));

    // Starts from known content, so that a read which changed the mail in spite of the missing
    // room would be noticed.
    ZelCanMail read(sampleMail());
    read.read(mail);
    EXPECT_EQ(180, mail.getCursor());
    expectSameFields(sampleMail(), read.getCanMail());
}

TEST(GeneralStatusMailTest, OneStatusWordZeroByDefault)
{
    GeneralStatusMail status;
    EXPECT_EQ(-32, status.getMessageId());
    ZelMail mail;
    status.toMail(mail);
    EXPECT_EQ(4, mail.getCursor());
    EXPECT_EQ(0, GeneralStatusMail().getStatus());

    status.setStatus(-7);
    // The same mail is used again: the new status replaces the one written before.
    status.toMail(mail);
    GeneralStatusMail read;
    read.fromMail(mail);
    EXPECT_EQ(-7, read.getStatus());
}

TEST(CanMailboxTest, SlotsHoldTheSerializedMail)
{
    proctest::ensureShell();
    CanMailbox box(MailboxSize{2}, MailboxName{"CanMailboxTest"});
    ASSERT_TRUE(box.exists());
    EXPECT_EQ(2, OSH_getMailboxSize(box.getHandle()));

    // The slot holds exactly the serialized bytes.
    EXPECT_TRUE(box.trySend(sampleMail()));
    unsigned char slot[CanMailbox::kSlotSize];
    // Taking the slot through the shell function bypasses CanMailbox's own reading and shows the
    // stored bytes. It also empties the box again, so both places are free for the sends below.
    ASSERT_TRUE(OSH_tryReceiveMail(box.getHandle(), slot));
    CanMail fromSlot;
    fromSlot.serialize(slot, sizeof slot, false);
    expectSameFields(sampleMail(), fromSlot);

    CanMail first = sampleMail();
    first.module = 1;
    CanMail second = sampleMail();
    second.module = 2;
    EXPECT_TRUE(box.trySend(first));
    EXPECT_TRUE(CanMailbox::trySend(box.getHandle(), second));
    // Both places are taken, so the third send returns false instead of waiting for room.
    EXPECT_FALSE(box.trySend(first));

    CanMail out;
    EXPECT_TRUE(box.tryReceive(out));
    EXPECT_EQ(1, out.module);
    // A time-out of 0 still delivers a mail that is already waiting.
    EXPECT_TRUE(box.receiveTimeout(out, 0));
    EXPECT_EQ(2, out.module);
    // Nobody sends any more: the wait is the time-out under test, ending
    // empty-handed with the mail left as it was.
    EXPECT_FALSE(box.receiveTimeout(out, 10));
    EXPECT_EQ(2, out.module);

    // A size of 0 yields no mailbox, which exists() tells the caller.
    EXPECT_FALSE(CanMailbox(MailboxSize{0}, MailboxName{"None"}).exists());
}
