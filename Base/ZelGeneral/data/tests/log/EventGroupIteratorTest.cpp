#include "ZelGeneral/log/detail/EventGroupIterator.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "log/RingSampler.h"

namespace {

using grouptest::RingSampler;
using zel::log::ITimeValuePairIterator;
using zel::log::detail::EventGroupSnapshotIterator;
using zel::log::detail::EventGroupStreamIterator;
using zel::log::detail::ISampler;

// Samplers recorded with ticks; each value is 100 x the sampler's number
// plus the ticks, so a delivered pair names its sampler.
class Group {
public:
    explicit Group(const std::vector<std::vector<std::uint64_t>>& ticksOfSamplers, std::int32_t capacity = 16)
    {
        for (std::size_t s = 0; s < ticksOfSamplers.size(); ++s) {
            m_samplers.push_back(std::make_unique<RingSampler>(capacity));
            for (std::uint64_t ticks : ticksOfSamplers[s]) {
                record(s, ticks);
            }
        }
    }
    void record(std::size_t sampler, std::uint64_t ticks)
    {
        m_samplers[sampler]->record(ticks, static_cast<std::int32_t>(100 * sampler + ticks));
    }
    std::vector<ISampler*> samplers() const
    {
        std::vector<ISampler*> result;
        for (const auto& sampler : m_samplers) {
            result.push_back(sampler.get());
        }
        return result;
    }

private:
    std::vector<std::unique_ptr<RingSampler>> m_samplers;
};

std::vector<std::int32_t> drainGroups(ITimeValuePairIterator& iterator)
{
    std::vector<std::int32_t> values;
    while (iterator.hasNext()) {
        values.push_back(grouptest::valueOf(*iterator.next()));
    }
    return values;
}

TEST(EventGroupIteratorTest, MergesTheSamplersInTimeOrder)
{
    struct Case {
        const char* name;
        std::vector<std::vector<std::uint64_t>> ticks;
        std::vector<std::int32_t> expected;
    };
    const std::vector<Case> cases = {
        {"interleaved", {{1, 4, 6}, {2, 3, 5}}, {1, 102, 103, 4, 105, 6}},
        {"first empty", {{}, {7, 8}}, {107, 108}},
        {"one all earlier", {{10, 11}, {1, 2, 3}}, {101, 102, 103, 10, 11}},
        {"three samplers", {{5}, {1, 9}, {3, 4, 8}}, {101, 203, 204, 5, 208, 109}},
        {"single sampler", {{1, 2, 3}}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Group group(c.ticks);
        EventGroupSnapshotIterator snapshot(group.samplers());
        EXPECT_EQ(c.expected, drainGroups(snapshot));
        EventGroupStreamIterator stream(group.samplers());
        EXPECT_EQ(c.expected, drainGroups(stream));
    }
}

TEST(EventGroupIteratorTest, EqualTimesAreAllDelivered)
{
    Group group({{1, 5}, {5, 6}, {5}});
    EventGroupSnapshotIterator snapshot(group.samplers());
    std::vector<std::int32_t> values = drainGroups(snapshot);
    ASSERT_EQ(5u, values.size());
    EXPECT_EQ(1, values.front());
    EXPECT_EQ(106, values.back());
    std::sort(values.begin() + 1, values.end() - 1);
    const std::vector<std::int32_t> equal(values.begin() + 1, values.end() - 1);
    EXPECT_EQ((std::vector<std::int32_t>{5, 105, 205}), equal);
}

TEST(EventGroupIteratorTest, WithoutSamplersThereIsNothing)
{
    EventGroupSnapshotIterator snapshot({});
    EXPECT_FALSE(snapshot.hasNext());
    const std::string text =
        failuretest::thrownText<zel::exception::NoSuchElementException>([&] { snapshot.next(); });
    EXPECT_NE(std::string::npos, text.find("EventGroupIterator(107): Iterator is empty")) << text;
    EventGroupStreamIterator stream({});
    EXPECT_FALSE(stream.hasNext());
}

TEST(EventGroupIteratorTest, StreamFollowsNewPairsWhileSnapshotStaysDone)
{
    Group group({{1, 2}, {3}});
    EventGroupStreamIterator stream(group.samplers());
    EventGroupSnapshotIterator snapshot(group.samplers());
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 103}), drainGroups(stream));
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 103}), drainGroups(snapshot));

    group.record(0, 4);
    EXPECT_TRUE(stream.hasNext());
    EXPECT_EQ(4, grouptest::valueOf(*stream.next()));
    EXPECT_FALSE(snapshot.hasNext());

    group.record(1, 7);
    group.record(0, 8);
    EXPECT_EQ((std::vector<std::int32_t>{107, 8}), drainGroups(stream));
}

TEST(EventGroupIteratorTest, OverwriteOfWhatASamplerIteratorStandsOnPassesThrough)
{
    Group group({{1, 2}, {3}}, 2);
    EventGroupSnapshotIterator snapshot(group.samplers());
    group.record(0, 4);
    EXPECT_THROW(snapshot.hasNext(), zel::exception::InvalidIteratorException);
    EXPECT_THROW(snapshot.next(), zel::exception::InvalidIteratorException);
}

} // namespace
