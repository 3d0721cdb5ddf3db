#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/log/detail/CyclicSampler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/Exceptions.h"
#include "log/TestDatapoints.h"

namespace {

using zel::datapoint::LongDatapoint;
using zel::datapoint::LongVectorDatapoint;
using zel::log::ITimeValuePair;
using zel::log::ITimeValuePairIterator;
using zel::log::detail::CyclicSampler;
using zel::log::detail::DataValue;
using zel::log::detail::TimeStampRing;
using zel::thread::CriticalSection;

// A group's part, played by the test: the time-stamp ring and the steps.
class Steps {
public:
    explicit Steps(std::int32_t capacity)
        : m_capacity(capacity), m_times(capacity, CriticalSection("CircularBuffer"))
    {
    }

    template <class K>
    CyclicSampler<K>& sampler(K& datapoint)
    {
        m_samplers.push_back(std::make_unique<CyclicSampler<K>>(datapoint, m_times, m_capacity, m_lock));
        return static_cast<CyclicSampler<K>&>(*m_samplers.back());
    }
    void pushTime(std::uint64_t ticks) { m_times.push(zel::time::TimeStamp(ticks, 1000, 0)); }
    // One time stamp, then a value of every sampler.
    void step(std::uint64_t ticks)
    {
        pushTime(ticks);
        for (auto& sampler : m_samplers) {
            sampler->sample();
        }
    }

private:
    std::int32_t m_capacity;
    TimeStampRing m_times;
    CriticalSection m_lock{"Recording"};
    std::vector<std::unique_ptr<zel::log::detail::ICyclicSampler>> m_samplers;
};

std::int32_t longOf(const ITimeValuePair& pair)
{
    return dynamic_cast<const DataValue<std::int32_t>&>(pair.getValue()).getValue();
}

// (ticks, value) of every pair left.
std::vector<std::pair<std::uint64_t, std::int32_t>> drainSamples(ITimeValuePairIterator& iterator)
{
    std::vector<std::pair<std::uint64_t, std::int32_t>> pairs;
    while (iterator.hasNext()) {
        const auto pair = iterator.next();
        pairs.emplace_back(pair->getTimeStamp().getTicks(), longOf(*pair));
    }
    return pairs;
}

using Pairs = std::vector<std::pair<std::uint64_t, std::int32_t>>;

TEST(CyclicSamplerTest, EmptyRingsHaveNoPair)
{
    grouptest::TestLong a("A");
    Steps steps(4);
    auto& sampler = steps.sampler(a);
    std::unique_ptr<ITimeValuePairIterator> snapshot(sampler.createSnapshotIterator());
    EXPECT_FALSE(snapshot->hasNext());
    EXPECT_NE(std::string::npos,
              failuretest::thrownText<zel::exception::NoSuchElementException>([&] { snapshot->next(); })
                  .find("Invalid iterator target"));
}

TEST(CyclicSamplerTest, PairsEachValueWithTheTimeOfItsStep)
{
    grouptest::TestLong a("A");
    Steps steps(4);
    auto& sampler = steps.sampler(a);
    for (std::uint64_t t = 1; t <= 3; ++t) {
        a.set(static_cast<std::int32_t>(10 * t));
        steps.step(t);
    }
    std::unique_ptr<ITimeValuePairIterator> snapshot(sampler.createSnapshotIterator());
    EXPECT_EQ((Pairs{{1, 10}, {2, 20}, {3, 30}}), drainSamples(*snapshot));
    const auto pair = std::unique_ptr<ITimeValuePairIterator>(sampler.createStreamIterator())->next();
    EXPECT_EQ(&a, pair->getValue().getDatapoint());
}

TEST(CyclicSamplerTest, ATimeStampWithoutItsValueYetGivesNoPairAndMovesNothing)
{
    grouptest::TestLong a("A", 7);
    Steps steps(4);
    auto& sampler = steps.sampler(a);
    std::unique_ptr<ITimeValuePairIterator> stream(sampler.createStreamIterator());
    steps.pushTime(5);
    EXPECT_FALSE(stream->hasNext());
    EXPECT_THROW(stream->next(), zel::exception::NoSuchElementException);
    sampler.sample();
    EXPECT_EQ((Pairs{{5, 7}}), drainSamples(*stream));
    steps.step(6);
    EXPECT_EQ((Pairs{{6, 7}}), drainSamples(*stream));
}

// A sampler that joined after two steps: its values belong to the last
// steps, not to the oldest time stamps held.
TEST(CyclicSamplerTest, ALateSamplerPairsItsValuesWithTheTimesOfTheirSteps)
{
    grouptest::TestLong a("A");
    grouptest::TestLong b("B");
    Steps steps(4);
    steps.sampler(a);
    steps.step(1);
    steps.step(2);
    auto& late = steps.sampler(b);
    std::unique_ptr<ITimeValuePairIterator> stream(late.createStreamIterator());
    b.set(30);
    steps.step(3);
    b.set(40);
    steps.step(4);
    std::unique_ptr<ITimeValuePairIterator> snapshot(late.createSnapshotIterator());
    EXPECT_EQ((Pairs{{3, 30}, {4, 40}}), drainSamples(*snapshot));
    EXPECT_EQ((Pairs{{3, 30}, {4, 40}}), drainSamples(*stream));
    std::unique_ptr<ITimeValuePairIterator> newest(late.createNewestSnapshotIterator(1));
    EXPECT_EQ((Pairs{{4, 40}}), drainSamples(*newest));

    b.set(50);
    steps.step(5);
    b.set(60);
    steps.step(6);
    b.set(70);
    steps.step(7);
    std::unique_ptr<ITimeValuePairIterator> wrapped(late.createSnapshotIterator());
    EXPECT_EQ((Pairs{{4, 40}, {5, 50}, {6, 60}, {7, 70}}), drainSamples(*wrapped));
}

TEST(CyclicSamplerTest, APairKeepsItsCopyOfAVectorAfterTheRingsMovedOn)
{
    grouptest::TestLongVector v("V", 2);
    Steps steps(1);
    auto& sampler = steps.sampler(v);
    v.set(grouptest::vectorOf<std::int32_t>({1, 2}));
    steps.step(1);
    const auto pair = std::unique_ptr<ITimeValuePairIterator>(sampler.createSnapshotIterator())->next();
    v.set(grouptest::vectorOf<std::int32_t>({3, 4}));
    steps.step(2);

    const auto& value = dynamic_cast<const DataValue<ZelVector<std::int32_t>>&>(pair->getValue());
    ASSERT_EQ(2, value.getValue().getSize());
    EXPECT_EQ(1, value.getValue()[0]);
    EXPECT_EQ(2, value.getValue()[1]);
    EXPECT_EQ(1u, pair->getTimeStamp().getTicks());
}

TEST(CyclicSamplerTest, AReaderAWholeRingBehindIsToldSo)
{
    grouptest::TestLong a("A");
    Steps steps(2);
    auto& sampler = steps.sampler(a);
    steps.step(1);
    steps.step(2);
    std::unique_ptr<ITimeValuePairIterator> snapshot(sampler.createSnapshotIterator());
    steps.step(3);
    EXPECT_THROW(snapshot->hasNext(), zel::exception::InvalidIteratorException);
}

} // namespace
