// The HVK protocol without sockets: the line collector, the frame checks,
// the argument checks of each request, the reply frames, the mails'
// payloads, the entry list and the status port's replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelvikBase/HvkMessages.h"
#include "HelvikBase/HvkProcess.h"
#include "HelvikBase/HvkProtocol.h"
#include "HelvikBase/HvkReplies.h"
#include "HelvikBase/HvkRequests.h"
#include "HelvikBase/HvkRespMsgList.h"
#include "HelvikBase/HvkSignalTable.h"
#include "HelvikBase/HvkStatusServer.h"
#include "HelvikTestSupport.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

std::vector<std::string> collectHvk(hvk::HvkLineCollector& lines, const std::string& bytes)
{
    std::vector<std::string> out;
    lines.add(bytes.data(), bytes.size(), [&out](const std::string& line, bool overlong) {
        out.push_back(overlong ? "OVERLONG:" + std::to_string(line.size()) : line);
    });
    return out;
}

// The reply code of a request frame, or 0 when it is mailed.
std::uint8_t requestCodeHvk(const std::string& frame)
{
    hvk::Frame parsed;
    EXPECT_EQ(hvk::FrameCheck::kGood, hvk::checkFrame(frame, parsed)) << frame;
    const HvkRequest request = buildHvkRequest(parsed);
    return request.code == hvk::kAck ? 0 : request.code;
}

} // namespace

TEST(HvkLineCollectorTest, LinesEndAtEachLfHoweverTheBytesCome)
{
    hvk::HvkLineCollector lines;
    EXPECT_TRUE(collectHvk(lines, "$0130:*00").empty());
    EXPECT_EQ(std::vector<std::string>{"$0130:*0000\r\n"}, collectHvk(lines, "00\r\n"));
    EXPECT_EQ((std::vector<std::string>{"$0130:*0000\r\n", "$0231:*0000\r\n"}),
              collectHvk(lines, "$0130:*0000\r\n$0231:*0000\r\n$03"));
    EXPECT_EQ(std::vector<std::string>{"$0333:*0000\r\n"}, collectHvk(lines, "33:*0000\r\n"));
}

TEST(HvkLineCollectorTest, ALineOf8191BytesWithoutLfIsHandedOverOnceAndDroppedToItsEnd)
{
    hvk::HvkLineCollector lines;
    const std::string longLine(10000, 'x');
    EXPECT_EQ(std::vector<std::string>{"OVERLONG:8191"}, collectHvk(lines, longLine));
    EXPECT_TRUE(collectHvk(lines, std::string(20000, 'y')).empty());
    EXPECT_EQ(std::vector<std::string>{"$0130:*0000\r\n"}, collectHvk(lines, "tail\n$0130:*0000\r\n"));
    // 8190 bytes and the LF are one line.
    EXPECT_EQ(std::vector<std::string>{std::string(8190, 'z') + "\n"}, collectHvk(lines, std::string(8190, 'z') + "\n"));
}

TEST(HvkFrameTest, FrameChecksInTheirOrder)
{
    struct Case {
        const char* frame;
        hvk::FrameCheck check;
    };
    const Case cases[] = {
        {"$0130:*0000\r\n", hvk::FrameCheck::kGood},
        {"$0130*0000\r\n", hvk::FrameCheck::kBadShape},
        {"0130:*0000\r\n", hvk::FrameCheck::kBadShape},
        {"$0130:0000\r\n", hvk::FrameCheck::kBadShape},
        {"$01:*", hvk::FrameCheck::kBadShape},
        {"$0x30:*0000\r\n", hvk::FrameCheck::kBadHeader},
        {"$$$$$:*$$$$$$", hvk::FrameCheck::kTooFewTokens},
        {"$013C:*0000\r\n", hvk::FrameCheck::kUnknownCommand},
        {"$0142:*0000\r\n", hvk::FrameCheck::kUnknownCommand},
        {"$0129:*0000\r\n", hvk::FrameCheck::kUnknownCommand},
    };
    for (const Case& c : cases) {
        hvk::Frame frame;
        EXPECT_EQ(c.check, hvk::checkFrame(c.frame, frame)) << c.frame;
    }
    hvk::Frame frame;
    ASSERT_EQ(hvk::FrameCheck::kGood, hvk::checkFrame("$0537:-1,,-1,\"ALL\",*ABCD\r\n", frame));
    EXPECT_EQ(5, frame.node);
    EXPECT_EQ(0x37, frame.command);
    EXPECT_EQ((std::vector<std::string>{"-1", "-1", "ALL"}), frame.arguments);
}

TEST(HvkFrameTest, ArgumentValueRules)
{
    std::int32_t n = 0;
    EXPECT_TRUE(hvk::parseNumber("  -12abc", n));
    EXPECT_EQ(-12, n);
    EXPECT_TRUE(hvk::parseNumber("0x1f", n));
    EXPECT_EQ(31, n);
    EXPECT_TRUE(hvk::parseNumber("010", n));
    EXPECT_EQ(8, n);
    EXPECT_FALSE(hvk::parseNumber("x1", n));
    EXPECT_FALSE(hvk::parseNumber("- 1", n));
    EXPECT_TRUE(hvk::parseCount("000A", n));
    EXPECT_EQ(10, n);
    EXPECT_FALSE(hvk::parseCount("00A", n));
    EXPECT_FALSE(hvk::parseCount("G001", n));
    double v = 0.0;
    EXPECT_TRUE(hvk::parseValue("1.500000e+000", v));
    EXPECT_DOUBLE_EQ(1.5, v);
    EXPECT_TRUE(hvk::parseValue("-1.500000e+000", v));
    EXPECT_DOUBLE_EQ(-1.5, v);
    EXPECT_FALSE(hvk::parseValue("1.5e+00", v));
    EXPECT_FALSE(hvk::parseValue("1.500000e+00", v));
    EXPECT_FALSE(hvk::parseValue("1,500000e+000", v));
    EXPECT_EQ("1.500000e+000", hvk::formatValue(1.5));
    EXPECT_EQ("-2.147484e+009", hvk::formatValue(-2147483648.0));
}

TEST(HvkRequestsTest, ArgumentChecksGiveTheirCodes)
{
    helviktest::Shell shell;
    struct Case {
        const char* frame;
        std::uint8_t code;  // 0: mailed
    };
    const Case cases[] = {
        {"$0130:*0000\r\n", 0},
        {"$0130:x*0000\r\n", 252},
        {"$0131:1*0000\r\n", 252},
        {"$0133:1,2*0000\r\n", 254},
        {"$0134:*0000\r\n", 254},
        {"$013A:*0000\r\n", 254},
        {"$013A:1*0000\r\n", 252},
        {"$013B:NAME,ALL,1*0000\r\n", 254},
        {"$013B:NAME,ALL,1,2*0000\r\n", 252},
        {"$013B:NAME,ALL*0000\r\n", 250},
        {"$013B:NAME,ALL,x*0000\r\n", 251},
        {"$013B:NAME,B5M,1*0000\r\n", 251},
        {"$0136:0,1*0000\r\n", 250},
        {"$0136:2,1,ALL*0000\r\n", 251},
        {"$0136:0,8,ALL*0000\r\n", 251},
        {"$0136:0,7,B3M,SIGNAL,extra,more*0000\r\n", 0},
        {"$0136:0,7,B5M*0000\r\n", 251},
        {"$0137:-1,-1,ALL*0000\r\n", 0},
        {"$0137:-1,-1,ALL,\x01*0000\r\n", 0},
        {"$0137:0,1,ALL,\x01*0000\r\n", 251},
        {"$0137:0,300,ALL*0000\r\n", 0},
        {"$0137:0,-2,ALL*0000\r\n", 251},
        {"$0137:0,1,ALL,a,b*0000\r\n", 252},
        {"$013E:1,0,300*0000\r\n", 0},
        {"$013E:2,0,1*0000\r\n", 251},
        {"$013E:1,0*0000\r\n", 250},
        {"$013E:1,0,1,1*0000\r\n", 252},
        {"$0135:0001,0,1,B1M,IO_INP_A,1*0000\r\n", 0},
        {"$0135:0002,0,1,B1M,IO_INP_A,1,0,1,B1M,IO_INP_B,0,0,1,B1M,IO_INP_C,0*0000\r\n", 251},
        {"$0135:0002,0,1,B1M,IO_INP_A,1*0000\r\n", 250},
        {"$0135:0001,0,1,B1M,IO_INP_A,1,0*0000\r\n", 252},
        {"$0135:0000*0000\r\n", 251},
        {"$0135:001,0,1,B1M,IO_INP_A,1*0000\r\n", 251},
        {"$0135:0001,2,1,B1M,IO_INP_A,1*0000\r\n", 251},
        {"$0135:0001,0,8,B1M,IO_INP_A,1*0000\r\n", 251},
        {"$0135:0001,0,1,ALL,IO_INP_A,1*0000\r\n", 251},
        {"$0135:0001,0,1,B1M,IO_INP_A,01*0000\r\n", 251},
        {"$0138:0001,1,300,B2M,IO_INP_A,-1.500000e+000*0000\r\n", 0},
        {"$0138:0001,1,3,B2M,IO_INP_A,1.5e+00*0000\r\n", 251},
        {"$0140:0001,4,7,IO_OUT_A,1*0000\r\n", 0},
        {"$0140:0001,5,7,IO_OUT_A,1*0000\r\n", 251},
        {"$0140:0001,4,8,IO_OUT_A,1*0000\r\n", 189},
        {"$0140:0001,4,x,IO_OUT_A,1*0000\r\n", 251},
        {"$0140:0001,4,7,IO_OUT_A*0000\r\n", 252},
        {"$0141:0002,D510,1,D520,0*0000\r\n", 0},
        {"$0141:0001,D51,1*0000\r\n", 187},
        {"$0141:0001,D\x7f""10,1*0000\r\n", 251},
        {"$0141:0003,D510,1,D520,0*0000\r\n", 250},
        {"$0141:0001,D510,1,D520*0000\r\n", 252},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, requestCodeHvk(c.frame)) << c.frame;
    }
}

// A name for 36 and 37 must fit the request mail (127); a group's name
// may have 128 characters; the name of 3B is not tested.
TEST(HvkRequestsTest, NameLengthsOfEachRequest)
{
    const std::string name127(127, 'N');
    const std::string name128(128, 'N');
    const std::string name129(129, 'N');
    for (const char* head : {"$0136:0,1,ALL,", "$0137:0,1,ALL,"}) {
        EXPECT_EQ(0, requestCodeHvk(head + name127 + "*0000\r\n")) << head;
        EXPECT_EQ(251, requestCodeHvk(head + name128 + "*0000\r\n")) << head;
    }
    for (const std::string& name : {name128, name129}) {
        const std::uint8_t code = name.size() == 128 ? 0 : 251;
        EXPECT_EQ(code, requestCodeHvk("$0135:0001,0,1,B1M," + name + ",1*0000\r\n")) << name.size();
        EXPECT_EQ(code, requestCodeHvk("$0138:0001,0,1,B1M," + name + ",1.000000e+000*0000\r\n")) << name.size();
        EXPECT_EQ(code, requestCodeHvk("$0140:0001,0,1," + name + ",1*0000\r\n")) << name.size();
    }
    EXPECT_EQ(254, requestCodeHvk("$013B:" + name129 + ",ALL,1*0000\r\n"));
    EXPECT_EQ(254, requestCodeHvk("$013B:\x01,ALL,1*0000\r\n"));
}

TEST(HvkRequestsTest, AcceptedRequestsCarryTheirMailAndEntries)
{
    hvk::Frame frame;
    ASSERT_EQ(hvk::FrameCheck::kGood,
              hvk::checkFrame("$0138:0002,0,300,B2M,IO_INP_A,-1.500000e+000,1,2,B4M,IO_INP_B,2.000000e+001*0000\r\n",
                              frame));
    HvkRequest set = buildHvkRequest(frame);
    ASSERT_EQ(2u, set.entries.size());
    EXPECT_EQ(300 & 0xff, set.entries[0].node);
    EXPECT_EQ(BitMask128(2), set.entries[0].boomMask);
    EXPECT_STREQ("IO_INP_A", set.entries[0].name.c_str());
    EXPECT_DOUBLE_EQ(-1.5, set.entries[0].value);
    EXPECT_EQ(1, set.entries[1].net);
    EXPECT_EQ(BitMask128(8), set.entries[1].boomMask);
    EXPECT_EQ(hvk::kSetValueReqMail, set.mail->getMessageId());
    EXPECT_EQ(hvk::kSetValueRespMail, set.answerId);

    ASSERT_EQ(hvk::FrameCheck::kGood, hvk::checkFrame("$013E:1,1,300*0000\r\n", frame));
    HvkRequest sync = buildHvkRequest(frame);
    ASSERT_TRUE(sync.setsPiggyback);
    EXPECT_TRUE(sync.piggyback);
    // The low 8 bits (300: 44), then 16 to 255 become 1.
    EXPECT_EQ(1, static_cast<const HvkSetTransmitSyncReqMsg&>(*sync.mail).getFrequency());
    ASSERT_EQ(hvk::FrameCheck::kGood, hvk::checkFrame("$013E:1,0,259*0000\r\n", frame));
    EXPECT_EQ(3, static_cast<const HvkSetTransmitSyncReqMsg&>(*buildHvkRequest(frame).mail).getFrequency());
    ASSERT_EQ(hvk::FrameCheck::kGood, hvk::checkFrame("$013E:1,0,15*0000\r\n", frame));
    EXPECT_EQ(15, static_cast<const HvkSetTransmitSyncReqMsg&>(*buildHvkRequest(frame).mail).getFrequency());

    ASSERT_EQ(hvk::FrameCheck::kGood, hvk::checkFrame("$0132:*0000\r\n", frame));
    EXPECT_EQ("OK: ObserverListReqCmd\r\n", buildHvkRequest(frame).textReply);
}

TEST(HvkRepliesTest, ReplyFramesByteForByte)
{
    helviktest::Shell shell;
    EXPECT_EQ("$01B0:READY*0000\r\n", hvk::statusReply(1, 0x20));
    EXPECT_EQ("$01B0:NOT_READY*0000\r\n", hvk::statusReply(1, 0x21));
    EXPECT_EQ("$05b5:ACK*ABCD\r\n", hvk::codeReply(5, 0x35, 6));
    EXPECT_EQ("$0130:fc,\"COMMAND SYNTAX ERROR\"*ABCD\r\n", hvk::codeReply(1, 0x30, 252));
    EXPECT_EQ("$0133:fe,\"COMMAND NOT SUPPORTED\"*ABCD\r\n", hvk::codeReply(1, 0x33, 254));
    EXPECT_EQ("$0141:bb,\"MODULE MARKING(S) NOT SUPPORTED\"*ABCD\r\n", hvk::codeReply(1, 0x41, 187));
    EXPECT_EQ("$0138:ff,\"COMMAND ERROR - UNSPECIFIED\"*ABCD\r\n", hvk::codeReply(1, 0x38, 255));
    EXPECT_EQ("$05be:1*0000\r\n", hvk::transmitSyncReply(5, true));
    EXPECT_EQ("$07bf:*0000\r\n", hvk::syncNotification(7));
    EXPECT_EQ("$01B9:ad*0000\r\n", hvk::configurationCodeReply(1, 173));
    EXPECT_EQ("$01B9:0001,BOOM_1 1*0000\r\n", hvk::configurationTextReply(1, "0001,BOOM_1 1"));

    RespDataBlock e1;
    e1.name = "IO_INP_A";
    e1.net = 0;
    e1.node = 1;
    e1.boomMask = BitMask128::ALL;
    e1.value = 12;
    RespDataBlock e2 = e1;
    e2.name = "IO_INP_B";
    e2.boomMask = BitMask128(4);
    e2.value = -0.5;
    RespDataBlockList two;
    two.entries.addTail(e1);
    two.entries.addTail(e2);
    two.count = 2;
    EXPECT_EQ(std::vector<std::string>{"$01B7:0002,IO_INP_A,0,1,ALL,\"1.200000e+001\",IO_INP_B,0,1,B3M,"
                                       "\"-5.000000e-001\",*0000\r\n"},
              hvk::listReply(1, 0xb7, two));

    e1.valueType = 'L';
    e1.min = 0;
    e1.max = 1023;
    e1.lockState = 1;
    e2.valueType = 'B';
    e2.max = 1;
    e2.lockState = -1;
    two.entries.clear();
    two.entries.addTail(e1);
    two.entries.addTail(e2);
    EXPECT_EQ((std::vector<std::string>{"$01B6:0002,IO_INP_A,L,\"0.000000e+000\",\"1.023000e+003\",1",
                                        ",IO_INP_B,B,\"0.000000e+000\",\"1.000000e+000\",-1", "*0000\r\n"}),
              hvk::listReply(1, 0xb6, two));

    RespDataBlock item;
    item.ioType = 12;
    item.name = "IO_INP_THRUST_OIL_TEMP";
    item.net = 1;
    item.node = 2;
    item.mask1 = BitMask128(0, 0x123456789abcdef0ULL);
    item.boomMask = BitMask128(2);
    item.mask3 = BitMask128::ALL;
    item.tag = "B362";
    item.itemName = "THRUST_OIL_TEMP";
    item.moduleText = "D510 Analog input";
    EXPECT_EQ("VoIoT2AnalogIn12Bit,IO_INP_THRUST_OIL_TEMP,1,2,,123456789abcdef0,B2M,ffffffffffffffff,B362,"
              "\"THRUST_OIL_TEMP\",D510 Analog input",
              hvk::signalListEntry(item));
    RespDataBlock variable;
    variable.ioType = 25;
    variable.name = "MaxDrillSpeed";
    variable.node = 255;
    EXPECT_EQ("CIO_ControlVar,MaxDrillSpeed,0,255,,0000000000000000,,0000000000000000,,\"MaxDrillSpeed\",",
              hvk::signalListEntry(variable));

    // No entry (a read of a signal that is not there) is the short form and
    // no failed check.
    helviktest::Checks checks;
    RespDataBlockList none;
    EXPECT_EQ(std::vector<std::string>{"$01B1:0000*0000\r\n"}, hvk::listReply(1, 0xb1, none));
    EXPECT_EQ(std::vector<std::string>{"$02B6:0000*0000\r\n"}, hvk::listReply(2, 0xb6, none));
    EXPECT_EQ(std::vector<std::string>{"$03B7:0000*0000\r\n"}, hvk::listReply(3, 0xb7, none));
    EXPECT_EQ(0u, checks.count());
}

TEST(HvkMessagesTest, PayloadsAndSetters)
{
    HvkSignalReqMsg info(hvk::kSignalInfoReqMail);
    info.setCommand(0x36);
    EXPECT_FALSE(info.setName(ZelString(std::string(128, 'n').c_str())));
    EXPECT_TRUE(info.getName().isEmpty());
    ZelMail mail(hvk::kHvkTcpServerId, -1);
    info.toMail(mail);
    EXPECT_EQ(8, mail.getCursor());

    HvkSignalReqMsg back(hvk::kSignalInfoReqMail);
    info.setNet(1);
    info.setNode(300);
    info.setType(3);
    EXPECT_TRUE(info.setName("IO_INP_A"));
    info.toMail(mail);
    back.fromMail(mail);
    EXPECT_EQ(1, back.getNet());
    EXPECT_EQ(300, back.getNode());
    EXPECT_EQ(BitMask128(4), back.getBoomMask());
    EXPECT_STREQ("IO_INP_A", back.getName().c_str());
    EXPECT_FALSE(back.setNet(2));
    EXPECT_FALSE(back.setNode(-2));

    HvkSetTransmitSyncReqMsg sync;
    EXPECT_TRUE(sync.setFrequency(15));
    EXPECT_EQ(15, sync.getFrequency());
    EXPECT_FALSE(sync.setFrequency(16));
    EXPECT_EQ(1, sync.getFrequency());

    mail.rewind();
    mail.putWord(3);
    mail.putShort(-1);
    mail.putShort(0x1ae);
    HvkGenRespMsg general(hvk::kLockRespMail);
    mail.rewind();
    general.read(mail);
    EXPECT_EQ(3, general.getCount());
    EXPECT_FALSE(general.isFailed());
    EXPECT_EQ(0xae, general.getCode());

    HvkReqMsg request(hvk::kClientNoticeMail);
    EXPECT_FALSE(request.setCommand(255));
    EXPECT_EQ(0, request.getCommand());
}

TEST(HvkRespMsgListTest, EntriesNamesAndObserverText)
{
    helviktest::Shell shell;
    RespMsgList list;
    RespDataBlockList taken;
    taken.entries.addTail(RespDataBlock());
    taken.count = 1;
    EXPECT_FALSE(list.takeAll(taken));
    EXPECT_EQ(0, taken.count);
    EXPECT_TRUE(taken.entries.isEmpty());
    RespDataBlock entry;
    entry.name = "A";
    list.add(entry);
    entry.name = "B";
    list.add(entry);
    EXPECT_EQ(2, list.getCount());
    ASSERT_TRUE(list.takeAll(taken));
    EXPECT_EQ(2, taken.count);
    EXPECT_STREQ("A", taken.entries.getHead()->value.name.c_str());
    EXPECT_EQ(0, list.getCount());

    EXPECT_STREQ("", hvk::boomName(BitMask128(3)).c_str());
    EXPECT_STREQ("B4M", hvk::boomName(BitMask128(8)).c_str());
    EXPECT_STREQ("ALL", hvk::boomName(BitMask128::ALL).c_str());
    EXPECT_STREQ("VoMmiIoEncoder", hvk::ioTypeName(64).c_str());

    ZelString text;
    list.setObserverText("0001,BOOM_1 1");
    EXPECT_TRUE(list.getObserverText(text));
    EXPECT_STREQ("0001,BOOM_1 1", text.c_str());
    list.setObserverTextValid(false);
    EXPECT_FALSE(list.getObserverText(text));
    EXPECT_TRUE(text.isEmpty());
}

TEST(HvkProcessTest, SignalPrefixesAndConfigurationLines)
{
    EXPECT_STREQ("IO_INP_", HvkSignalTable::signalPrefix(12, true));
    EXPECT_STREQ("IO_OUT_", HvkSignalTable::signalPrefix(17, false));
    EXPECT_STREQ("CIO_CV_", HvkSignalTable::signalPrefix(25, false));
    EXPECT_STREQ("IO_INP_", HvkSignalTable::signalPrefix(24, true));
    EXPECT_STREQ("IO_OUT_", HvkSignalTable::signalPrefix(24, false));
    EXPECT_STREQ("IO_INP_", HvkSignalTable::signalPrefix(57, true));
    EXPECT_STREQ("IO_OUT_", HvkSignalTable::signalPrefix(61, false));
    ZelString line;
    line.format("%-30s %ld", "BOOM_1", 1L);
    EXPECT_STREQ("BOOM_1 1", HvkProcess::shortenLine(line).c_str());
    EXPECT_STREQ("A 1", HvkProcess::shortenLine("A 1").c_str());
    EXPECT_STREQ("NAME", HvkProcess::shortenLine("NAME").c_str());
}

TEST(HvkStatusReplyTest, TheStatusPortsTable)
{
    struct Case {
        std::string request;
        bool ready;
        std::string reply;
    };
    const Case cases[] = {
        {"$0130:*ABCD\r\n", false, "$01B0:NOT_READY*0000\r\n"},
        {"$0130:*ABCD\r\n", true, "$01B0:READY*0000\r\n"},
        {"$0131:*ABCD\r\n", true, "$0131:fe,\"COMMAND NOT SUPPORTED\"*0000\r\n"},
        {"$0130:*ABCD", true, "$0130:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n"},
        {"$G130:*ABCD\r\n", true, "$G130:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n"},
        {"$0G30:*ABCD\r\n", true, "$0GB0:READY*0000\r\n"},
        {"$%n30:*ABCD\r\n", true, "$%n30:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n"},
        {"$01", true, "$0130:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n"},
        {"$0", true, "$030:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n"},
        {"", true, "$30:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n"},
        {"$013", true, "$0130:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reply, HvkStatusSrv::replyTo(c.request.data(), c.request.size(), c.ready)) << c.request;
    }
}
