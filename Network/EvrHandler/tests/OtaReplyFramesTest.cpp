#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/OtaReplyFrames.h"
#include "EvrTestMachine.h"

using namespace evr;

using evrtest::frameBody;

TEST(OtaReplyFramesTest, AFrameBodyIsTheFrameWithoutItsCheckedChecksumAndLineEnd)
{
    EXPECT_EQ("$0101:*", frameBody(finishFrame("$0101:*")));
    EXPECT_NONFATAL_FAILURE(frameBody("$0101:*9708\r\n"), "checkFrameChecksum");
}

TEST(OtaReplyFramesTest, IdentityReply)
{
    EXPECT_EQ("$0181:0803,\"1234 5678 90\",02bc,0012,\"1.2.3\",02,\"2026-12-17 10:20:30\"*",
              frameBody(machineIdReplyFrame(1, evrtest::identityReply())));
}

TEST(OtaReplyFramesTest, ValueRepliesByTypeLetter)
{
    struct Case {
        std::uint8_t letter;
        const char* value;
    } cases[] = {{'b', "01,*"},
                 {'f', "\"-1.2345e+001\",*"},
                 {'l', "ffffffff,*"},
                 {'s', "\"abc\"*"},
                 {'w', "fedc,*"},
                 {'x', "89abcdef,*"},
                 {'y', "\"-1.23450000e+001\",*"},
                 {255, "*"}};
    for (const Case& c : cases) {
        EvrDbRespMsg reply(kValueReplyMail);
        reply.index = 0;
        reply.itemId = 20005;
        reply.count = 1;
        reply.typeLetter = c.letter;
        reply.boolValue = true;
        reply.realValue = -12.345;
        reply.longValue = -1;
        reply.wordValue = 0xfedc;
        reply.dwordValue = 0x89abcdef;
        reply.setTextValue("abc");
        char head[64];
        std::snprintf(head, sizeof(head), "$0391:00,00004e25,01,%02x,", c.letter);
        EXPECT_EQ(std::string(head) + c.value, frameBody(valueReplyFrame(3, reply))) << c.letter;
    }
    EvrDbRespMsg text(kValueReplyMail);
    text.typeLetter = 't';
    text.itemId = 1;
    text.index = 0;
    text.setTextValueUC(ZelStringUC(u"\u00e5"));
    EXPECT_EQ("$0391:00,00000001,01,74,\"\xc3\xa5\"*", frameBody(valueReplyFrame(3, text)));
}

TEST(OtaReplyFramesTest, LookupRepliesAndTheirRefusals)
{
    EvrDbRespMsg item(kItemIdReplyMail);
    item.itemId = 20005;
    EXPECT_EQ("$0492:00004e25*", frameBody(itemIdReplyFrame(4, item)));
    item.itemId = -1;
    EXPECT_EQ("$0400:15*\r\n", itemIdReplyFrame(4, item));

    EvrEventRespMsg event(kEventIdReplyMail);
    event.eventId = -100000 + 1;
    EXPECT_EQ("$05A0:fffe7961*", frameBody(eventIdReplyFrame(5, event)));
    event.eventId = kNoEventId;
    EXPECT_EQ("$0500:15*\r\n", eventIdReplyFrame(5, event));

    EvrDbRespMsg description(kItemDescriptionReplyMail);
    description.itemId = 20005;
    description.typeLetter = 'l';
    description.count = 2;
    description.storagePlace = 1;
    description.minValue = 0;
    description.maxValue = 100;
    description.itemName = "DBI_TEST_LONG";
    EXPECT_EQ("$0693:00004e25,6c,0002,01,\"0.0000e+000\",\"1.0000e+002\",\"DBI_TEST_LONG\",\"\"*",
              frameBody(itemDescriptionReplyFrame(6, description)));

    EvrEventRespMsg eventDescription(kEventDescriptionReplyMail);
    eventDescription.eventId = -90001;
    eventDescription.attribute1 = 2;
    eventDescription.kind = 1;
    eventDescription.attribute2 = 1;
    eventDescription.eventName = "EV_TEST";
    eventDescription.eventText = ZelStringUC(u"Text \u00f6");
    EXPECT_EQ("$07A1:fffea06f,02,01,01,\"EV_TEST\",\"Text \xc3\xb6\"*",
              frameBody(eventDescriptionReplyFrame(7, eventDescription)));
}
