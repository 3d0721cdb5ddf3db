// A reader that makes an iterator while a change or a sampling step is half
// recorded: it waits for the recording to end and pairs every value with the
// time of its own change or step. A reader that makes its iterators while
// datapoints are being added (a log file writer while a context adds its
// datapoints) reads the samplers there were when it began.
#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/log/detail/EventLogGroup.h"
#include "ZelGeneral/log/detail/SyncLogGroup.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "log/GroupReading.h"
#include "log/GroupTestSupport.h"
#include "log/TestDatapoints.h"
#include "thread/ThreadTestSupport.h"

namespace {

using grouptest::Entries;

// A long datapoint whose next read, once armed, waits at a gate.
class GatedLong : public grouptest::TestLong {
public:
    using grouptest::TestLong::TestLong;
    using grouptest::TestLong::get;

    std::int32_t& get(std::int32_t& out) const override
    {
        if (armed.exchange(false)) {
            entered.open();
            gate.pass();
        }
        return grouptest::TestLong::get(out);
    }

    mutable std::atomic<bool> armed{false};
    mutable threadtest::Gate entered;
    mutable threadtest::Gate gate;
};

// Runs the recording on a thread until the datapoint is read, reads the
// group from a second thread, then lets the recording finish.
template <class Record>
Entries readWhileRecording(zel::log::ILogGroup& group, GatedLong& datapoint, Record record)
{
    datapoint.armed = true;
    std::thread recorder(record);
    EXPECT_TRUE(datapoint.entered.pass());
    Entries read;
    std::thread reader([&] { read = grouptest::readAll(*group.createSnapshotIterator()); });
    datapoint.gate.open();
    recorder.join();
    reader.join();
    return read;
}

TEST(ConcurrentReadingTest, AnEventGroupReaderWaitsForTheChangeBeingRecorded)
{
    ManualTimeStamps clock;
    GatedLong a("A");
    zel::log::detail::EventLogGroup group(zel::log::detail::EventLogGroupConfig("Events", 2), &clock);
    group.add(&a);
    group.start();
    clock.set(1);
    a.set(1);
    clock.set(2);
    a.set(2);
    const Entries read = readWhileRecording(group, a, [&] {
        clock.set(3);
        a.set(3);
    });
    EXPECT_EQ((Entries{{2, "A", "long:2"}, {3, "A", "long:3"}}), read);
}

TEST(ConcurrentReadingTest, ASyncGroupReaderWaitsForTheStepBeingRecorded)
{
    grouptest::QueueEventService service;
    ManualTimeStamps clock;
    GatedLong a("A");
    zel::log::detail::SyncLogGroup group(zel::log::detail::SyncLogGroupConfig("Sync", 2), &service, &clock);
    group.add(&a);
    group.start();
    for (std::int32_t i = 1; i <= 2; ++i) {
        a.set(i);
        clock.set(static_cast<std::uint64_t>(i));
        service.deliver(*zel::activecxt::PostRunExecuteEvent::prototype());
    }
    const Entries read = readWhileRecording(group, a, [&] {
        a.setWithoutNotify(3);
        clock.set(3);
        service.deliver(*zel::activecxt::PostRunExecuteEvent::prototype());
    });
    EXPECT_EQ((Entries{{2, "A", "long:2"}, {3, "A", "long:3"}}), read);
}

// Many additions, each of which may move the group's sampler vector, while
// a second thread makes iterators of both kinds without pause; before, the
// reader walked the vector as it was being moved (caught by the address
// sanitizer).
TEST(ConcurrentReadingTest, IteratorsAreMadeWhileDatapointsAreAdded)
{
    ManualTimeStamps clock;
    for (int round = 0; round < 20; ++round) {
        std::deque<grouptest::TestLong> datapoints;
        zel::log::detail::EventLogGroup group(zel::log::detail::EventLogGroupConfig("Events", 2), &clock);
        group.start();
        std::atomic<bool> adding{true};
        std::thread reader([&] {
            while (adding) {
                group.createStreamIterator();
                group.createSnapshotIterator();
            }
        });
        for (int i = 0; i < 64; ++i) {
            datapoints.emplace_back("D" + std::to_string(i));
            group.add(&datapoints.back());
        }
        adding = false;
        reader.join();
        clock.set(1);
        for (grouptest::TestLong& datapoint : datapoints) {
            datapoint.set(1);
        }
        EXPECT_EQ(64u, grouptest::readAll(*group.createSnapshotIterator()).size());
    }
}

} // namespace
