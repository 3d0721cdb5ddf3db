#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "database/ItemTestSupport.h"

namespace {

class DbItemPropagationTest : public ::testing::Test, public ItemFixture {
protected:
    std::vector<DbMessage> takeMessages()
    {
        std::vector<DbMessage> sent = frames.messages();
        frames.clear();
        return sent;
    }
    std::vector<SentMails::Sent> takeMails()
    {
        std::vector<SentMails::Sent> sent = mails.sent;
        mails.sent.clear();
        return sent;
    }
    static std::vector<unsigned char> longBytes(std::int32_t value)
    {
        return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    }
    static std::vector<std::int32_t> types(const std::vector<DbMessage>& sent)
    {
        std::vector<std::int32_t> result;
        for (const DbMessage& m : sent) {
            result.push_back(m.type);
        }
        return result;
    }

    const ProcessIdent first{31, 0, 2};
    const ProcessIdent second{32, 0, 2};
    const ProcessIdent third{33, 0, 2};
};

} // namespace

TEST_F(DbItemPropagationTest, MessagesLeaveAsDatabaseFramesOfTheOwnModule)
{
    auto item = make(numeric(0, 1, 0.0, 0.0, 100.0), false, 3);
    std::int32_t out = 0;
    item->getLong(out, 0);
    ASSERT_EQ(1u, frames.mails.size());
    const CanMail& mail = frames.mails[0];
    EXPECT_EQ(0, mail.net);
    EXPECT_EQ(7, mail.functionCode);
    EXPECT_EQ(0, mail.broadcast);
    EXPECT_EQ(2, mail.module);
    EXPECT_FALSE(frames.locals[0]);
    EXPECT_EQ(4, mail.length);
    const std::vector<unsigned char> expected = {0x13, 0x01, 0xF4, 0x00};
    EXPECT_EQ(expected, std::vector<unsigned char>(mail.data, mail.data + 4)) << "read request, unit 3, id 500";
}

TEST_F(DbItemPropagationTest, UnsubscribedRemoteReadFetchesForOneReadOnly)
{
    auto item = make(numeric(0, 2, 0.0, 0.0, 100.0), false);
    std::int32_t out = -1;
    EXPECT_FALSE(item->getLong(out, 1));
    EXPECT_FALSE(item->getLong(out, 1));
    EXPECT_FALSE(item->getLong(out, 1));
    std::vector<DbMessage> sent = takeMessages();
    ASSERT_EQ(1u, sent.size()) << "one request while it is outstanding";
    EXPECT_EQ(DbMessage::READ_REQUEST, sent[0].type);
    EXPECT_EQ(1, sent[0].index);

    item->receive(message(DbMessage::READ_REPLY, 1, longBytes(42)), true, false);
    EXPECT_TRUE(item->getLong(out, 1));
    EXPECT_EQ(42, out);
    EXPECT_TRUE(item->isWritten(1));
    EXPECT_TRUE(takeMails().empty()) << "a reply tells no subscriber";

    EXPECT_FALSE(item->getLong(out, 1)) << "the fetched value served one read";
    EXPECT_EQ(std::vector<std::int32_t>{DbMessage::READ_REQUEST}, types(takeMessages()));
}

TEST_F(DbItemPropagationTest, ReplyWithoutAnOutstandingFetchIsIgnored)
{
    auto item = make(numeric(0, 1, 0.0, 0.0, 100.0), false);
    item->receive(message(DbMessage::READ_REPLY, 0, longBytes(42)), true, false);
    std::int32_t out = 0;
    EXPECT_FALSE(item->getLong(out, 0));
    item->receive(message(DbMessage::READ_REPLY, 0, longBytes(42)), false, false);
    EXPECT_FALSE(item->getLong(out, 0)) << "not addressed";
}

TEST_F(DbItemPropagationTest, SubscribedRemoteElementStaysCurrent)
{
    auto item = make(numeric(0, 1, 0.0, 0.0, 100.0), false);
    item->subscribe(first, 0, false, true);
    std::vector<DbMessage> sent = takeMessages();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(DbMessage::SUBSCRIBE, sent[0].type);
    EXPECT_EQ(1, sent[0].length);
    EXPECT_EQ(0, sent[0].data[0]);
    EXPECT_EQ(std::vector<std::uint32_t>{5}, clock.sleeps());
    EXPECT_TRUE(takeMails().empty()) << "no value is held yet";
    std::int32_t out = 0;
    EXPECT_FALSE(item->getLong(out, 0));
    EXPECT_TRUE(takeMessages().empty()) << "the subscription's answer is awaited";

    item->receive(message(DbMessage::VALUE_UPDATE, 0, longBytes(0)), true, false);
    std::vector<SentMails::Sent> told = takeMails();
    ASSERT_EQ(1u, told.size()) << "the first value is news even when it equals the default";
    EXPECT_EQ(first, told[0].receiver);
    EXPECT_EQ(-20, told[0].messageId);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(item->getLong(out, 0));
    }
    EXPECT_TRUE(takeMessages().empty());

    item->receive(message(DbMessage::VALUE_UPDATE, 0, longBytes(0)), true, false);
    EXPECT_TRUE(takeMails().empty()) << "unchanged";
    item->receive(message(DbMessage::VALUE_UPDATE, 0, longBytes(9)), true, false);
    told = takeMails();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(9, told[0].order.getLong());
    EXPECT_TRUE(item->getLong(out, 0));
    EXPECT_EQ(9, out);
}

TEST_F(DbItemPropagationTest, SubscribersThatAskForAlwaysHearEveryWrite)
{
    auto item = make(numeric(0, 1, 0.0, 0.0, 100.0));
    item->subscribe(first, 0, false, true);
    item->subscribe(second, 0, true, true);
    item->subscribe(third, 0, true, false);
    EXPECT_EQ(2u, takeMails().size()) << "each mail subscriber is told the current value at once";
    EXPECT_TRUE(frames.mails.empty()) << "a local subscription sends nothing";

    item->setLong(0, 0, false, false);
    std::vector<SentMails::Sent> told = takeMails();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(second, told[0].receiver) << "no mail for the subscriber that asked for none";
    item->setLong(3, 0, false, false);
    EXPECT_EQ(2u, takeMails().size());
}

TEST_F(DbItemPropagationTest, RepeatedSubscriptionsAreCounted)
{
    auto item = make(numeric(0, 1, 0.0, 0.0, 100.0), false);
    item->subscribe(first, 0, false, true);
    item->subscribe(first, 0, false, true);
    item->receive(message(DbMessage::VALUE_UPDATE, 0, longBytes(1)), true, false);
    EXPECT_EQ(1u, takeMails().size()) << "one record per process";
    EXPECT_EQ(std::vector<std::int32_t>{DbMessage::SUBSCRIBE}, types(takeMessages()));

    item->unsubscribe(first, 0, true);
    EXPECT_TRUE(takeMessages().empty());
    item->receive(message(DbMessage::VALUE_UPDATE, 0, longBytes(2)), true, false);
    EXPECT_EQ(1u, takeMails().size()) << "still subscribed with mails";

    item->unsubscribe(first, 0, true);
    std::vector<DbMessage> sent = takeMessages();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(DbMessage::UNSUBSCRIBE, sent[0].type);
    EXPECT_EQ(0, sent[0].data[0]);
    item->receive(message(DbMessage::VALUE_UPDATE, 0, longBytes(3)), true, false);
    EXPECT_TRUE(takeMails().empty());
    std::int32_t out = 0;
    EXPECT_FALSE(item->getLong(out, 0)) << "uncached again";
    takeMessages();

    item->unsubscribe(second, 0, true);
    EXPECT_TRUE(takeMessages().empty()) << "an unknown process changes nothing";
}

TEST_F(DbItemPropagationTest, RemoteAlwaysSubscriptionsAreAnnouncedOnce)
{
    auto item = make(numeric(0, 1, 0.0, 0.0, 100.0), false);
    item->subscribe(first, 0, false, false);
    item->subscribe(second, 0, true, false);
    item->subscribe(third, 0, true, false);
    std::vector<DbMessage> sent = takeMessages();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(DbMessage::SUBSCRIBE, sent[0].type);
    EXPECT_EQ(0, sent[0].data[0]);
    EXPECT_EQ(DbMessage::ALWAYS, sent[1].type);
    EXPECT_EQ(1, sent[1].data[0]);
    EXPECT_EQ((std::vector<std::uint32_t>{5, 5}), clock.sleeps());

    item->unsubscribe(third, 0, false);
    EXPECT_TRUE(takeMessages().empty());
    item->unsubscribe(second, 0, false);
    sent = takeMessages();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(DbMessage::ALWAYS, sent[0].type);
    EXPECT_EQ(0, sent[0].data[0]);

    item->subscribe(second, 0, true, false);
    item->unsubscribe(first, 0, false);
    item->unsubscribe(second, 0, false);
    sent = takeMessages();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(DbMessage::UNSUBSCRIBE, sent[1].type);
    EXPECT_EQ(1, sent[1].data[0]) << "the last subscription wanted every write";
}

TEST_F(DbItemPropagationTest, OwnerOffersChangesToSubscribedModules)
{
    auto item = make(numeric(0, 2, 0.0, 0.0, 100.0));
    item->setLong(5, 1, true, false);
    EXPECT_TRUE(takeMessages().empty()) << "no module subscribed";

    item->receive(message(DbMessage::SUBSCRIBE, 1, {0}), true, false);
    std::vector<DbMessage> sent = takeMessages();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(DbMessage::VALUE_UPDATE, sent[0].type);
    EXPECT_EQ(1, sent[0].index);
    EXPECT_EQ(5, sent[0].data[0]) << "the answer carries the current value";

    item->setLong(6, 1, true, false);
    EXPECT_EQ(std::vector<std::int32_t>{DbMessage::VALUE_UPDATE}, types(takeMessages()));
    item->setLong(6, 1, true, false);
    EXPECT_TRUE(takeMessages().empty()) << "unchanged";
    item->setLong(7, 1, false, false);
    EXPECT_TRUE(takeMessages().empty()) << "not propagated";
    item->setLong(7, 0, true, false);
    EXPECT_TRUE(takeMessages().empty()) << "nobody subscribed element 0";

    item->receive(message(DbMessage::ALWAYS, 1, {1}), true, false);
    item->setLong(7, 1, true, false);
    EXPECT_EQ(std::vector<std::int32_t>{DbMessage::VALUE_UPDATE}, types(takeMessages()));
    item->receive(message(DbMessage::ALWAYS, 1, {0}), true, false);
    item->setLong(7, 1, true, false);
    EXPECT_TRUE(takeMessages().empty());

    item->receive(message(DbMessage::UNSUBSCRIBE, 1, {0}), true, false);
    item->setLong(8, 1, true, false);
    EXPECT_TRUE(takeMessages().empty());

    item->setLong(8, 1, true, true);
    EXPECT_EQ(std::vector<std::int32_t>{DbMessage::VALUE_UPDATE}, types(takeMessages())) << "a broadcast always goes";

    ZelVector<std::int32_t> values(2, 1);
    item->receive(message(DbMessage::SUBSCRIBE, 0, {0}), true, false);
    item->receive(message(DbMessage::SUBSCRIBE, 1, {0}), true, false);
    takeMessages();
    item->setLongVector(values, false, true);
    sent = takeMessages();
    ASSERT_EQ(2u, sent.size()) << "every element of a vector, the last first";
    EXPECT_EQ(1, sent[0].index);
    EXPECT_EQ(0, sent[1].index);
}

TEST_F(DbItemPropagationTest, RemoteSubscriptionMessagesOnlyReachTheAddressedOwner)
{
    auto owner = make(numeric(0, 1, 0.0, 0.0, 100.0));
    owner->receive(message(DbMessage::SUBSCRIBE, 0, {0}), false, true);
    auto copy = make(numeric(0, 1, 0.0, 0.0, 100.0), false);
    copy->receive(message(DbMessage::SUBSCRIBE, 0, {0}), true, false);
    copy->receive(message(DbMessage::READ_REQUEST, 0), true, false);
    EXPECT_TRUE(takeMessages().empty());
    owner->setLong(3, 0, true, false);
    EXPECT_TRUE(takeMessages().empty());

    FailedChecks checks;
    owner->receive(message(DbMessage::UNSUBSCRIBE, 0, {0}), true, false);
    ASSERT_EQ(1u, checks.count()) << "no remote subscription to end";
    EXPECT_EQ(0u, checks.texts()[0].find("DbItemImpl.cpp(500)@")) << "reported with the item id";
}

TEST_F(DbItemPropagationTest, OwnerAnswersReadRequests)
{
    auto item = make(numeric(0, 2, 0.0, 0.0, 100.0));
    item->setLong(77, 1, false, false);
    item->receive(message(DbMessage::READ_REQUEST, 1), true, false);
    std::vector<DbMessage> sent = takeMessages();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(DbMessage::READ_REPLY, sent[0].type);
    EXPECT_EQ(1, sent[0].index);
    EXPECT_EQ(4, sent[0].length);
    EXPECT_EQ(77, sent[0].data[0]);
    item->receive(message(DbMessage::READ_REQUEST, 1), false, false);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(DbItemPropagationTest, WritesTravelToTheOwnerAndBack)
{
    auto copy = make(numeric(0, 1, 0.0, 0.0, 100.0), false);
    copy->subscribe(first, 0, false, true);
    takeMessages();
    copy->setLong(12, 0, true, false);
    std::vector<DbMessage> sent = takeMessages();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(DbMessage::WRITE, sent[0].type);
    EXPECT_EQ(12, sent[0].data[0]);
    EXPECT_EQ(1u, takeMails().size()) << "the own subscribers hear of the change at once";

    auto owner = make(numeric(0, 1, 0.0, 0.0, 100.0));
    owner->subscribe(second, 0, false, true);
    owner->receive(message(DbMessage::SUBSCRIBE, 0, {0}), true, false);
    takeMails();
    takeMessages();
    owner->receive(sent[0], true, false);
    std::int32_t out = 0;
    owner->getLong(out, 0);
    EXPECT_EQ(12, out);
    EXPECT_EQ(1u, takeMails().size());
    EXPECT_EQ(std::vector<std::int32_t>{DbMessage::VALUE_UPDATE}, types(takeMessages())) << "offered on";

    copy->receive(sent[0], true, false);
    EXPECT_TRUE(takeMails().empty()) << "a remote instance ignores a write addressed to the owner";
}

TEST_F(DbItemPropagationTest, MirroredWritesReachTheOtherUnitsWithoutEcho)
{
    auto otherUnit = make(numeric(0, 1, 0.0, 0.0, 100.0), false, 1);
    otherUnit->subscribe(first, 0, false, true);
    takeMessages();
    otherUnit->receive(message(DbMessage::WRITE, 0, longBytes(21), 500, 2), false, true);
    std::vector<SentMails::Sent> told = takeMails();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(1, told[0].order.getDataBaseIdent().unit);
    EXPECT_EQ(21, told[0].order.getLong());
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(otherUnit->isWritten(0));
}

TEST_F(DbItemPropagationTest, TextSubscriptionIsAnsweredFromTheTerminatorDown)
{
    auto item = make(DataBaseTableItem(500, "DBI_T", 1, 0, 20, ZelString("abcdefghij"), 0, -1));
    item->receive(message(DbMessage::SUBSCRIBE, 0, {0}), true, false);
    std::vector<DbMessage> sent = takeMessages();
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ(2, sent[0].index);
    EXPECT_EQ(1, sent[1].index);
    EXPECT_EQ(0, sent[2].index);
    EXPECT_EQ('i', sent[0].data[0]);
    EXPECT_EQ('a', sent[2].data[0]);

    item->setString(ZelString("abcdefghij"), 0, true, false);
    EXPECT_TRUE(takeMessages().empty()) << "unchanged, and nobody wants every write";
    item->setString(ZelString("abcdefghiX"), 0, true, false);
    EXPECT_EQ(3u, takeMessages().size()) << "changed: every element the text uses";
    item->receive(message(DbMessage::ALWAYS, 0, {1}), true, false);
    item->setString(ZelString("abcdefghiX"), 0, true, false);
    sent = takeMessages();
    ASSERT_EQ(1u, sent.size()) << "unchanged: element 0 alone";
    EXPECT_EQ(0, sent[0].index);
}

TEST_F(DbItemPropagationTest, RemoteTextUpdatesTellTheSubscribersAtElementZero)
{
    auto item = make(DataBaseTableItem(500, "DBI_T", 1, 0, 10, ZelString(""), 0, -1), false);
    item->subscribe(first, 0, false, true);
    item->receive(message(DbMessage::VALUE_UPDATE, 1, {'e', 0, 0, 0}), true, false);
    EXPECT_TRUE(takeMails().empty());
    item->receive(message(DbMessage::VALUE_UPDATE, 0, {'a', 'b', 'c', 'd'}), true, false);
    EXPECT_EQ(1u, takeMails().size());
    ZelString out;
    std::int32_t position = 0;
    EXPECT_TRUE(item->getString(out, position));
    EXPECT_EQ(ZelString("abcde"), out);
}

TEST_F(DbItemPropagationTest, DoublesTravelInTwoHalves)
{
    auto owner = make(numeric(7, 2, -10.0, 0.0, 10.0));
    owner->receive(message(DbMessage::SUBSCRIBE, 1, {0}), true, false);
    takeMessages();
    owner->setDouble(1.5, 1, true, false);
    std::vector<DbMessage> sent = takeMessages();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(1 + 128, sent[0].index);
    EXPECT_EQ(1, sent[1].index);

    auto copy = make(numeric(7, 2, -10.0, 0.0, 10.0), false);
    copy->subscribe(first, 1, false, true);
    copy->receive(sent[0], true, false);
    double out = 0.0;
    EXPECT_FALSE(copy->getDouble(out, 1)) << "a first half alone changes nothing";
    EXPECT_TRUE(takeMails().empty());
    copy->receive(sent[1], true, false);
    EXPECT_TRUE(copy->getDouble(out, 1));
    EXPECT_EQ(1.5, out);
    EXPECT_EQ(1u, takeMails().size());
}

TEST_F(DbItemPropagationTest, ChangeMailsCarryTheKeyKindAndValue)
{
    auto item = make(numeric(5, 3, 0.0, 0.0, 1000.0), true, 1);
    item->subscribe(first, 2, false, true);
    item->setWord(999, 2, false, false);
    std::vector<SentMails::Sent> told = takeMails();
    ASSERT_EQ(2u, told.size());
    const DataBaseIdent key = told[1].order.getDataBaseIdent();
    EXPECT_EQ(500, key.id);
    EXPECT_EQ(1, key.unit);
    EXPECT_EQ(2, key.index);
    EXPECT_EQ(5, told[1].order.getType());
    EXPECT_EQ(999, told[1].order.getWord());

    auto single = make(numeric(0, 1, 0.0, 0.0, 1000.0), true, 0, false, true);
    single->subscribe(first, 0, false, true);
    told = takeMails();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(2, told[0].order.getDataBaseIdent().unit) << "a single instance names the own unit";
}

TEST_F(DbItemPropagationTest, ConnectionChangesMailEverySubscriber)
{
    auto item = make(numeric(0, 2, 0.0, 0.0, 100.0), false);
    item->subscribe(first, 0, false, false);
    item->subscribe(second, 1, false, true);
    item->subscribe(third, 1, true, false);
    takeMails();
    item->notifyAllSubscribers(false);
    std::vector<SentMails::Sent> told = takeMails();
    ASSERT_EQ(3u, told.size()) << "whatever the subscriptions asked for";
    EXPECT_EQ(first, told[0].receiver);
    EXPECT_EQ(second, told[1].receiver);
    EXPECT_EQ(third, told[2].receiver);
}

TEST_F(DbItemPropagationTest, BadMessagesAreReportedAndIgnored)
{
    auto item = make(numeric(0, 2, 0.0, 0.0, 100.0));
    FailedChecks checks;
    item->receive(message(7, 0), true, false);
    item->receive(message(DbMessage::WRITE, 2, longBytes(5)), true, false);
    item->receive(message(DbMessage::SUBSCRIBE, 200, {1}), true, false);
    EXPECT_EQ(3u, checks.count());
    EXPECT_EQ(0u, checks.texts()[0].find("DbItemPropagation.cpp(7)@"));
    EXPECT_TRUE(takeMessages().empty());
    ZelVector<std::int32_t> out(2);
    item->getLongVector(out);
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ(0, out[1]);
}
