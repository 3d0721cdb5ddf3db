/*
 * Exercises the shared datapoint implementation through in-memory datapoints: the subscriber list,
 * the dispatch to visitors and the creation of vector elements. Setting a value notifies the
 * listed subscribers, who may change the list while it is being worked through. A datapoint
 * expects an empty list when it is destroyed and reports a failed check otherwise, which is why
 * tests unsubscribe at their end. Vectors take no subscriptions at all; their elements are made on
 * demand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/UnknownVisitorException.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "datapoint/DatapointTestSupport.h"

using namespace zel::datapoint;
using dptest::MemoryDatapoint;
using dptest::MemoryVectorDatapoint;
using dptest::OneClassVisitor;
using dptest::RecordingSubscriber;

namespace {

// The answer unless the specialisation below fits. The unnamed second parameter defaults to void,
// the type that std::void_t produces there.
template <class V, class = void>
struct HasThreeArgumentSet : std::false_type {};
// Chosen only if set(values, 0, false) compiles for V. If the call or V::ValueVector does not
// exist, substitution fails without an error and the general template stays in force.
template <class V>
struct HasThreeArgumentSet<
    V, std::void_t<decltype(std::declval<V&>().set(std::declval<const typename V::ValueVector&>(), 0, false))>>
    : std::true_type {};

static_assert(HasThreeArgumentSet<LongVectorDatapoint>::value, "numeric vectors take an integer and a flag");
static_assert(!HasThreeArgumentSet<BoolVectorDatapoint>::value, "the bool vector kind has no three-argument set");

// The common implementation alone: it visits only as a Datapoint.
class PlainLong : public zel::datapoint::detail::DatapointImpl<LongDatapoint> {
public:
    // The accessors below do the bare minimum to make the class concrete. No accept is overridden,
    // so the visitor tests meet the behaviour of the common part.
    PlainLong() : zel::datapoint::detail::DatapointImpl<LongDatapoint>(dptest::config("plain")) {}
    std::int32_t& get(std::int32_t& out) const override { return out = 0; }
    std::int32_t get() const override { return 0; }
    void set(const std::int32_t&) override {}
};

} // namespace

TEST(DatapointImplTest, SubscribersAreCalledOnceEachInTheOrderOfTheirFirstSubscription)
{
    MemoryDatapoint<LongDatapoint> datapoint("Speed");
    RecordingSubscriber first;
    RecordingSubscriber second;
    datapoint.subscribe(DatapointSubscription(&first));
    datapoint.subscribe(DatapointSubscription(true, false, &second));
    // The second subscription of the same subscriber neither adds an entry nor moves the first
    // one.
    datapoint.subscribe(DatapointSubscription(&first));

    std::vector<RecordingSubscriber*> order;
    first.action = [&](Datapoint&) { order.push_back(&first); };
    second.action = [&](Datapoint&) { order.push_back(&second); };
    datapoint.set(4);
    EXPECT_EQ(order, (std::vector<RecordingSubscriber*>{&first, &second}));
    ASSERT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(first.calls[0], &datapoint);

    datapoint.unsubscribe(&first);
    RecordingSubscriber stranger;
    // Removing a subscriber that was never listed, or a null pointer, is accepted and changes
    // nothing.
    datapoint.unsubscribe(&stranger);
    datapoint.unsubscribe(nullptr);
    datapoint.set(5);
    EXPECT_EQ(first.calls.size(), 1u) << "one unsubscribe ends a double subscription";
    EXPECT_EQ(second.calls.size(), 2u);
    // Empties the list before the datapoint is destroyed, which would otherwise report a
    // subscriber left behind.
    datapoint.unsubscribe(&second);
}

TEST(DatapointImplTest, NullSubscribersAndDatapointsAreRefused)
{
    MemoryDatapoint<FloatDatapoint> datapoint("Flow");
    EXPECT_THROW(datapoint.subscribe(DatapointSubscription(nullptr)), zel::assert::AssertNotNullFailure);
    zel::datapoint::detail::SubscriptionHandler handler;
    EXPECT_THROW(handler.notify(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_EQ(handler.getSubscriberCount(), 0);
}

// Covers a list that changes in the middle of a notification. The first callback removes itself
// and the next subscriber and adds a third. Removals take effect within the running round, an
// addition from the next one on.
TEST(DatapointImplTest, ACallbackMayChangeTheListOfTheDatapointThatNotifiesIt)
{
    MemoryDatapoint<BoolDatapoint> datapoint("Valve");
    RecordingSubscriber leaving;
    RecordingSubscriber removedByOther;
    RecordingSubscriber joining;
    // Runs in the first round only, since the subscriber has left by the second.
    leaving.action = [&](Datapoint& dp) {
        dp.unsubscribe(&leaving);
        dp.unsubscribe(&removedByOther);
        dp.subscribe(DatapointSubscription(&joining));
    };
    datapoint.subscribe(DatapointSubscription(&leaving));
    datapoint.subscribe(DatapointSubscription(&removedByOther));

    datapoint.set(true);
    EXPECT_EQ(leaving.calls.size(), 1u);
    EXPECT_TRUE(removedByOther.calls.empty()) << "a subscriber that left is not called any more";
    EXPECT_TRUE(joining.calls.empty());
    datapoint.set(false);
    EXPECT_EQ(leaving.calls.size(), 1u);
    EXPECT_EQ(joining.calls.size(), 1u);
    datapoint.unsubscribe(&joining);
}

TEST(DatapointImplTest, DestroyingADatapointWithSubscribersLeftReportsThem)
{
    FailedChecks checks;
    RecordingSubscriber a;
    RecordingSubscriber b;
    {
        MemoryDatapoint<WordDatapoint> datapoint("Gearbox");
        datapoint.subscribe(DatapointSubscription(&a));
        datapoint.subscribe(DatapointSubscription(&b));
    }
    // One report per datapoint, however many subscribers are left; their number is part of the
    // text.
    ASSERT_EQ(checks.count(), 1u);
    EXPECT_TRUE(checks.contains("There are 2 subscribers still subscribed to Gearbox"));
    {
        MemoryDatapoint<WordDatapoint> datapoint("Clean");
        datapoint.subscribe(DatapointSubscription(&a));
        datapoint.unsubscribe(&a);
    }
    // The count runs on from the first block, so 1 means that the second datapoint added nothing.
    EXPECT_EQ(checks.count(), 1u);
}

TEST(DatapointImplTest, TheCommonPartVisitsOnlyAsDatapoint)
{
    PlainLong datapoint;
    OneClassVisitor<Datapoint> asDatapoint;
    datapoint.accept(asDatapoint);
    EXPECT_EQ(asDatapoint.visited.size(), 1u);

    // The class is built on LongDatapoint, yet a visitor for that kind is refused: the common part
    // offers itself only as a Datapoint.
    OneClassVisitor<LongDatapoint> asLong;
    const std::string text =
        failuretest::thrownText<zel::behavior::UnknownVisitorException>([&] { datapoint.accept(asLong); });
    EXPECT_NE(text.find(" Visitable '"), std::string::npos);
    // The search begins at the bare class name, so whatever precedes it in the message does not
    // matter.
    EXPECT_NE(text.find("PlainLong' does not know about visitor '"), std::string::npos) << text;
    EXPECT_NE(text.find("OneClassVisitor<zel::datapoint::LongDatapoint>'."), std::string::npos) << text;
    EXPECT_THROW(datapoint.acceptConst(asDatapoint), zel::behavior::UnknownVisitorException)
        << "the const form looks for a visitor of the const class";
    OneClassVisitor<const Datapoint> constVisitor;
    datapoint.acceptConst(constVisitor);
    EXPECT_EQ(constVisitor.visited.size(), 1u);
}

TEST(DatapointImplTest, KindFirstDispatchTriesTheKindThenDatapoint)
{
    MemoryDatapoint<FloatDatapoint> floatPoint("f");
    OneClassVisitor<Datapoint> generic;
    floatPoint.accept(generic);
    EXPECT_EQ(generic.visited.size(), 1u);
    OneClassVisitor<LongDatapoint> longOnly;
    EXPECT_THROW(floatPoint.accept(longOnly), zel::behavior::UnknownVisitorException);

    // Accepts both classes, so the counters show which one is tried first and that the search ends
    // with the first match.
    struct Both : zel::behavior::Visitor<FloatDatapoint, void>, zel::behavior::Visitor<Datapoint, void> {
        void visit(FloatDatapoint&) override { ++kind; }
        void visit(Datapoint&) override { ++base; }
        int kind = 0;
        int base = 0;
    } both;
    floatPoint.accept(both);
    EXPECT_EQ(both.kind, 1);
    EXPECT_EQ(both.base, 0);
}

TEST(DatapointImplTest, VectorElementsAreMadeInAscendingOrderOnceEach)
{
    MemoryVectorDatapoint<LongVectorDatapoint> vector("Rods", 2);
    // Index 3 lies beyond the size of 2. All elements up to it are made, 0 to 3, so that no gap is
    // left in the sequence.
    LongDatapoint& third = vector.getElement(3);
    EXPECT_EQ(vector.created, (std::vector<std::int32_t>{0, 1, 2, 3})) << "the index is not compared with size";
    EXPECT_EQ(&vector.getElement(1), &vector.getElement(1));
    // References handed out earlier stay valid: asking again gives the same object and creates
    // nothing.
    EXPECT_EQ(&vector.getElement(3), &third);
    EXPECT_EQ(vector.created.size(), 4u);
    // A negative index is refused before any element is made, as the unchanged count below shows.
    EXPECT_THROW(vector.getElement(-1), zel::assert::AssertGreaterEqualFailure<long>);
    EXPECT_EQ(vector.created.size(), 4u);
}

TEST(DatapointImplTest, VectorsRefuseSubscriptions)
{
    MemoryVectorDatapoint<LongVectorDatapoint> vector("Rods", 2);
    RecordingSubscriber subscriber;
    EXPECT_NE(failuretest::thrownText<zel::exception::NotSupportedOperationException>(
                  [&] { vector.subscribe(DatapointSubscription(&subscriber)); })
                  .find("Subscription to vector datapoints not supported."),
              std::string::npos);
    EXPECT_THROW(vector.unsubscribe(&subscriber), zel::exception::NotSupportedOperationException);
    EXPECT_FALSE(vector.isIndexed());
    // Has no subscribers to reach and must not create elements just to notify them.
    vector.notify();
    EXPECT_TRUE(vector.created.empty());
    EXPECT_STREQ(vector.getConfig().getName().c_str(), "Rods");
    EXPECT_EQ(vector.getConfig().getKey().getDiscriminator(), -1);
}
