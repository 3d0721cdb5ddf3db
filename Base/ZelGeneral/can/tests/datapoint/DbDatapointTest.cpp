/*
 * Checks the datapoints that stand on single elements or whole items of the database, and the
 * providers that make them. Reads and writes pass through a typed variable to a recording item,
 * whose log shows the exact call and flags that arrived. Notifications take a longer way:
 * subscribing registers the owner process at the item, a write makes the item send a mail, and the
 * subscriber is called once that mail is handed to the server. The server here has no mail
 * service, so nothing is notified until a test calls deliver.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/datapoint/DbExceptions.h"
#include "ZelGeneral/datapoint/detail/DbDatapoint.h"
#include "ZelGeneral/datapoint/detail/DbDatapointProvider.h"
#include "datapoint/DatapointTestSupport.h"
#include "datapoint/DbTestSupport.h"

using namespace zel::datapoint;
using dbtest::DbFixture;
using dbtest::elementConfig;
using dptest::RecordingSubscriber;

namespace {

class DbDatapointTest : public ::testing::Test {
protected:
    DbDatapointTest() : server(&fixture.access, owner, nullptr) {}

    // Refers to the item's own log, so clearing it here clears the record for the rest of the
    // test.
    std::vector<std::string>& log(std::int32_t id) { return fixture.item(id).log; }

    DbFixture fixture;
    const ProcessIdent owner{77};
    DbDatapointServer server;
};

} // namespace

TEST_F(DbDatapointTest, ReadsAndWritesGoStraightToTheElement)
{
    LongDatapoint& third = server.getLongDatapoint(elementConfig(dbtest::kLongs, 2));
    std::int32_t out = 0;
    EXPECT_EQ(third.get(out), 5);
    EXPECT_EQ(out, 5);
    third.set(33);
    // A single write passes propagate as 1 and broadcast as 0; the index in the log is the
    // zero-based element.
    EXPECT_EQ(log(dbtest::kLongs), (std::vector<std::string>{"setLong 33 @2 10"}));
    EXPECT_EQ(third.get(), 33);
    EXPECT_EQ(server.getLongDatapoint(elementConfig(dbtest::kLongs, 1)).get(), 5) << "one element only";

    // The cast is unchecked and relies on the server making exactly this type for text elements.
    auto& text =
        static_cast<detail::DbDatapoint<StringDatapoint>&>(server.getStringDatapoint(elementConfig(dbtest::kText, 0)));
    text.set(ZelString("changed"));
    ZelString read;
    EXPECT_STREQ(text.get(read).c_str(), "changed");
    EXPECT_STREQ(text.get().c_str(), "changed");
}

TEST_F(DbDatapointTest, ReadsOutsideTheItemAndRefusedWritesBehaveAsTheDatabaseAnswers)
{
    // The item has elements 0 to 5. Making a datapoint for index 6 succeeds; the range counts when
    // the element is accessed, where a read throws but a write returns quietly without reaching
    // the item.
    LongDatapoint& beyond = server.getLongDatapoint(elementConfig(dbtest::kLongs, 6));
    const std::string text = failuretest::thrownText<DbUnexpectedErrorException>([&] { beyond.get(); });
    EXPECT_EQ(text.substr(text.size() - 9), " (code 3)") << text;
    EXPECT_NE(text.find("id 600 (DBI_TEST), index 6 on unit number 2"), std::string::npos) << text;
    beyond.set(1);
    EXPECT_TRUE(log(dbtest::kLongs).empty()) << "a write outside the item reaches nothing";

    FailedChecks checks;
    LongDatapoint& readOnly = server.getLongDatapoint(elementConfig(dbtest::kReadOnly, 0));
    // The refused write does not throw either. It raises a failed check, and the value stays at
    // the default 5.
    readOnly.set(50);
    EXPECT_EQ(readOnly.get(), 5);
    EXPECT_TRUE(checks.contains("is read only"));
}

TEST_F(DbDatapointTest, AReadWithoutValueTimesOut)
{
    // The fixture's items are local and have a value at once. This one is not local and gets no
    // reply, so the datapoint is put together by hand around it. Using the fixture's clock makes
    // the 100 pauses of the 101 attempts countable.
    auto remote = std::make_unique<vartest::RecordingItem>(ItemFixture::numeric(0, 1, 0.0, 5.0, 100.0), 2, true,
                                                           false, false, &fixture.items.memory, &fixture.clock,
                                                           &fixture.items.frames, &fixture.items.mails);
    ::DataBaseVariable binding;
    vartest::CountingMutex mutex;
    binding.set(1, remote.get(), &mutex);
    zel::database::DataBaseVariable<std::int32_t> variable(&fixture.db, binding, true, &fixture.clock);
    detail::DbDatapoint<LongDatapoint> datapoint(std::make_shared<DbDatapointConfig>(elementConfig(500, 0, 2, "Remote")),
                                                 variable, owner);
    const std::string text = failuretest::thrownText<DbTimeoutException>([&] { datapoint.get(); });
    EXPECT_NE(text.find("(Remote), index 0 on unit number 2: Data base access timeout"), std::string::npos) << text;
    EXPECT_EQ(fixture.clock.sleeps().size(), 100u);
}

TEST_F(DbDatapointTest, SubscriptionsRegisterTheOwnerWithTheRequestsFlags)
{
    LongDatapoint& first = server.getLongDatapoint(elementConfig(dbtest::kLongs, 0));
    RecordingSubscriber silent;
    // The log shows both flags, always and mail, as 0. The owner is registered at the item, but a
    // write then sends it no mail.
    first.subscribe(DatapointSubscription(false, false, &silent));
    EXPECT_EQ(log(dbtest::kLongs), (std::vector<std::string>{"subscribe @0 00"}));
    first.set(9);
    EXPECT_EQ(fixture.deliver(server, owner), 0u) << "without the mail flag nothing is notified";
    EXPECT_TRUE(silent.calls.empty());
    first.unsubscribe(&silent);
    EXPECT_EQ(log(dbtest::kLongs).back(), "unsubscribe @0 0");

    RecordingSubscriber stranger;
    log(dbtest::kLongs).clear();
    // This subscriber was not registered, so the call must stop at the datapoint and leave the
    // item's registrations alone.
    first.unsubscribe(&stranger);
    EXPECT_TRUE(log(dbtest::kLongs).empty());
}

TEST_F(DbDatapointTest, ChangesReachSubscribersThroughTheChangeMails)
{
    LongDatapoint& first = server.getLongDatapoint(elementConfig(dbtest::kLongs, 0));
    RecordingSubscriber subscriber;
    std::vector<std::int32_t> seen;
    // Reads the datapoint from within the notification, which shows that the new value is already
    // in place when the subscriber is called.
    subscriber.action = [&](Datapoint& dp) { seen.push_back(static_cast<LongDatapoint&>(dp).get()); };
    first.subscribe(DatapointSubscription(&subscriber));
    EXPECT_EQ(fixture.deliver(server, owner), 1u) << "the current value comes at once";
    // The write itself must not call the subscriber. If it did, the mail would notify a second
    // time and 12 would be seen twice.
    first.set(12);
    EXPECT_TRUE(subscriber.calls.size() == 1u) << "a write notifies only through the mail";
    EXPECT_EQ(fixture.deliver(server, owner), 1u);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{5, 12}));
    EXPECT_EQ(subscriber.calls.back(), &first);
    first.unsubscribe(&subscriber);
    first.set(13);
    EXPECT_EQ(fixture.deliver(server, owner), 0u);
}

TEST_F(DbDatapointTest, ADoubleSubscriptionIsEndedInTwoSteps)
{
    LongDatapoint& first = server.getLongDatapoint(elementConfig(dbtest::kLongs, 0));
    RecordingSubscriber subscriber;
    first.subscribe(DatapointSubscription(&subscriber));
    // The item counts this as a second registration, but the datapoint keeps one entry for the
    // subscriber. Two mails with one call each give 2 calls; two entries would have given 4.
    first.subscribe(DatapointSubscription(&subscriber));
    fixture.deliver(server, owner);
    EXPECT_EQ(subscriber.calls.size(), 2u) << "two registrations, two current values, one subscriber entry";

    first.unsubscribe(&subscriber);
    first.set(20);
    EXPECT_EQ(fixture.deliver(server, owner), 1u) << "one registration is left";
    EXPECT_EQ(subscriber.calls.size(), 2u) << "but the subscriber hears nothing more";
    // The subscriber entry is already gone, yet this call still reaches the item and removes the
    // remaining registration. Subscribing twice thus takes two calls to end; after one, the item
    // goes on sending mails that nobody hears.
    first.unsubscribe(&subscriber);
    first.set(21);
    EXPECT_EQ(fixture.deliver(server, owner), 0u);
    const std::vector<std::string>& calls = log(dbtest::kLongs);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "unsubscribe @0 1"), 2);
}

TEST_F(DbDatapointTest, ElementsAreMadeOncePerIndexInAscendingOrder)
{
    auto variable = zel::database::createVariable<std::int32_t>(fixture.access, dbtest::kLongs, 2);
    using Provider = detail::DbDatapointElementProvider<detail::DbDatapoint<LongDatapoint>,
                                                        zel::database::DataBaseVariable<std::int32_t>>;
    Provider provider(std::move(variable), owner, zel::thread::CriticalSection("test"));
    // Asking for element 5 first also makes 0 to 4, so the count becomes 6 and a datapoint's
    // position equals its index. Later requests up to 5 find these objects and leave the count
    // alone.
    LongDatapoint& fifth = provider.getDatapoint(5);
    EXPECT_EQ(provider.getElementCount(), 6);
    for (std::int32_t i = 0; i <= 5; ++i) {
        EXPECT_EQ(provider.getDatapoint(i).getConfig().getKey().getDiscriminator(), i);
        EXPECT_STREQ(provider.getDatapoint(i).getConfig().getName().c_str(), "DBI_TEST");
    }
    EXPECT_EQ(&provider.getDatapoint(5), &fifth);
    EXPECT_EQ(provider.getElementCount(), 6);
    // A negative index fails an assertion instead of making an element.
    EXPECT_THROW(provider.getDatapoint(-1), zel::assert::AssertGreaterEqualFailure<long>);
}

TEST_F(DbDatapointTest, VectorsShareTheElementDatapoints)
{
    LongVectorDatapoint& vector = server.getLongVectorDatapoint(DbVectorDatapointConfig(dbtest::kLongs, 2));
    EXPECT_EQ(vector.size(), 6);
    EXPECT_EQ(&vector.getElement(3), &server.getLongDatapoint(elementConfig(dbtest::kLongs, 3)));
    EXPECT_EQ(&vector, &server.getLongVectorDatapoint(DbVectorDatapointConfig(dbtest::kLongs, 2)));

    ZelVector<std::int32_t> values;
    EXPECT_EQ(vector.get(values).getSize(), 6);
    // Changes one value of the copy read before; the whole vector is written back, and the element
    // datapoint for index 3 must then read 40.
    values[3] = 40;
    vector.set(values);
    // The extra argument arrives as the last flag of the log entry, propagate, and turns 00 into
    // 01.
    vector.set(values, true);
    EXPECT_EQ(log(dbtest::kLongs), (std::vector<std::string>{"setLongVector 6 00", "setLongVector 6 01"}));
    EXPECT_EQ(server.getLongDatapoint(elementConfig(dbtest::kLongs, 3)).get(), 40);
}

TEST_F(DbDatapointTest, AWholeWriteNotifiesTheSubscribersOfElementZeroOnly)
{
    LongVectorDatapoint& vector = server.getLongVectorDatapoint(DbVectorDatapointConfig(dbtest::kLongs, 2));
    RecordingSubscriber ofZero;
    RecordingSubscriber ofThree;
    vector.getElement(0).subscribe(DatapointSubscription(&ofZero));
    vector.getElement(3).subscribe(DatapointSubscription(&ofThree));
    // Delivers the current values sent on subscribing. The call lists are cleared afterwards so
    // that they hold just what the whole write causes.
    fixture.deliver(server, owner);
    ofZero.calls.clear();
    ofThree.calls.clear();

    ZelVector<std::int32_t> values;
    vector.get(values);
    // Element 3 is the one that changes, yet its subscriber stays silent and that of element 0 is
    // called. Whoever wants to hear of whole writes has to subscribe to element 0.
    values[3] = 41;
    vector.set(values);
    fixture.deliver(server, owner);
    EXPECT_EQ(ofZero.calls.size(), 1u);
    EXPECT_TRUE(ofThree.calls.empty());
    vector.getElement(0).unsubscribe(&ofZero);
    vector.getElement(3).unsubscribe(&ofThree);
}

TEST_F(DbDatapointTest, TheBoolVectorHasItsThreeArgumentSet)
{
    // The set with three arguments is called on the concrete type, hence the cast. The elements
    // start as 0, so reading true from the last of the three shows that the write covered the
    // whole item.
    auto& flags = static_cast<detail::DbVectorDatapoint<BoolVectorDatapoint, BoolDatapoint>&>(
        server.getBoolVectorDatapoint(DbVectorDatapointConfig(dbtest::kBools, 2)));
    flags.set(ZelVector<bool>(3, true), 1, false);
    EXPECT_TRUE(server.getBoolDatapoint(elementConfig(dbtest::kBools, 2)).get());
}

TEST_F(DbDatapointTest, TextKindsHaveNoVectors)
{
    detail::LazyDataBaseAccess access(&fixture.access);
    // The second template argument marks the kind as having no vectors: the provider compiles and
    // serves elements, and a vector request throws when it is made.
    detail::DbDatapointProvider<StringDatapoint, NotSupportedVectorDatapoint> provider(
        access, zel::thread::CriticalSection("test"));
    EXPECT_NE(failuretest::thrownText<zel::exception::NotSupportedOperationException>(
                  [&] { provider.getVectorDatapoint(DbVectorDatapointConfig(dbtest::kText, 2), owner); })
                  .find("Vector type not supported"),
              std::string::npos);
    EXPECT_EQ(provider.getDatapoint(elementConfig(dbtest::kText, 0), owner).get(), ZelString("abc"))
        << "the element provider stays usable";
}
