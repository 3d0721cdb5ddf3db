/*
 * Checks that messages survive the way through a ZelMail. The round trips fill a message, pack it
 * with toMail, compare the cursor with the expected number of bytes and unpack the mail into a
 * second object, so a changed layout shows as a wrong size or field. Other tests cover the text
 * forms, the merging of storage mails and bad lengths; there FailedChecks collects the checks that
 * are reported while the call still returns.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/mail/StorageMail.h"
#include "ZelGeneral/mail/StringMail.h"
#include "ZelGeneral/mail/SyncMails.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"

namespace {

// A small message whose payload is one long. It does not override toText, which the test of the
// default text depends on.
class LongMail : public Message {
public:
    LongMail() : Message(-27) {}
    void write(ZelMail& mail) const override { mail.putLong(value); }
    void read(ZelMail& mail) override { value = mail.getLong(); }
    std::int32_t value = 0;
};

} // namespace

TEST(MessageTest, ToMailWritesFromPositionZeroEveryTime)
{
    LongMail message;
    message.value = 0x01020304;
    ZelMail mail;
    message.toMail(mail);
    message.value = 5;
    message.toMail(mail);
    // The cursor stands at 4 and not at 8, because the second toMail starts over and overwrites
    // the first value. The 5 in the first payload byte shows that the low byte goes first.
    EXPECT_EQ(4, mail.getCursor());
    EXPECT_EQ(-27, mail.getMsgId());
    EXPECT_EQ(5, mail.payload()[0]);

    LongMail read;
    // No rewind is needed here: fromMail reads from the start of the payload although the cursor
    // stands behind it.
    read.fromMail(mail);
    EXPECT_EQ(5, read.value);
}

TEST(MessageTest, DefaultText)
{
    LongMail message;
    ZelString text;
    message.toText(text);
    EXPECT_STREQ("\t MessageId = -27 Not implemented", text.c_str());
}

TEST(MailClassesTest, SyncMailsHaveNoPayload)
{
    const SyncReadyMail ready;
    const SyncRegisterMail registration;
    const PostRunReadyMail postRun;
    for (const Message* message : {static_cast<const Message*>(&ready), static_cast<const Message*>(&registration),
                                   static_cast<const Message*>(&postRun)}) {
        ZelMail mail;
        // The long put in beforehand makes the mail non-empty, so a payload size of 0 proves that
        // toMail discards old content.
        mail.putLong(1);
        message->toMail(mail);
        mail.setReceiver(1, 0, 0);
        EXPECT_EQ(0, mail.getPayloadSize());
    }
    EXPECT_EQ(-5, ready.getMessageId());
    EXPECT_EQ(-6, registration.getMessageId());
    EXPECT_EQ(-7, postRun.getMessageId());
}

TEST(MailClassesTest, StringMailRoundTrip)
{
    StringMail written;
    EXPECT_STREQ("Dummy", written.getText().c_str());
    EXPECT_TRUE(written.set("abc", 7, true));
    ZelMail mail;
    written.toMail(mail);
    // Four bytes for the value, one for the flag, and the three characters with one byte more.
    EXPECT_EQ(4 + 1 + 4, mail.getCursor());

    StringMail read;
    read.fromMail(mail);
    EXPECT_EQ(7, read.getValue());
    EXPECT_TRUE(read.getFlag());
    EXPECT_STREQ("abc", read.getText().c_str());
    ZelString text;
    read.toText(text);
    EXPECT_STREQ("\tabc", text.c_str());
}

TEST(MailClassesTest, StringMailCutsLongTexts)
{
    StringMail mail;
    const std::string longText(195, 'x');
    // set answers false when it had to cut the text, but it still stores the first 194 characters.
    EXPECT_FALSE(mail.set(longText.c_str(), 1, false));
    EXPECT_EQ(194, mail.getText().getLength());
    const std::string fitting(194, 'y');
    EXPECT_TRUE(mail.set(fitting.c_str(), 1, false));

    FailedChecks checks;
    ZelMail packed;
    mail.toMail(packed);
    EXPECT_TRUE(checks.empty());
    // The longest text fills the mail to 200 bytes, 4 + 1 + 194 + 1, without a failed check.
    EXPECT_EQ(200, packed.getCursor());
}

TEST(MailClassesTest, StorageMailRoundTripCarriesOnlyLowBytes)
{
    StorageMail written;
    written.setSender(ProcessIdent(12, 300, 2));
    written.setReceiver(ProcessIdent(13, 1, 3));
    written.setTime(1000);
    written.setStorageId(4);
    written.setCarriedMessageId(-102);
    const unsigned char data[] = {9, 8, 7};
    written.setData(data, 3);
    ZelMail mail;
    written.toMail(mail);
    // The fixed fields take 29 bytes, and the data follows with its own length.
    EXPECT_EQ(29 + 3, mail.getCursor());

    StorageMail read;
    read.fromMail(mail);
    // The middle number of the sender travels as one byte, so 300 arrives as 300 - 256 = 44.
    // Numbers below 256 arrive unchanged, and the time of 1000 is carried whole.
    EXPECT_EQ(ProcessIdent(12, 44, 2), read.getSender());
    EXPECT_EQ(ProcessIdent(13, 1, 3), read.getReceiver());
    EXPECT_EQ(1000, read.getTime());
    EXPECT_EQ(4, read.getStorageId());
    EXPECT_EQ(-102, read.getCarriedMessageId());
    EXPECT_EQ(3, read.getPart());
    ASSERT_EQ(3, read.getData().getLength());
    EXPECT_EQ(0, std::memcmp(data, read.getData().getData(), 3));
}

TEST(MailClassesTest, StorageMailMergeRebuildsTheWholeCarriedPayload)
{
    FailedChecks checks;
    unsigned char first[StorageMail::kMaxData];
    std::memset(first, 1, sizeof first);
    unsigned char second[40];
    std::memset(second, 2, sizeof second);
    StorageMail mail;
    mail.setData(first, StorageMail::kMaxData);
    StorageMail other;
    other.setData(second, 40);
    mail.merge(other);
    ASSERT_EQ(1u, checks.count());
    EXPECT_EQ("StorageMail(40)@55", checks.texts()[0]);
    EXPECT_EQ(0, mail.getPart());
    // The first part supplies bytes 0 to 170. Its 171 bytes and the other 40 would make 211, but
    // the result stops at 200, so 29 bytes of the second part are taken.
    ASSERT_EQ(200, mail.getData().getLength());
    EXPECT_EQ(1, mail.getData().getData()[170]);
    EXPECT_EQ(2, mail.getData().getData()[171]);
    EXPECT_EQ(2, mail.getData().getData()[199]);
}

TEST(MailClassesTest, StorageDataBufferBytes)
{
    StorageMailDataBuffer empty;
    unsigned char bytes[8];
    std::memset(bytes, 0xAA, sizeof bytes);
    // An empty buffer still writes its length, four zero bytes; the 0xAA filling shows that they
    // were really written.
    EXPECT_EQ(4, empty.serialize(bytes, sizeof bytes, true));
    EXPECT_EQ(0, bytes[0] | bytes[1] | bytes[2] | bytes[3]);

    FailedChecks checks;
    StorageMailDataBuffer buffer;
    const unsigned char data[] = {1, 2, 3, 4, 5};
    buffer.set(0, data, 5);
    // Four bytes of length and five of data need 9, but only 8 are there, so serialize answers 0
    // and reports a failed check.
    EXPECT_EQ(0, buffer.serialize(bytes, sizeof bytes, true));
    ASSERT_EQ(1u, checks.count());
    EXPECT_EQ("StorageMail(5)@196", checks.texts()[0]);
}

TEST(MailClassesTest, StorageDataBufferRefusesBadLengths)
{
    FailedChecks checks;
    // A negative length, one above 200 and one of 100 are all refused, so staying below 200 is not
    // enough for a length to be accepted. The buffer must end up empty each time.
    for (std::int32_t bad : {-1, 201, 100}) {
        SCOPED_TRACE(bad);
        ZelMail mail;
        mail.setHeader(150, 0, 0, 0, 0, 0, 0, 0);
        mail.putLong(bad);
        mail.setHeader(150, 0, 0, 0, 0, 0, 0, 0);
        StorageMailDataBuffer buffer;
        checks.clear();
        mail.getObject(buffer);
        EXPECT_EQ(0, buffer.getLength());
        EXPECT_FALSE(checks.empty());
    }
}

TEST(MailClassesTest, ProcessIdentRecordTakesTwentyBytes)
{
    ProcessIdentRecord written(ProcessIdent(5, 6, 7));
    EXPECT_EQ(-1, written.getFirst());
    EXPECT_EQ(0, written.getSecond());
    written.setWords(8, 9);
    ZelMail mail;
    written.writeToMail(mail);
    EXPECT_EQ(20, mail.getCursor());
    // Unlike fromMail, readFromMail goes on from the cursor, so the mail has to be rewound first.
    mail.rewind();
    ProcessIdentRecord read;
    read.readFromMail(mail);
    EXPECT_EQ(ProcessIdent(5, 6, 7), read.getIdent());
    EXPECT_EQ(8, read.getFirst());
    EXPECT_EQ(9, read.getSecond());
}

TEST(MailClassesTest, MemoryPoolHandleTravelsAsItsByteForm)
{
    const zel::mail::ZelMemoryPoolHandleMail empty;
    ZelMail mail;
    empty.toMail(mail);
    // A handle without a buffer still takes the full serialized size, so the length of the mail
    // does not tell whether there is one.
    EXPECT_EQ(ZelMemoryPoolHandle::kSerializedSize, mail.getCursor());
    zel::mail::ZelMemoryPoolHandleMail read;
    read.fromMail(mail);
    EXPECT_FALSE(read.getHandle().hasBuffer());
    EXPECT_EQ(-29, read.getMessageId());
}
