// The stop positions of the automatic traverse on in-memory datapoints: the
// targets chosen for each direction and mode, the tolerance band, the
// refusal beyond the capacity; and the AutoTraverseEvent through the binary
// archive under its export key.
#include "MainDrillFSM/TraversePositions.h"

#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#include <boost/archive/archive_exception.hpp>
#include <gtest/gtest.h>

#include "MainDrillFSM/AutoTraverseEvent.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"
#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using rb::autoTraverse::AutoTraverseEvent;
using rb::autoTraverse::TraversePositions;
using FloatPoint = rigc::test::InMemoryDatapoint<zel::datapoint::FloatDatapoint>;

class TraversePositionsTest : public ::testing::Test {
protected:
    TraversePositionsTest()
        : tolerance(rigc::test::makeDatapoint<zel::datapoint::FloatDatapoint>(1)),
          lower(rigc::test::makeDatapoint<zel::datapoint::FloatDatapoint>(2)),
          upper(rigc::test::makeDatapoint<zel::datapoint::FloatDatapoint>(3)),
          positions(10, *tolerance)
    {
        tolerance->set(0.5f);
        positions.addPosition(lower.get(), true);
        positions.addPosition(upper.get(), true);
        lower->set(0.0f);
        upper->set(2000.0f);
    }

    std::unique_ptr<FloatPoint> tolerance;
    std::unique_ptr<FloatPoint> lower;
    std::unique_ptr<FloatPoint> upper;
    TraversePositions positions;
};

TEST_F(TraversePositionsTest, NextEndAndIndexedTargets)
{
    struct Case {
        const char* what;
        bool forward;
        float crosshead;
        bool found;
        float target;
    };
    const Case cases[] = {
        {"next forward", true, 1000.0f, true, 0.0f},
        {"next backward", false, 1000.0f, true, 2000.0f},
        {"within twice the tolerance", true, 0.8f, false, -1.0f},
        {"just beyond it", true, 1.01f, true, 0.0f},
        {"nothing behind the upper stop", false, 2500.0f, false, -1.0f},
    };
    for (const Case& c : cases) {
        int index = -1;
        float target = -1.0f;
        bool crosshead = false;
        // The height reference is far from every stop: only crosshead
        // positions are here.
        EXPECT_EQ(c.found, positions.findNextPosition(index, target, crosshead, c.forward, c.crosshead, -5000.0f))
            << c.what;
        EXPECT_FLOAT_EQ(c.target, target) << c.what;
        EXPECT_EQ(c.found, crosshead) << c.what;
    }

    float end = 0.0f;
    bool crosshead = false;
    EXPECT_TRUE(positions.findEndPosition(end, crosshead, true));
    EXPECT_FLOAT_EQ(0.0f, end);
    EXPECT_TRUE(positions.findEndPosition(end, crosshead, false));
    EXPECT_FLOAT_EQ(2000.0f, end);

    float at = -1.0f;
    EXPECT_TRUE(positions.getPositionAt(at, 1, crosshead));
    EXPECT_FLOAT_EQ(2000.0f, at);
    EXPECT_FALSE(positions.getPositionAt(at, 2, crosshead));
    EXPECT_FALSE(positions.getPositionAt(at, -1, crosshead));
}

TEST_F(TraversePositionsTest, EqualDistancesGoToTheLowestIndexAndHeightPositionsUseTheHeight)
{
    auto same = rigc::test::makeDatapoint<zel::datapoint::FloatDatapoint>(4);
    auto height = rigc::test::makeDatapoint<zel::datapoint::FloatDatapoint>(5);
    TraversePositions four(10, *tolerance);
    EXPECT_EQ(1, four.addPosition(lower.get(), true));
    EXPECT_EQ(2, four.addPosition(upper.get(), true));
    EXPECT_EQ(3, four.addPosition(same.get(), true));
    EXPECT_EQ(4, four.addPosition(height.get(), false));
    tolerance->set(0.5f);
    lower->set(0.0f);
    upper->set(2000.0f);
    same->set(2000.0f);
    height->set(10.0f);
    int index = -1;
    float target = 0.0f;
    bool crosshead = true;
    EXPECT_TRUE(four.findNextPosition(index, target, crosshead, false, 1000.0f, 900.0f));
    EXPECT_EQ(1, index);
    EXPECT_TRUE(four.findNextPosition(index, target, crosshead, true, 5000.0f, 20.0f));
    EXPECT_EQ(3, index);
    EXPECT_FLOAT_EQ(10.0f, target);
    EXPECT_FALSE(crosshead);
}

TEST_F(TraversePositionsTest, ToleranceBandIsStrictAndTheCapacityHolds)
{
    EXPECT_FLOAT_EQ(0.5f, positions.getTolerance());
    EXPECT_TRUE(positions.isAtAnyPosition(1999.6f));
    EXPECT_FALSE(positions.isAtAnyPosition(1999.5f));
    EXPECT_FALSE(positions.isAtAnyPosition(1000.0f));

    auto tol = rigc::test::makeDatapoint<zel::datapoint::FloatDatapoint>(6);
    TraversePositions two(2, *tol);
    FailedChecks checks;
    EXPECT_EQ(1, two.addPosition(lower.get(), true));
    EXPECT_EQ(2, two.addPosition(upper.get(), true));
    EXPECT_EQ(-1, two.addPosition(upper.get(), false));
    EXPECT_EQ(1u, checks.count());
    EXPECT_EQ(2, two.getCount());

    float end = 0.0f;
    bool crosshead = false;
    TraversePositions none(10, *tol);
    EXPECT_FALSE(none.findEndPosition(end, crosshead, true));
    EXPECT_FLOAT_EQ(100000.0f, end);
    EXPECT_FALSE(none.findEndPosition(end, crosshead, false));
    EXPECT_FLOAT_EQ(-100000.0f, end);
}

std::string savedTraverseEvent(const zel::events::Event& event)
{
    std::ostringstream stream;
    {
        zel::serialization::BinaryOutputArchive ar(stream, 3);
        const zel::events::Event* pointer = &event;
        static_cast<zel::serialization::IOutputArchive&>(ar) << pointer;
    }
    return stream.str();
}

boost::intrusive_ptr<zel::events::Event> loadedTraverseEvent(const std::string& data)
{
    std::istringstream stream(data);
    zel::serialization::BinaryInputArchive ar(stream, 3);
    zel::events::Event* event = nullptr;
    static_cast<zel::serialization::IInputArchive&>(ar) >> event;
    return boost::intrusive_ptr<zel::events::Event>(event);
}

TEST(AutoTraverseEventTest, TravelsUnderItsKeyWithModeThenDirection)
{
    EXPECT_TRUE(zel::serialization::SerializationUtils::lookupTypeInfo("{45A4B43F-FDA4-49b2-9044-274B8AF88BF1}") ==
                typeid(AutoTraverseEvent));
    const AutoTraverseEvent sent(-1.0f, -2);
    const std::string data = savedTraverseEvent(sent);
    EXPECT_NE(std::string::npos, data.find("{45A4B43F-FDA4-49b2-9044-274B8AF88BF1}"));
    const float direction = -1.0f;
    const std::string tail =
        std::string("\xFE\xFF\xFF\xFF", 4) + std::string(reinterpret_cast<const char*>(&direction), 4);
    EXPECT_EQ(tail, data.substr(data.size() - 8));

    const auto received = loadedTraverseEvent(data);
    const auto* event = dynamic_cast<const AutoTraverseEvent*>(received.get());
    ASSERT_NE(nullptr, event);
    EXPECT_EQ(-2, event->getMode());
    EXPECT_FLOAT_EQ(-1.0f, event->getDirection());

    const boost::intrusive_ptr<zel::events::Event> copy(sent.clone());
    const auto* cloned = dynamic_cast<const AutoTraverseEvent*>(copy.get());
    ASSERT_NE(nullptr, cloned);
    EXPECT_EQ(-2, cloned->getMode());

    for (std::size_t cut : {std::size_t(1), std::size_t(4), std::size_t(7)}) {
        EXPECT_THROW(loadedTraverseEvent(data.substr(0, data.size() - cut)), boost::archive::archive_exception) << cut;
    }
}

} // namespace
