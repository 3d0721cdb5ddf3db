#include "Base/iotable/CanConnectMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

std::vector<int> payload(const ZelMail& mail, int count = 8)
{
    std::vector<int> bytes;
    for (int i = 0; i < count; ++i) {
        bytes.push_back(mail.data()[ZelMail::kHeaderSize + i]);
    }
    return bytes;
}

} // namespace

TEST(CanConnectMessageTest, ANewMessageDisconnectsAnyModule)
{
    const CanConnectMessage message;
    EXPECT_EQ(-111, message.getMessageId());
    EXPECT_FALSE(message.isConnect());
    EXPECT_FALSE(message.getHeader().isBroadcast());
    EXPECT_EQ(-1, message.getHeader().module);
}

TEST(CanConnectMessageTest, HeadersTravelInEightBytesAndReadBackEqual)
{
    struct Case {
        bool connect;
        std::uint16_t net;
        std::uint16_t functionCode;
        bool broadcast;
        std::int32_t module;
        std::vector<int> bytes;
    };
    const std::vector<Case> cases = {
        {true, 0, 3, false, 5, {0x01, 0x03, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00}},
        {false, 1, 9, false, 172, {0x00, 0x09, 0x00, 0xAC, 0x00, 0x00, 0x00, 0x01}},
        {true, 1, 11, true, -1, {0x01, 0x0B, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {true, 255, 255, false, 0x12345678, {0x01, 0xFF, 0x00, 0x78, 0x56, 0x34, 0x12, 0xFF}},
        {false, 0, 0, true, -2, {0x00, 0x00, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
    };
    for (const Case& c : cases) {
        CanConnectMessage message;
        ASSERT_TRUE(message.set(c.connect, CanMailHeader(c.net, c.functionCode, c.broadcast, c.module)));
        ZelMail mail;
        message.toMail(mail);
        EXPECT_EQ(-111, mail.getMsgId());
        EXPECT_EQ(c.bytes, payload(mail)) << c.net << "/" << c.functionCode << "/" << c.module;

        CanConnectMessage back;
        back.fromMail(mail);
        EXPECT_EQ(c.connect, back.isConnect());
        EXPECT_TRUE(back.getHeader() == message.getHeader());
        EXPECT_EQ(c.net, back.getHeader().net);
        EXPECT_EQ(c.functionCode, back.getHeader().functionCode);
        EXPECT_EQ(c.broadcast, back.getHeader().isBroadcast());
        EXPECT_EQ(c.module, back.getHeader().module);
    }
}

TEST(CanConnectMessageTest, AnyNonZeroFlagByteReadsAsTrue)
{
    CanConnectMessage message;
    ASSERT_TRUE(message.set(false, CanMailHeader(1, 5, false, 7)));
    ZelMail mail;
    message.toMail(mail);
    mail.data()[ZelMail::kHeaderSize] = 2;
    mail.data()[ZelMail::kHeaderSize + 2] = 0x80;
    CanConnectMessage back;
    back.fromMail(mail);
    EXPECT_TRUE(back.isConnect());
    EXPECT_TRUE(back.getHeader().isBroadcast());
    EXPECT_EQ(1, back.getHeader().broadcast);
}

TEST(CanConnectMessageTest, AHeaderThatDoesNotFitIsRefused)
{
    FailedChecks asserts;
    CanConnectMessage message;
    ASSERT_TRUE(message.set(true, CanMailHeader(1, 3, false, 9)));
    EXPECT_FALSE(message.set(false, CanMailHeader(300, 3, false, 5)));
    EXPECT_FALSE(message.set(false, CanMailHeader(0, 259, false, 5)));
    EXPECT_EQ((std::vector<std::string>{"CanConnectMessage.cpp(300)", "CanConnectMessage.cpp(259)"}), asserts.files());
    EXPECT_TRUE(message.isConnect());
    EXPECT_EQ(1, message.getHeader().net);
    EXPECT_EQ(9, message.getHeader().module);
}
