/*
 * Checks how the datapoint server turns configurations into shared datapoints and change mails
 * into notifications. A request is looked up by item, unit and element, bound through the test
 * database on first use, and answered with the same object afterwards. A change mail takes the
 * same lookup from the other side: its id, unit, index and value kind lead to the datapoint whose
 * subscribers are called. Both sides must therefore agree on one identity per element, also when
 * they run on different threads. Mails are either built by hand here or taken from those the items
 * sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/datapoint/DbDatapointServer.h"
#include "ZelGeneral/datapoint/DbExceptions.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"
#include "datapoint/DatapointTestSupport.h"
#include "datapoint/DbTestSupport.h"

using namespace zel::datapoint;
using dbtest::DbFixture;
using dbtest::elementConfig;
using dptest::RecordingSubscriber;

namespace {

// A change mail of the item element with the value kind.
ZelMail serverChangeMail(std::int32_t id, std::int32_t index, std::int32_t kind, std::int32_t unit = 2)
{
    // Building the order by hand lets a test use ids and kinds that the fixture's items do not
    // have, such as id 999 or kind 8.
    DbParamOrder order;
    order.initShort(id, unit, 0, 0, kind, index, 1);
    ZelMail mail;
    order.toMail(mail);
    return mail;
}

// Hands the mail over as an event through the handler interface. The result has to be true even
// for a mail that changes nothing, so an unknown kind or item still counts as handled. The event
// is reference counted and therefore lives on the heap.
void handleMail(DbDatapointServer& server, const ZelMail& mail)
{
    const boost::intrusive_ptr<DbParamOrderMailEvent> event(new DbParamOrderMailEvent(2, mail));
    zel::events::IEventHandler& handler = server;
    EXPECT_TRUE(handler.handle(*event));
}

// The order of the members matters. The server is built from the fixture, the owner and the mail
// service, so it comes last. It is then destroyed first, while the mail service it removes itself
// from still exists.
class DbDatapointServerTest : public ::testing::Test {
protected:
    DbDatapointServerTest() : server(&fixture.access, owner, &mails) {}

    DbFixture fixture;
    dbtest::RecordingMailService mails;
    const ProcessIdent owner{77};
    DbDatapointServer server;
};

} // namespace

TEST_F(DbDatapointServerTest, EqualElementsUnderOtherNamesAreOneDatapointNamedAfterTheItem)
{
    LongDatapoint& a = server.getLongDatapoint(elementConfig(dbtest::kLongs, 4, 2, "first name"));
    // The name is not part of a datapoint's identity; item, unit and index are equal, so the
    // second request finds the first object.
    LongDatapoint& b = server.getLongDatapoint(elementConfig(dbtest::kLongs, 4, 2, "second name"));
    EXPECT_EQ(&a, &b);
    EXPECT_STREQ(a.getConfig().getName().c_str(), "DBI_TEST");
    EXPECT_FALSE(a.isIndexed());
}

TEST_F(DbDatapointServerTest, ItServesDatabaseConfigurationsOnly)
{
    EXPECT_TRUE(server.supports(elementConfig(dbtest::kLongs, 0)));
    EXPECT_TRUE(server.supports(DbVectorDatapointConfig(dbtest::kLongs, 2)));
    EXPECT_FALSE(server.supports(DatapointConfig(ZelString("x"), 0)));
    EXPECT_FALSE(server.supports(VectorDatapointConfig(ZelString("x"))));
    EXPECT_FALSE(server.supports(GroupConfig(ZelString("g"))));
    // Support depends on the type of the configuration: a plain one is refused with an exception,
    // whatever its name.
    EXPECT_THROW(server.getLongDatapoint(DatapointConfig(ZelString("x"), 0)), NotSupportedConfigException);
    EXPECT_THROW(server.getLongVectorDatapoint(VectorDatapointConfig(ZelString("x"))), NotSupportedConfigException);
    EXPECT_NE(failuretest::thrownText<zel::exception::NotSupportedOperationException>(
                  [&] { server.getGroup(GroupConfig(ZelString("g"))); })
                  .find("Groups are currently not supported by this server"),
              std::string::npos);
}

TEST_F(DbDatapointServerTest, AnItemTheDatabaseCannotBindIsRefusedAndNotKept)
{
    EXPECT_THROW(server.getFloatDatapoint(elementConfig(999, 0)), DbNoAccessException);
    EXPECT_THROW(server.getFloatDatapoint(elementConfig(dbtest::kLongs, 0)), DbNoAccessException) << "another kind";
    // Registers the missing id with the float item's entry. Had the failed request above left
    // something behind, this one could not read 1.5.
    fixture.db.entries[999] = fixture.db.entries[dbtest::kFloat];
    EXPECT_FLOAT_EQ(server.getFloatDatapoint(elementConfig(999, 0)).get(), 1.5f) << "a later request tries again";
}

TEST_F(DbDatapointServerTest, TheServerIsAMailHandlerOfItsContextWhileItLives)
{
    EXPECT_EQ(mails.handlers, (std::vector<zel::mail::IMailHandler*>{&server}));
    {
        // Construction adds the handler and destruction removes it, so the count goes from 1 to 2
        // and back to 1 with the block.
        DbDatapointServer second(&fixture.access, ProcessIdent(78), &mails);
        EXPECT_EQ(mails.handlers.size(), 2u);
    }
    EXPECT_EQ(mails.handlers.size(), 1u);
}

TEST_F(DbDatapointServerTest, ChangeMailsNotifyTheElementsSubscribersOnce)
{
    FloatDatapoint& flow = server.getFloatDatapoint(elementConfig(dbtest::kFloat, 0));
    RecordingSubscriber subscriber;
    flow.subscribe(DatapointSubscription(&subscriber));
    // Subscribing made the item send its current value; that mail is dropped so that just the one
    // built below can be counted.
    fixture.items.mails.sent.clear();
    handleMail(server, serverChangeMail(dbtest::kFloat, 0, DB_KIND_FLOAT));
    ASSERT_EQ(subscriber.calls.size(), 1u);
    EXPECT_EQ(subscriber.calls[0], &flow);

    handleMail(server, serverChangeMail(dbtest::kFloat, 0, 8));
    EXPECT_EQ(subscriber.calls.size(), 1u) << "an unknown value kind changes nothing";
    flow.unsubscribe(&subscriber);
}

TEST_F(DbDatapointServerTest, AChangeMailReachesTheDatapointOfItsValueKind)
{
    struct KindCase {
        const char* name;
        std::int32_t id;
        std::int32_t kind;
        // Member functions with different return types fit here because each returns a reference
        // to a class derived from the common datapoint type.
        std::function<Datapoint&(IDatapointServer&, const DatapointConfig&)> datapoint;
    };
    const KindCase cases[] = {
        {"long", dbtest::kLongs, DB_KIND_LONG, &IDatapointServer::getLongDatapoint},
        {"float", dbtest::kFloat, DB_KIND_FLOAT, &IDatapointServer::getFloatDatapoint},
        {"bool", dbtest::kBools, DB_KIND_BOOL, &IDatapointServer::getBoolDatapoint},
        {"text", dbtest::kText, DB_KIND_STRING, &IDatapointServer::getStringDatapoint},
        {"word", dbtest::kWord, DB_KIND_WORD, &IDatapointServer::getWordDatapoint},
        {"dword", dbtest::kDWord, DB_KIND_DWORD, &IDatapointServer::getDWordDatapoint},
        {"double", dbtest::kDouble, DB_KIND_DOUBLE, &IDatapointServer::getDoubleDatapoint},
        {"16-bit text", dbtest::kTextUC, DB_KIND_STRING_UC, &IDatapointServer::getStringUCDatapoint},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        Datapoint& datapoint = c.datapoint(server, elementConfig(c.id, 0));
        RecordingSubscriber subscriber;
        datapoint.subscribe(DatapointSubscription(&subscriber));
        FailedChecks checks;
        handleMail(server, serverChangeMail(c.id, 0, c.kind));
        EXPECT_EQ(subscriber.calls, (std::vector<Datapoint*>{&datapoint}));
        EXPECT_EQ(checks.count(), 0u);
        // The subscriber lives for one pass of the loop while the datapoint stays in the server,
        // so it has to be taken out before the pass ends.
        datapoint.unsubscribe(&subscriber);
    }
}

TEST_F(DbDatapointServerTest, AChangeMailForAnElementNobodyAskedForMakesItAndNotifiesNoOne)
{
    // Element 3 has not been requested yet. The mail must be handled without a subscriber to call,
    // and a later request must still get a working datapoint that reads the default 5.
    handleMail(server, serverChangeMail(dbtest::kLongs, 3, DB_KIND_LONG));
    RecordingSubscriber subscriber;
    LongDatapoint& third = server.getLongDatapoint(elementConfig(dbtest::kLongs, 3));
    EXPECT_EQ(third.get(), 5);

    FailedChecks checks;
    handleMail(server, serverChangeMail(999, 0, DB_KIND_LONG));
    EXPECT_EQ(checks.count(), 1u) << "a mail of an unknown item is reported, not thrown";
}

TEST_F(DbDatapointServerTest, RequestsForTheOwnUnitMeetTheChangeMailsOfTheItemsUnit)
{
    // Unit -1 stands for the own unit, while the item sits on unit 2 and its mails say 2. If the
    // two were kept as separate datapoints, the mail would reach one without subscribers.
    LongDatapoint& own = server.getLongDatapoint(elementConfig(dbtest::kLongs, 1, -1));
    EXPECT_EQ(&own, &server.getLongDatapoint(elementConfig(dbtest::kLongs, 1, 2)));
    RecordingSubscriber subscriber;
    own.subscribe(DatapointSubscription(&subscriber));
    EXPECT_EQ(fixture.deliver(server, owner), 1u);
    EXPECT_EQ(subscriber.calls.size(), 1u);
    own.unsubscribe(&subscriber);
}

TEST_F(DbDatapointServerTest, RequestsFromAnotherThreadMeetTheChangeMailsOfTheContextThread)
{
    // One thread asks for elements 0 to 5 upwards while the other brings mails for 5 down to 0, so
    // either may be the first to need an element. The checks after the join hold for any
    // interleaving: one object per index, shared by vector and single requests, with the index as
    // its discriminator.
    std::thread requester([&] {
        for (int round = 0; round < 50; ++round) {
            for (std::int32_t index = 0; index < 6; ++index) {
                server.getLongDatapoint(elementConfig(dbtest::kLongs, index));
            }
            server.getLongVectorDatapoint(DbVectorDatapointConfig(dbtest::kLongs, 2)).getElement(5);
        }
    });
    for (int round = 0; round < 50; ++round) {
        for (std::int32_t index = 5; index >= 0; --index) {
            handleMail(server, serverChangeMail(dbtest::kLongs, index, DB_KIND_LONG));
        }
    }
    requester.join();
    LongVectorDatapoint& vector = server.getLongVectorDatapoint(DbVectorDatapointConfig(dbtest::kLongs, 2));
    for (std::int32_t index = 0; index < 6; ++index) {
        EXPECT_EQ(&vector.getElement(index), &server.getLongDatapoint(elementConfig(dbtest::kLongs, index)));
        EXPECT_EQ(vector.getElement(index).getConfig().getKey().getDiscriminator(), index);
    }
}

TEST(DbDatapointServerAloneTest, WithoutAMailServiceItServesButNeverHearsOfChanges)
{
    DbFixture fixture;
    DbDatapointServer server(&fixture.access, ProcessIdent(79), nullptr);
    LongDatapoint& first = server.getLongDatapoint(elementConfig(dbtest::kLongs, 0));
    // Reads and writes go to the item directly and need no mails; 60 lies within the item's range
    // of 0 to 100.
    first.set(60);
    EXPECT_EQ(first.get(), 60);
}
