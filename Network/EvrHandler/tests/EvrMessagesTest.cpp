#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EvrHandler/EvrMessage.h"
#include "EvrHandler/EvrReplyMessages.h"
#include "EvrTestMachine.h"
#include "ZelGeneral/mail/ZelMail.h"

using namespace evr;

namespace {

template <class T>
T roundTrip(const Message& message, T into)
{
    ZelMail mail;
    message.toMail(mail);
    into.fromMail(mail);
    return into;
}

} // namespace

TEST(EvrMessagesTest, RequestsComeBackWithTheirFields)
{
    EvrMessage word(kRequestMail);
    word.setRequestType(kParameterWrite);
    word.setItemIndex(2);
    word.setItemId(20005);
    word.setQualifier(1);
    word.setValueType(5);
    word.setItemName("DBI_X");
    word.setWordValue(0xfedc);
    const EvrMessage back = roundTrip(word, EvrMessage(kRequestMail));
    EXPECT_EQ(kParameterWrite, back.getRequestType());
    EXPECT_EQ(2, back.getItemIndex());
    EXPECT_EQ(20005, back.getItemId());
    EXPECT_EQ(1, back.getQualifier());
    EXPECT_EQ(5, back.getValueType());
    EXPECT_STREQ("DBI_X", back.getItemName().c_str());
    EXPECT_EQ(0xfedc, back.getWordValue());

    EvrMessage report(kRequestMail);
    report.setRequestType(kEventReport);
    report.setEventId(-90001);
    report.setBoom(3);
    report.setState(true);
    report.setTextUC(ZelStringUC(u"\u00e5r"));
    const EvrMessage reportBack = roundTrip(report, EvrMessage(kRequestMail));
    EXPECT_EQ(-90001, reportBack.getEventId());
    EXPECT_EQ(3, reportBack.getBoom());
    EXPECT_TRUE(reportBack.getState());
    EXPECT_TRUE(reportBack.isTextUC());
    EXPECT_TRUE(reportBack.getTextUC() == ZelStringUC(u"\u00e5r"));

    EvrMessage key(kRequestMail);
    key.setRequestType(kRemoteKey);
    key.setKeyCode(9);
    EXPECT_EQ(9, roundTrip(key, EvrMessage(kRequestMail)).getKeyCode());
}

TEST(EvrMessagesTest, DescriptionRequestsCarryThePositionOrTheIdTheirFlagNames)
{
    const struct {
        std::int32_t type;
        bool byPosition;
    } cases[] = {
        {kItemDescription, true},
        {kItemDescription, false},
        {kEventDescription, true},
        {kEventDescription, false},
    };
    for (const auto& c : cases) {
        const bool item = c.type == kItemDescription;
        EvrMessage request(kRequestMail);
        request.setRequestType(c.type);
        request.setItemId(20005);
        request.setEventId(-90001);
        request.setItemPosition(c.byPosition, 7);
        request.setEventPosition(c.byPosition, 8);
        const EvrMessage back = roundTrip(request, EvrMessage(kRequestMail));
        // Only the key of the request's kind comes back; the rest is as in a fresh message.
        const EvrMessage fresh(kRequestMail);
        EXPECT_EQ(item ? c.byPosition : false, back.isItemByPosition()) << c.type << c.byPosition;
        EXPECT_EQ(item && c.byPosition ? 7 : 0, back.getItemPosition()) << c.type << c.byPosition;
        EXPECT_EQ(item && !c.byPosition ? 20005 : fresh.getItemId(), back.getItemId()) << c.type << c.byPosition;
        EXPECT_EQ(!item ? c.byPosition : false, back.isEventByPosition()) << c.type << c.byPosition;
        EXPECT_EQ(!item && c.byPosition ? 8 : 0, back.getEventPosition()) << c.type << c.byPosition;
        EXPECT_EQ(!item && !c.byPosition ? -90001 : fresh.getEventId(), back.getEventId()) << c.type << c.byPosition;
    }
}

TEST(EvrMessagesTest, TextsComeBackInTheWidthTheirFlagNames)
{
    for (const std::int32_t type : {kParameterWrite, kEventReport}) {
        for (const bool wide : {false, true}) {
            EvrMessage message(kRequestMail);
            message.setRequestType(type);
            message.setValueType(wide ? 4 : 3);
            if (wide) {
                message.setTextUC(ZelStringUC(u"\u00e5r"));
            } else {
                message.setText("bore");
            }
            const EvrMessage back = roundTrip(message, EvrMessage(kRequestMail));
            EXPECT_EQ(wide, back.isTextUC()) << type;
            if (wide) {
                EXPECT_TRUE(back.getTextUC() == ZelStringUC(u"\u00e5r")) << type;
                EXPECT_TRUE(back.getText().isEmpty()) << type;
            } else {
                EXPECT_STREQ("bore", back.getText().c_str()) << type;
                EXPECT_EQ(0, back.getTextUC().getLength()) << type;
            }
        }
    }
}

TEST(EvrMessagesTest, ItemRepliesCarryTheirTextInTheWidthTheirFlagNames)
{
    for (const bool wide : {false, true}) {
        EvrDbRespMsg reply(kValueReplyMail);
        reply.typeLetter = 't';
        if (wide) {
            reply.setTextValueUC(ZelStringUC(u"\u00e5r"));
        } else {
            reply.setTextValue("bore");
        }
        const EvrDbRespMsg back = roundTrip(reply, EvrDbRespMsg(kValueReplyMail));
        EXPECT_EQ(wide, back.isTextUC());
        if (wide) {
            EXPECT_TRUE(back.getTextValueUC() == ZelStringUC(u"\u00e5r"));
            EXPECT_TRUE(back.getTextValue().isEmpty());
        } else {
            EXPECT_STREQ("bore", back.getTextValue().c_str());
            EXPECT_EQ(0, back.getTextValueUC().getLength());
        }
    }
}

TEST(EvrMessagesTest, SettersRefuseValuesOutsideTheirRanges)
{
    EvrMessage message(kRequestMail);
    EXPECT_FALSE(message.setRequestType(15));
    EXPECT_EQ(0, message.getRequestType());
    EXPECT_FALSE(message.setValueType(8));
    EXPECT_EQ(-1, message.getValueType());
    EXPECT_FALSE(message.setItemIndex(8));
    EXPECT_EQ(-2, message.getItemIndex());
    EXPECT_TRUE(message.setItemIndex(-1));

    // A mail whose type is unknown reads as no request.
    ZelMail mail;
    mail.putShort(15);
    EvrMessage read(kRequestMail);
    read.setRequestType(kEventRaise);
    read.fromMail(mail);
    EXPECT_EQ(0, read.getRequestType());
    EXPECT_EQ(-1, read.getValueType());
}

TEST(EvrMessagesTest, ItemRepliesCarryLimitsCutTowardZero)
{
    EvrDbRespMsg reply(kItemDescriptionReplyMail);
    reply.itemId = 7;
    reply.itemName = "DBI_Y";
    reply.typeLetter = 'y';
    reply.realValue = 0.125;
    reply.minValue = 0.5;
    reply.maxValue = 99.9;
    reply.setTextValue("txt");
    const EvrDbRespMsg back = roundTrip(reply, EvrDbRespMsg(kItemDescriptionReplyMail));
    EXPECT_EQ(7, back.itemId);
    EXPECT_DOUBLE_EQ(0.125, back.realValue);
    EXPECT_DOUBLE_EQ(0.0, back.minValue);
    EXPECT_DOUBLE_EQ(99.0, back.maxValue);
    EXPECT_STREQ("txt", back.getTextValue().c_str());
}

TEST(EvrMessagesTest, TheMachineIdentityGoesInItsFieldsWidthsAndComesBack)
{
    const EvrMachineIdRespMsg reply = evrtest::identityReply();
    ZelMail expected;
    expected.putWord(0x0803);
    expected.putObject(ZelString("1234 5678 90"));
    expected.putWord(700);
    expected.putWord(18);
    expected.putObject(ZelString("1.2.3"));
    expected.putByte(2);
    expected.putObject(ZelString("2026-12-17 10:20:30"));
    for (const EvrMachineIdRespMsg& message : {reply, roundTrip(reply, EvrMachineIdRespMsg())}) {
        ZelMail mail;
        message.write(mail);
        ASSERT_EQ(expected.getCursor(), mail.getCursor());
        EXPECT_EQ(0, std::memcmp(expected.data(), mail.data(), static_cast<std::size_t>(mail.getCursor())));
    }
}

TEST(EvrMessagesTest, EventTextsAreCutToThePayload)
{
    EvrEventRespMsg reply(kEventDescriptionReplyMail);
    reply.eventId = -90001;
    reply.eventName = "EV_NAME_OF_20_CHARS_";
    std::u16string text(150, u'x');
    reply.eventText = ZelStringUC(text.c_str());
    const EvrEventRespMsg back = roundTrip(reply, EvrEventRespMsg(kEventDescriptionReplyMail));
    EXPECT_STREQ("EV_NAME_OF_20_CHARS_", back.eventName.c_str());
    // 200 bytes - 16 for the longs - 21 for the name, 2 a unit, one zero unit.
    EXPECT_EQ((200 - 16 - 21) / 2 - 1, back.eventText.getLength());
}
