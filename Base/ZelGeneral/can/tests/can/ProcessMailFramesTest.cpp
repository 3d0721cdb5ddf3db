#include "ZelGeneral/can/ProcessMailFrames.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ZelGeneral/mail/ZelMail.h"

namespace {

ZelMail headerOnly(ProcessIdent sender, ProcessIdent receiver, std::int32_t messageId, std::int32_t payloadSize)
{
    ZelMail mail;
    mail.setHeader(payloadSize, sender.getProcessId(), receiver.getProcessId(), sender.getInstance(),
                   receiver.getInstance(), sender.getModuleIndex(), receiver.getModuleIndex(), messageId);
    return mail;
}

} // namespace

TEST(ProcessMailFramesTest, StartFrameLayout)
{
    const ZelMail mail = headerOnly(ProcessIdent(0x123, 4, 5), ProcessIdent(0x456, 6, 7), 0x789A, 200);
    const CanMail start = ProcessMailFrames::makeStart(mail, 12);
    EXPECT_EQ(0, start.net);
    EXPECT_EQ(8, start.functionCode);
    EXPECT_EQ(0, start.broadcast);
    EXPECT_EQ(12, start.module);
    ASSERT_EQ(8, start.length);
    const std::uint8_t expected[8] = {200, 0x41, 0x23, 0x56, 0x54, 0x76, 0x78, 0x9A};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(expected[i], start.data[i]) << "byte " << i;
    }
}

// What survives the squeeze into 8 bytes: 12-bit process ids, 4-bit
// instances and module indexes, 16-bit message ids, all sign-extended where
// signed.
TEST(ProcessMailFramesTest, HeaderRoundTripKeepsOrCutsEachField)
{
    struct Case {
        ProcessIdent sender;
        ProcessIdent receiver;
        std::int32_t messageId;
        ProcessIdent expectedSender;
        ProcessIdent expectedReceiver;
        std::int32_t expectedMessageId;
    };
    const Case cases[] = {
        {ProcessIdent(-2, 0, 0), ProcessIdent(17, 1, 3), -23, ProcessIdent(-2, 0, 0), ProcessIdent(17, 1, 3), -23},
        {ProcessIdent(2047, 15, 15), ProcessIdent(-2048, 0, 0), 32767, ProcessIdent(2047, 15, 15),
         ProcessIdent(-2048, 0, 0), 32767},
        {ProcessIdent(5000, 17, 16), ProcessIdent(-3000, 31, 18), 40000, ProcessIdent(5000 - 4096, 1, 0),
         ProcessIdent(-3000 + 4096, 15, 2), 40000 - 65536},
        {ProcessIdent(1, 0, 0), ProcessIdent(2, 0, 0), -32768, ProcessIdent(1, 0, 0), ProcessIdent(2, 0, 0), -32768},
    };
    for (const Case& c : cases) {
        const CanMail start = ProcessMailFrames::makeStart(headerOnly(c.sender, c.receiver, c.messageId, 13), 3);
        ZelMail unpacked;
        ASSERT_TRUE(ProcessMailFrames::unpackStart(start, unpacked));
        EXPECT_EQ(c.expectedSender, unpacked.getSender());
        EXPECT_EQ(c.expectedReceiver, unpacked.getReceiver());
        EXPECT_EQ(c.expectedReceiver, ProcessMailFrames::receiverOf(start));
        EXPECT_EQ(c.expectedMessageId, unpacked.getMsgId());
        EXPECT_EQ(13, unpacked.getPayloadSize());
        EXPECT_EQ(13, unpacked.getCursor());
    }
}

TEST(ProcessMailFramesTest, UnpackRefusesMalformedStartFrames)
{
    const ZelMail mail = headerOnly(ProcessIdent(1, 0, 0), ProcessIdent(2, 0, 0), 5, 4);
    const ZelMail untouched = headerOnly(ProcessIdent(9, 0, 0), ProcessIdent(9, 0, 0), 9, 9);

    CanMail shortFrame = ProcessMailFrames::makeStart(mail, 1);
    shortFrame.length = 7;
    CanMail dataFrame = ProcessMailFrames::makeStart(mail, 1);
    dataFrame.functionCode = 9;
    CanMail oversized = ProcessMailFrames::makeStart(mail, 1);
    oversized.data[0] = 201;

    for (const CanMail& frame : {shortFrame, dataFrame, oversized}) {
        ZelMail target = untouched;
        EXPECT_FALSE(ProcessMailFrames::unpackStart(frame, target));
        EXPECT_EQ(untouched, target);
    }
}

TEST(ProcessMailFramesTest, DataFramesCarrySevenBytesAndTheRest)
{
    ZelMail mail(1, 0);
    for (std::uint8_t i = 0; i < 9; ++i) {
        mail.putByte(static_cast<std::uint8_t>(0xA0 + i));
    }
    mail.setReceiver(2, 0, 0);
    ASSERT_EQ(9, mail.getPayloadSize());

    std::int32_t position = 0;
    const CanMail first = ProcessMailFrames::makeData(mail, position, 0, 4);
    EXPECT_EQ(9, first.functionCode);
    EXPECT_EQ(4, first.module);
    EXPECT_EQ(8, first.length);
    EXPECT_EQ(0, first.data[0]);
    EXPECT_EQ(0xA0, first.data[1]);
    EXPECT_EQ(0xA6, first.data[7]);
    EXPECT_EQ(7, position);

    const CanMail second = ProcessMailFrames::makeData(mail, position, 1, 4);
    EXPECT_EQ(3, second.length);
    EXPECT_EQ(1, second.data[0]);
    EXPECT_EQ(0xA7, second.data[1]);
    EXPECT_EQ(0xA8, second.data[2]);
    EXPECT_EQ(9, position);
}

TEST(ProcessMailFramesTest, AcknowledgeBytes)
{
    EXPECT_EQ(3, ProcessMailAck::startAck().toByte());
    EXPECT_EQ(1, ProcessMailAck::finalAck().toByte());
    EXPECT_EQ(0, ProcessMailAck::errorAck().toByte());

    const ProcessMailAck decoded = ProcessMailAck::fromByte(0xF9);
    EXPECT_TRUE(decoded.ok);
    EXPECT_FALSE(decoded.start);
    EXPECT_EQ(62, decoded.sequence);

    const CanMail reply = ProcessMailFrames::makeAck(ProcessMailAck::startAck(), 7);
    EXPECT_EQ(10, reply.functionCode);
    EXPECT_EQ(7, reply.module);
    EXPECT_EQ(1, reply.length);
    EXPECT_EQ(3, reply.data[0]);
}
