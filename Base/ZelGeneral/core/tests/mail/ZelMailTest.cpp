#include "ZelGeneral/mail/ZelMail.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

const char kWriteOutside[] = "ZelMail(Tried to write outside buffer)";
const char kReadOutside[] = "ZelMail(Tried to read outside buffer)";

} // namespace

TEST(ZelMailTest, FreshMailAndSize)
{
    ZelMail mail;
    EXPECT_EQ(ProcessIdent(-2, 0, -1), mail.getSender());
    EXPECT_EQ(0, mail.getCursor());
    EXPECT_EQ(232, ZelMail::getMailSize());
    EXPECT_EQ(232, mail.getMailSize());

    ZelMail fromSender(17, 3);
    EXPECT_EQ(ProcessIdent(17, 3, -1), fromSender.getSender());
}

TEST(ZelMailTest, HeaderLayoutIsLittleEndianAtFixedOffsets)
{
    ZelMail mail;
    mail.setHeader(12, 0x0A0B0C0D, 2, 3, 4, 5, 6, -5);
    const unsigned char* b = mail.data();
    EXPECT_EQ(12, b[0]);
    EXPECT_EQ(0x0D, b[4]);
    EXPECT_EQ(0x0A, b[7]);
    EXPECT_EQ(3, b[8]);
    EXPECT_EQ(5, b[12]);
    EXPECT_EQ(2, b[16]);
    EXPECT_EQ(4, b[20]);
    EXPECT_EQ(6, b[24]);
    EXPECT_EQ(0xFB, b[28]);
    EXPECT_EQ(0xFF, b[31]);
    EXPECT_EQ(12, mail.getCursor());
    EXPECT_EQ(ProcessIdent(0x0A0B0C0D, 3, 5), mail.getSender());
    EXPECT_EQ(ProcessIdent(2, 4, 6), mail.getReceiver());
    EXPECT_EQ(-5, mail.getMsgId());
}

TEST(ZelMailTest, SetReceiverCopiesCursorIntoPayloadSize)
{
    ZelMail mail;
    mail.putLong(1);
    mail.putLong(2);
    mail.putLong(3);
    mail.setReceiver(9, 1, 2);
    EXPECT_EQ(12, mail.getPayloadSize());
    EXPECT_EQ(ProcessIdent(9, 1, 2), mail.getReceiver());
}

TEST(ZelMailTest, TypedValuesHaveTheirLittleEndianBytes)
{
    ZelMail mail;
    mail.putShort(-2);
    mail.putLong(16909060);
    mail.putFloat(1.0f);
    mail.putDouble(-2.0);
    const unsigned char expected[] = {0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F,
                                      0, 0, 0, 0, 0, 0, 0x00, 0xC0};
    ASSERT_EQ(static_cast<std::int32_t>(sizeof expected), mail.getCursor());
    EXPECT_EQ(0, std::memcmp(expected, mail.payload(), sizeof expected));

    mail.rewind();
    EXPECT_EQ(-2, mail.getShort());
    EXPECT_EQ(16909060, mail.getLong());
    EXPECT_EQ(1.0f, mail.getFloat());
    EXPECT_EQ(-2.0, mail.getDouble());
    mail.rewind();
    EXPECT_EQ(65534, mail.getWord());
}

TEST(ZelMailTest, RoundTripOfEveryType)
{
    ZelMail mail;
    mail.putBool(true);
    mail.putByte(200);
    mail.putWord(65000);
    mail.putDWord(4000000000u);
    mail.putLong(-123456);
    mail.rewind();
    EXPECT_TRUE(mail.getBool());
    EXPECT_EQ(200, mail.getByte());
    EXPECT_EQ(65000, mail.getWord());
    EXPECT_EQ(4000000000u, mail.getDWord());
    EXPECT_EQ(-123456, mail.getLong());
}

TEST(ZelMailTest, AnyNonZeroByteReadsAsTrue)
{
    ZelMail mail;
    mail.putByte(7);
    mail.putByte(0);
    mail.rewind();
    EXPECT_TRUE(mail.getBool());
    EXPECT_FALSE(mail.getBool());
}

TEST(ZelMailTest, FiftyLongsFillThePayloadAndTheNextIsRefused)
{
    FailedChecks checks;
    ZelMail mail;
    for (int i = 0; i < 50; ++i) {
        mail.putLong(i + 1);
    }
    EXPECT_EQ(200, mail.getCursor());
    EXPECT_TRUE(checks.empty());
    ZelMail before = mail;

    mail.putLong(99);
    EXPECT_EQ(200, mail.getCursor());
    EXPECT_TRUE(checks.contains(kWriteOutside));
    EXPECT_EQ(before, mail);
}

TEST(ZelMailTest, RefusedWritesOfEveryWidthNeverCrossThePayload)
{
    struct Case {
        const char* name;
        std::int32_t size;
        void (*put)(ZelMail&);
    };
    const Case cases[] = {
        {"bool", 1, [](ZelMail& m) { m.putBool(true); }},
        {"byte", 1, [](ZelMail& m) { m.putByte(1); }},
        {"short", 2, [](ZelMail& m) { m.putShort(1); }},
        {"word", 2, [](ZelMail& m) { m.putWord(1); }},
        {"long", 4, [](ZelMail& m) { m.putLong(1); }},
        {"dword", 4, [](ZelMail& m) { m.putDWord(1); }},
        {"float", 4, [](ZelMail& m) { m.putFloat(1.0f); }},
        {"double", 8, [](ZelMail& m) { m.putDouble(1.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailedChecks checks;
        ZelMail mail;
        mail.setHeader(ZelMail::kPayloadSize - c.size + 1, 0, 0, 0, 0, 0, 0, 0);
        const ZelMail before = mail;
        c.put(mail);
        EXPECT_TRUE(checks.contains(kWriteOutside));
        EXPECT_EQ(before, mail);

        mail.setHeader(ZelMail::kPayloadSize - c.size, 0, 0, 0, 0, 0, 0, 0);
        c.put(mail);
        EXPECT_EQ(ZelMail::kPayloadSize, mail.getCursor());
    }
}

TEST(ZelMailTest, RefusedReadLeavesCursorAndAnswersZero)
{
    FailedChecks checks;
    ZelMail mail;
    mail.setHeader(198, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(0, mail.getLong());
    EXPECT_EQ(198, mail.getCursor());
    EXPECT_TRUE(checks.contains(kReadOutside));
    EXPECT_EQ(0.0, mail.getDouble());
    EXPECT_EQ(198, mail.getCursor());
    EXPECT_EQ(0, mail.getShort());
    EXPECT_EQ(200, mail.getCursor());
    EXPECT_FALSE(mail.getBool());
    EXPECT_EQ(200, mail.getCursor());
}

TEST(ZelMailTest, MalformedCursorFromHeaderIsRefused)
{
    FailedChecks checks;
    ZelMail mail;
    for (std::int32_t bad : {-1, -100000, 201, 0x7FFFFFFF}) {
        SCOPED_TRACE(bad);
        checks.clear();
        mail.setHeader(bad, 0, 0, 0, 0, 0, 0, 0);
        const ZelMail before = mail;
        mail.putLong(1);
        EXPECT_EQ(0, mail.getLong());
        ZelString text("abc");
        mail.putObject(text);
        mail.getObject(text);
        EXPECT_EQ(before, mail);
        EXPECT_TRUE(checks.contains(kWriteOutside));
        EXPECT_TRUE(checks.contains(kReadOutside));
    }
}

TEST(ZelMailTest, BlockAccessBounds)
{
    FailedChecks checks;
    ZelMail mail;
    const unsigned char source[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    mail.putBytes(10, source, 195);
    EXPECT_TRUE(checks.contains(kWriteOutside));
    EXPECT_EQ(0, mail.getCursor());

    checks.clear();
    mail.putBytes(5, source, 195);
    EXPECT_TRUE(checks.empty());
    EXPECT_EQ(200, mail.getCursor());

    unsigned char out[5] = {};
    mail.getBytes(5, out, 195);
    EXPECT_EQ(0, std::memcmp(source, out, 5));
    EXPECT_EQ(200, mail.getCursor());

    unsigned char untouched[10] = {};
    mail.getBytes(10, untouched, 195);
    EXPECT_TRUE(checks.contains(kReadOutside));
    EXPECT_EQ(0, untouched[0]);

    checks.clear();
    mail.putBytes(-1, source, 0);
    mail.putBytes(1, source, -1);
    EXPECT_EQ(2u, checks.count());
    EXPECT_EQ(200, mail.getCursor());
}

TEST(ZelMailTest, ObjectsTravelAtTheCursor)
{
    ZelMail mail;
    mail.putLong(7);
    mail.putObject(ZelString("hello"));
    EXPECT_EQ(4 + 6, mail.getCursor());
    mail.rewind();
    EXPECT_EQ(7, mail.getLong());
    ZelString text;
    mail.getObject(text);
    EXPECT_STREQ("hello", text.c_str());
    EXPECT_EQ(10, mail.getCursor());
}
