/*
 * Exercises log datapoints holding one value or a vector: storing, notifying, configuration,
 * visitor dispatch and the refusal of a vector of the wrong size. A recorder subscribed to the
 * datapoints keeps the name behind each callback, and the tests compare that list with what each
 * way of setting sends. For vectors a shared fixture subscribes one recorder to the three elements
 * and lets it read element 1 during each callback, which makes the order of writing and notifying
 * visible. Recorders are handed over by address and have to be unsubscribed before they are
 * destroyed.
 */
#include "ZelGeneral/log/detail/LogDatapoint.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/UnknownVisitorException.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/datapoint/DatapointException.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"

namespace {

using namespace zel::datapoint;
using zel::log::LogDatapointConfig;
using zel::log::LogVectorDatapointConfig;
using zel::log::detail::LogDatapoint;
using zel::log::detail::LogVectorDatapoint;

template <class K>
std::unique_ptr<LogDatapoint<K>> logDatapoint(const char* name)
{
    return std::make_unique<LogDatapoint<K>>(std::make_shared<const LogDatapointConfig>(ZelString(name)));
}

// Records the name of every datapoint that notifies it, and what a
// callback reads of a watched datapoint at that moment.
class DatapointRecorder : public IDatapointSubscriber {
public:
    // Reading the watched datapoint inside the callback, not afterwards, is what shows how far a
    // vector write had got when the notification came.
    void onDatapointChanged(Datapoint& datapoint) override
    {
        names.emplace_back(datapoint.getConfig().getName().c_str());
        if (watched != nullptr) {
            seen.push_back(watched->get());
        }
    }
    std::vector<std::string> names;
    // Not owned. While it is null, callbacks record names only.
    LongDatapoint* watched = nullptr;
    std::vector<std::int32_t> seen;
};

class LongOnlyVisitor : public zel::behavior::Visitor<LongDatapoint, void> {
public:
    void visit(LongDatapoint&) override { ++visits; }
    int visits = 0;
};

class AnyDatapointVisitor : public zel::behavior::Visitor<const Datapoint, void> {
public:
    void visit(const Datapoint&) override { ++visits; }
    int visits = 0;
};

TEST(LogDatapointTest, EverySetNotifiesAndSetWithoutNotifyOnlyStores)
{
    auto datapoint = logDatapoint<LongDatapoint>("Pressure");
    DatapointRecorder recorder;
    datapoint->subscribe(DatapointSubscription(&recorder));
    EXPECT_EQ(datapoint->get(), 0);

    datapoint->set(7);
    // Setting an equal value still notifies, so the name is expected twice. Suppressing unchanged
    // values would leave one entry.
    datapoint->set(7);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Pressure", "Pressure"}));

    datapoint->setWithoutNotify(9);
    // This overload hands the value out twice, as the result and through the argument, and both
    // are checked.
    std::int32_t out = 0;
    EXPECT_EQ(datapoint->get(out), 9);
    EXPECT_EQ(out, 9);
    EXPECT_EQ(recorder.names.size(), 2u);
    // The recorder is declared after the datapoint and so is destroyed first; the subscription
    // must end before that.
    datapoint->unsubscribe(&recorder);
}

TEST(LogDatapointTest, KeepsItsLogConfigurationAndReadsTextsByValue)
{
    auto datapoint = logDatapoint<StringDatapoint>("State");
    // Compares addresses: both getters have to return the same configuration object, not equal
    // copies.
    EXPECT_EQ(&datapoint->getLogConfig(), &datapoint->getConfig());
    EXPECT_EQ(datapoint->getConfig().getKey(), DatapointKey(ZelString("State"), 0));
    EXPECT_FALSE(datapoint->isIndexed());
    EXPECT_EQ(datapoint->get(), ZelString(""));
    datapoint->set(ZelString("Started"));
    EXPECT_EQ(datapoint->get(), ZelString("Started"));

    // The clone is owned by the caller. The cast proves that it keeps the derived log type, which
    // a copy made as a plain DatapointConfig would lose.
    std::unique_ptr<DatapointConfig> copy(datapoint->getConfig().clone());
    EXPECT_NE(dynamic_cast<LogDatapointConfig*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getKey(), datapoint->getConfig().getKey());
}

TEST(LogDatapointTest, AcceptsTheVisitorOfItsKindOrOfDatapointOnly)
{
    auto longDatapoint = logDatapoint<LongDatapoint>("L");
    auto floatDatapoint = logDatapoint<FloatDatapoint>("F");
    LongOnlyVisitor longVisitor;
    AnyDatapointVisitor anyVisitor;

    longDatapoint->accept(longVisitor);
    EXPECT_EQ(longVisitor.visits, 1);
    // The call compiles for any visitor, and the mismatch of a float datapoint with a long visitor
    // only shows at run time, as an exception.
    EXPECT_THROW(floatDatapoint->accept(longVisitor), zel::behavior::UnknownVisitorException);
    floatDatapoint->acceptConst(anyVisitor);
    EXPECT_EQ(anyVisitor.visits, 1);
    // The same visitor that acceptConst has just taken is refused by accept, so the two entry
    // points are not interchangeable.
    EXPECT_THROW(floatDatapoint->accept(anyVisitor), zel::behavior::UnknownVisitorException);
}

class LogVectorDatapointTest : public ::testing::Test {
protected:
    LogVectorDatapointTest()
        : vector(std::make_shared<const LogVectorDatapointConfig>(ZelString("Levels"), 3))
    {
        for (std::int32_t i = 0; i < 3; ++i) {
            vector.getElement(i).subscribe(DatapointSubscription(&recorder));
        }
        // Element 1 is written after element 0, so its value during the callback of element 0
        // tells whether the rest of the vector was already stored.
        recorder.watched = &vector.getElement(1);
    }
    ~LogVectorDatapointTest() override
    {
        // Members are destroyed in reverse order, the recorder before the vector, so the elements
        // have to let go of it here.
        for (std::int32_t i = 0; i < 3; ++i) {
            vector.getElement(i).unsubscribe(&recorder);
        }
    }

    static ZelVector<std::int32_t> values(std::int32_t a, std::int32_t b, std::int32_t c)
    {
        ZelVector<std::int32_t> out(3);
        out[0] = a;
        out[1] = b;
        out[2] = c;
        return out;
    }

    LogVectorDatapoint<LongVectorDatapoint> vector;
    DatapointRecorder recorder;
};

TEST_F(LogVectorDatapointTest, ElementsAreNamedAfterTheVectorAndIndex)
{
    EXPECT_EQ(vector.size(), 3);
    EXPECT_EQ(vector.getElement(2).getConfig().getName(), ZelString("Levels_2"));
    EXPECT_EQ(&vector.getElement(0), &vector.getElement(0));
    EXPECT_EQ(&vector.getLogConfig(), &vector.getConfig());
    // The valid indexes are 0 to 2, so 3 is the first one out of range.
    const std::string text =
        failuretest::thrownText<zel::assert::AssertIndexWithinBoundsFailure<long>>([&] { vector.getElement(3); });
    EXPECT_NE(text.find("LogDatapoint(112):"), std::string::npos) << text;
    // The vector takes no subscribers itself; they attach to its elements, as the fixture does.
    EXPECT_THROW(vector.subscribe(DatapointSubscription(&recorder)), zel::exception::NotSupportedOperationException);
}

TEST_F(LogVectorDatapointTest, WithoutTheFlagOnlyElementZeroNotifiesBeforeTheOthersAreWritten)
{
    // Element 0 is stored and notifies while element 1 still holds 0, hence the seen value 0 and
    // not 2. Elements 1 and 2 are then stored silently.
    vector.set(values(1, 2, 3));
    EXPECT_EQ(recorder.names, std::vector<std::string>{"Levels_0"});
    EXPECT_EQ(recorder.seen, std::vector<std::int32_t>{0});

    // Starts at size 7 to show that get fits the target to the vector's 3 elements.
    ZelVector<std::int32_t> out(7);
    vector.get(out);
    EXPECT_EQ(out.getSize(), 3);
    EXPECT_EQ(out[2], 3);
}

TEST_F(LogVectorDatapointTest, WithTheFlagEveryElementNotifiesInIndexOrder)
{
    vector.set(values(4, 5, 6), true);
    // The middle argument 1 does not limit the write to one element: all three notify again, and
    // element 1 reads 8.
    vector.set(values(7, 8, 9), 1, true);
    EXPECT_EQ(recorder.names,
              (std::vector<std::string>{"Levels_0", "Levels_1", "Levels_2", "Levels_0", "Levels_1", "Levels_2"}));
    EXPECT_EQ(vector.getElement(1).get(), 8);
}

TEST_F(LogVectorDatapointTest, AVectorOfAnotherSizeIsRefusedAndWritesNothing)
{
    // Both offered elements are 5. Element 0 still reading 0 at the end shows that the size is
    // checked before the first element is written.
    ZelVector<std::int32_t> two(2, 5);
    try {
        vector.set(two, true);
        FAIL() << "no exception";
    } catch (const WrongVectorSizeException& e) {
        EXPECT_EQ(e.getOfferedSize(), 2);
        EXPECT_EQ(e.getExpectedSize(), 3);
        const std::string text(e.what());
        EXPECT_NE(text.find("ValueDatapoint(202): Bad vector size 2 (expected size = 3)."), std::string::npos) << text;
    }
    EXPECT_TRUE(recorder.names.empty());
    EXPECT_EQ(vector.getElement(0).get(), 0);
}

TEST(LogBoolVectorDatapointTest, TheThreeArgumentSetWritesLikeTheTwoArgumentOne)
{
    LogVectorDatapoint<BoolVectorDatapoint> vector(
        std::make_shared<const LogVectorDatapointConfig>(ZelString("Flags"), 2));
    ZelVector<bool> values(2, true);
    vector.set(values, 1, false);
    // Left empty on purpose: get has to give it two elements before they are read below.
    ZelVector<bool> out;
    vector.get(out);
    EXPECT_TRUE(out[0] && out[1]);
}

} // namespace
