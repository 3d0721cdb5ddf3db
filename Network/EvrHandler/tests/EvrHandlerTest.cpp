#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "Base/Mail/ReportMail.h"
#include "EvrHandler/EvrHandler.h"
#include "EvrHandler/EvrReplyMessages.h"
#include "EvrTestMachine.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace evr;
using namespace evrtest;

namespace {

class RecordingOutput : public IEvrHandlerOutput {
public:
    void toOtaServer(const Message& message) override { ota.push_back(mailOf(message)); }
    void toEventServer(const Message& message) override { events.push_back(mailOf(message)); }

    static ZelMail mailOf(const Message& message)
    {
        ZelMail mail;
        message.toMail(mail);
        return mail;
    }

    std::vector<ZelMail> ota;
    std::vector<ZelMail> events;
};

class EvrHandlerTest : public ::testing::Test {
protected:
    EvrHandlerTest() : events(700), handler(2048, identity, DataBaseAccess(machine.db.get()), &strings, nullptr, output, &clock)
    {
        fillEvents(events, false);
        handler.start(machine.table, events);
    }

    // The one reply of a request, read into the reply class.
    template <class Reply>
    Reply ask(const EvrMessage& request, std::int32_t mailId)
    {
        output.ota.clear();
        handler.onRequest(request);
        EXPECT_EQ(1u, output.ota.size());
        Reply reply(mailId);
        if (!output.ota.empty()) {
            EXPECT_EQ(mailId, output.ota[0].getMsgId());
            reply.fromMail(output.ota[0]);
        }
        return reply;
    }

    static EvrMessage request(std::int32_t type)
    {
        EvrMessage message(kRequestMail);
        message.setRequestType(type);
        return message;
    }
    static EvrMessage write(std::int32_t itemId, std::int32_t valueType)
    {
        EvrMessage message = request(kParameterWrite);
        message.setItemId(itemId);
        message.setItemIndex(0);
        message.setQualifier(0);
        message.setValueType(valueType);
        return message;
    }
    static EvrMessage read(std::int32_t itemId, const char* name = "")
    {
        EvrMessage message = request(kParameterRead);
        message.setItemId(itemId);
        message.setItemName(name);
        message.setItemIndex(0);
        message.setQualifier(0);
        return message;
    }

    TestDataBase machine;
    TestIdentity identity;
    TestStrings strings;
    ManualLocalClock clock{2026, 12, 17, 10, 20, 30};
    zel::eventreport::EventMap events;
    RecordingOutput output;
    EvrHandler handler;
};

} // namespace

TEST_F(EvrHandlerTest, IdentityCarriesTheMachineCodeCountsAndTime)
{
    const EvrMachineIdRespMsg reply = ask<EvrMachineIdRespMsg>(request(kMachineIdentity), kMachineIdReplyMail);
    EXPECT_EQ(0x0803, reply.machineCode);
    EXPECT_STREQ("1234 5678 90", reply.serialNumber.c_str());
    EXPECT_EQ(2, reply.eventCount);
    EXPECT_EQ(7, reply.itemCount);
    EXPECT_STREQ("1.2.3", reply.versionText.c_str());
    EXPECT_EQ(2, reply.boomCount);
    EXPECT_STREQ("2026-12-17 10:20:30", reply.dateTime.c_str());
}

TEST_F(EvrHandlerTest, WritesAreTakenAsTheItemsTypeWithinItsLimits)
{
    struct Case {
        std::int32_t value;
        bool accepted;
        std::int32_t stored;
    } cases[] = {{101, false, 5}, {100, true, 100}, {-1, false, 100}, {0, true, 0}, {42, true, 42}};
    for (const Case& c : cases) {
        // The request names a float; the long item still takes the first
        // 32 bits as a long.
        EvrMessage message = write(kLong, 1);
        message.setLongValue(c.value);
        const EvrDbRespMsg reply = ask<EvrDbRespMsg>(message, kWriteReplyMail);
        EXPECT_EQ('b', reply.typeLetter);
        EXPECT_EQ(c.accepted, reply.boolValue) << c.value;
        const EvrDbRespMsg value = ask<EvrDbRespMsg>(read(kLong), kValueReplyMail);
        EXPECT_EQ(c.stored, value.longValue) << c.value;
    }

    EvrMessage text = write(kTextUC, 4);
    text.setTextUC(ZelStringUC(u"\u00e5ngstr\u00f6m"));
    EXPECT_TRUE(ask<EvrDbRespMsg>(text, kWriteReplyMail).boolValue);
    EvrMessage textRead = read(-1, "DBI_TEST_TEXT_UC");
    const EvrDbRespMsg textValue = ask<EvrDbRespMsg>(textRead, kValueReplyMail);
    EXPECT_EQ('t', textValue.typeLetter);
    EXPECT_TRUE(textValue.getTextValueUC() == ZelStringUC(u"\u00e5ngstr\u00f6m"));

    EvrMessage real = write(kDouble, 7);
    real.setDoubleValue(1.5);
    EXPECT_FALSE(ask<EvrDbRespMsg>(real, kWriteReplyMail).boolValue);
    real.setDoubleValue(-0.5);
    EXPECT_TRUE(ask<EvrDbRespMsg>(real, kWriteReplyMail).boolValue);
    EXPECT_DOUBLE_EQ(-0.5, ask<EvrDbRespMsg>(read(kDouble), kValueReplyMail).realValue);

    // An element the item does not have: refused, and nothing written.
    EvrMessage outside = write(kLong, 0);
    outside.setQualifier(2);
    outside.setLongValue(1);
    EXPECT_FALSE(ask<EvrDbRespMsg>(outside, kWriteReplyMail).boolValue);
}

TEST_F(EvrHandlerTest, EachNumericTypeIsWrittenOnlyWithinItsLimits)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::int32_t item;
        std::function<void(EvrMessage&)> set;
        bool accepted;
    } cases[] = {
        {"float at its top", kFloat, [](EvrMessage& m) { m.setFloatValue(10.0f); }, true},
        {"float above", kFloat, [](EvrMessage& m) { m.setFloatValue(10.001f); }, false},
        {"float at its bottom", kFloat, [](EvrMessage& m) { m.setFloatValue(-10.0f); }, true},
        {"float NaN", kFloat, [nan](EvrMessage& m) { m.setFloatValue(nan); }, false},
        {"bool 1", kBool, [](EvrMessage& m) { m.setBoolValue(true); }, true},
        {"bool byte 2", kBool, [](EvrMessage& m) { m.setLongValue(2); }, false},
        {"word at its top", kWord, [](EvrMessage& m) { m.setWordValue(1000); }, true},
        {"word above", kWord, [](EvrMessage& m) { m.setWordValue(1001); }, false},
        {"double NaN", kDouble, [](EvrMessage& m) { m.setDoubleValue(std::numeric_limits<double>::quiet_NaN()); },
         false},
    };
    for (const Case& c : cases) {
        EvrMessage message = write(c.item, 0);
        c.set(message);
        EXPECT_EQ(c.accepted, ask<EvrDbRespMsg>(message, kWriteReplyMail).boolValue) << c.what;
    }
    EXPECT_FLOAT_EQ(-10.0f, static_cast<float>(ask<EvrDbRespMsg>(read(kFloat), kValueReplyMail).realValue));
    EXPECT_TRUE(ask<EvrDbRespMsg>(read(kBool), kValueReplyMail).boolValue);
    EXPECT_EQ(1000, ask<EvrDbRespMsg>(read(kWord), kValueReplyMail).wordValue);
}

TEST_F(EvrHandlerTest, UnknownItemsAreAnsweredWithTheNotFoundValues)
{
    const EvrDbRespMsg value = ask<EvrDbRespMsg>(read(4711), kValueReplyMail);
    EXPECT_EQ(-1, value.itemId);
    EXPECT_EQ(EvrDbRespMsg::kNoType, value.typeLetter);
    EXPECT_EQ(0, value.index);
    EXPECT_EQ(0, value.count);

    EvrMessage byName = request(kItemIdByName);
    byName.setItemName("DBI_TEST_FLOAT");
    EXPECT_EQ(kFloat, ask<EvrDbRespMsg>(byName, kItemIdReplyMail).itemId);
    byName.setItemName("DBI_test_float");
    EXPECT_EQ(-1, ask<EvrDbRespMsg>(byName, kItemIdReplyMail).itemId);
}

TEST_F(EvrHandlerTest, ItemDescriptionsByPositionFollowTheTableOrder)
{
    struct Case {
        bool byPosition;
        std::int32_t value;
        std::int32_t id;
        const char* name;
    } cases[] = {
        {true, 1, kLong, "DBI_TEST_LONG"}, {true, 7, kText, "DBI_TEST_TEXT"}, {true, 0, -1, "Error"},
        {true, 8, -1, "Error"},            {false, kWord, kWord, "DBI_TEST_WORD"}, {false, 4711, 4711, "Error"},
    };
    for (const Case& c : cases) {
        EvrMessage message = request(kItemDescription);
        if (c.byPosition) {
            message.setItemPosition(true, c.value);
        } else {
            message.setItemId(c.value);
        }
        const EvrDbRespMsg reply = ask<EvrDbRespMsg>(message, kItemDescriptionReplyMail);
        EXPECT_EQ(c.id, reply.itemId) << c.value;
        EXPECT_STREQ(c.name, reply.itemName.c_str()) << c.value;
    }
    EvrMessage message = request(kItemDescription);
    message.setItemPosition(true, 1);
    const EvrDbRespMsg first = ask<EvrDbRespMsg>(message, kItemDescriptionReplyMail);
    EXPECT_EQ('l', first.typeLetter);
    EXPECT_EQ(2, first.count);
    EXPECT_DOUBLE_EQ(100.0, first.maxValue);
    message.setItemPosition(true, 0);
    EXPECT_STREQ("DbId not found", ask<EvrDbRespMsg>(message, kItemDescriptionReplyMail).textB.c_str());
}

TEST_F(EvrHandlerTest, EventDescriptionsCarryTheTextOfLanguageZero)
{
    EvrMessage message = request(kEventDescription);
    message.setEventId(kOccurs);
    const EvrEventRespMsg reply = ask<EvrEventRespMsg>(message, kEventDescriptionReplyMail);
    EXPECT_EQ(kOccurs, reply.eventId);
    EXPECT_EQ(2, reply.attribute1);
    EXPECT_EQ(0, reply.kind);
    EXPECT_EQ(0, reply.attribute2);
    EXPECT_STREQ("EV_TEST_OCCURS", reply.eventName.c_str());
    EXPECT_TRUE(reply.eventText == ZelStringUC(u"T5/0"));
    EXPECT_EQ(2, strings.language);

    // Positions walk by ascending id; beyond the end the last is taken.
    struct Case {
        std::int32_t position;
        std::int32_t id;
    } cases[] = {{1, kOccurs}, {2, kStated}, {3, kStated}};
    for (const Case& c : cases) {
        message.setEventPosition(true, c.position);
        EXPECT_EQ(c.id, ask<EvrEventRespMsg>(message, kEventDescriptionReplyMail).eventId) << c.position;
    }
    // An event without a text, and an unknown event, carry what the table
    // answers for text id -1 (its missing-text marker), not an empty text.
    message.setEventPosition(false, 0);
    message.setEventId(kStated);
    EXPECT_TRUE(ask<EvrEventRespMsg>(message, kEventDescriptionReplyMail).eventText == ZelStringUC(u"T-1/0"));
    EvrMessage unknown = request(kEventDescription);
    unknown.setEventId(12345);
    const EvrEventRespMsg unknownReply = ask<EvrEventRespMsg>(unknown, kEventDescriptionReplyMail);
    EXPECT_EQ(kNoEventId, unknownReply.eventId);
    EXPECT_TRUE(unknownReply.eventText == ZelStringUC(u"T-1/0"));
    EXPECT_EQ(2, strings.language);

    EvrMessage byName = request(kEventIdByName);
    byName.setEventName("EV_TEST_STATED");
    EXPECT_EQ(kStated, ask<EvrEventRespMsg>(byName, kEventIdReplyMail).eventId);
    byName.setEventName("EV_NONE");
    EXPECT_EQ(kNoEventId, ask<EvrEventRespMsg>(byName, kEventIdReplyMail).eventId);
}

TEST_F(EvrHandlerTest, ReportsWaitOldestFirstUntilAnEventClientIsAttached)
{
    for (std::int32_t i = 0; i < 101; ++i) {
        ReportMail report;
        report.setEvent(1000 + i, (i % 2) == 0);
        report.setReportType(i == 0 ? 2 : -1);
        handler.onReport(report);
    }
    EXPECT_TRUE(output.events.empty());
    handler.onEventClientAttached();
    ASSERT_EQ(100u, output.events.size());
    EvrMessage first(kRequestMail);
    first.fromMail(output.events.front());
    EXPECT_EQ(kEventReport, first.getRequestType());
    EXPECT_EQ(1000, first.getEventId());
    EXPECT_TRUE(first.getState());
    EXPECT_EQ(3, first.getBoom());
    EXPECT_STREQ("2026-12-17 10:20:30", first.getText().c_str());
    EvrMessage last(kRequestMail);
    last.fromMail(output.events.back());
    EXPECT_EQ(1099, last.getEventId());
    EXPECT_EQ(0, last.getBoom());

    // Attached: at once. Lost: buffered again, flushed before newer ones.
    ReportMail report;
    report.setEvent(7, true);
    handler.onReport(report);
    EXPECT_EQ(101u, output.events.size());
    handler.onEventClientLost();
    handler.onReport(report);
    EXPECT_EQ(101u, output.events.size());
    handler.onEventClientAttached();
    EXPECT_EQ(102u, output.events.size());
}

TEST(EvrHandlerTables, AFullEventMapIsCopiedToo)
{
    TestDataBase machine;
    TestIdentity identity;
    zel::eventreport::EventMap events(2);
    fillEvents(events, false);
    ASSERT_EQ(events.getCapacity(), events.getCount());
    class NoOutput : public IEvrHandlerOutput {
    public:
        void toOtaServer(const Message& message) override
        {
            ZelMail mail = RecordingOutput::mailOf(message);
            reply.fromMail(mail);
        }
        void toEventServer(const Message&) override {}
        EvrEventRespMsg reply{kEventIdReplyMail};
    } output;
    EvrHandler handler(2048, identity, DataBaseAccess(machine.db.get()), nullptr, nullptr, output);
    handler.start(machine.table, events);
    EXPECT_EQ(2, handler.getEventCount());
    EvrMessage byName(kRequestMail);
    byName.setRequestType(kEventIdByName);
    byName.setEventName("EV_TEST_OCCURS");
    handler.onRequest(byName);
    EXPECT_EQ(kOccurs, output.reply.eventId);
}

TEST(EvrHandlerKeys, ARemoteKeyIsPressedAndReleasedOnTheKeySink)
{
    TestDataBase machine;
    TestIdentity identity;
    zel::eventreport::EventMap events(10);
    class Keys : public IEvrKeySink {
    public:
        void keyEvent(std::int32_t code, std::int32_t phase, std::int32_t) override
        {
            calls.push_back(code * 10 + phase);
        }
        std::vector<std::int32_t> calls;
    } keys;
    RecordingOutput output;
    EvrHandler handler(2048, identity, DataBaseAccess(machine.db.get()), nullptr, &keys, output);
    handler.start(machine.table, events);
    EvrMessage key(kRequestMail);
    key.setRequestType(kRemoteKey);
    key.setKeyCode(9);
    handler.onRequest(key);
    EXPECT_EQ((std::vector<std::int32_t>{30090, 30091}), keys.calls);
    EXPECT_TRUE(output.ota.empty());
}
