#include "ZelGeneral/util/CircularBuffer.h"

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/util/NoLock.h"

namespace {

using zel::thread::NoLock;
using Buffer = zel::util::CircularBuffer<int, NoLock>;

// One step of a scenario. Iterators live in numbered slots of the script.
enum class Op {
    Push,        // push value
    Stream,      // slot = streamIterator(value)
    StreamAll,   // slot = streamIterator()
    Snapshot,    // slot = snapshotIterator()
    Copy,        // slot = copy of iterator in slot value
    Next,        // next of slot delivers value
    Done,        // hasNext of slot is false
    Pending,     // hasNext of slot is true
    Overwritten, // hasNext and next of slot throw the overwrite failure
    NoElement,   // next of slot throws NoSuchElementException
};

struct Step {
    Op op;
    int slot;
    int value;
};

struct Scenario {
    const char* name;
    int capacity;
    std::vector<Step> steps;
};

class Script {
public:
    explicit Script(int capacity) : m_buffer(capacity, NoLock()) {}

    void run(const Step& step)
    {
        int out = -1;
        switch (step.op) {
        case Op::Push:
            m_buffer.push(step.value);
            break;
        case Op::Stream:
            m_streams[step.slot] = std::make_unique<Buffer::StreamIterator>(m_buffer.streamIterator(step.value));
            break;
        case Op::StreamAll:
            m_streams[step.slot] = std::make_unique<Buffer::StreamIterator>(m_buffer.streamIterator());
            break;
        case Op::Snapshot:
            m_snapshots[step.slot] = std::make_unique<Buffer::SnapshotIterator>(m_buffer.snapshotIterator());
            break;
        case Op::Copy:
            if (m_streams.count(step.value) != 0) {
                m_streams[step.slot] = std::make_unique<Buffer::StreamIterator>(*m_streams[step.value]);
            } else {
                m_snapshots[step.slot] = std::make_unique<Buffer::SnapshotIterator>(*m_snapshots[step.value]);
            }
            break;
        case Op::Next:
            ASSERT_TRUE(iterator(step.slot).hasNext());
            iterator(step.slot).next(out);
            EXPECT_EQ(step.value, out);
            break;
        case Op::Done:
            EXPECT_FALSE(iterator(step.slot).hasNext());
            break;
        case Op::Pending:
            EXPECT_TRUE(iterator(step.slot).hasNext());
            break;
        case Op::Overwritten:
            expectOverwritten([&] { iterator(step.slot).hasNext(); });
            expectOverwritten([&] { iterator(step.slot).next(out); });
            EXPECT_EQ(-1, out);
            break;
        case Op::NoElement:
            EXPECT_EQ("Invalid iterator target",
                      failuretest::thrownMessage<zel::exception::NoSuchElementException>(
                          [&] { iterator(step.slot).next(out); }))
                << "next delivered " << out;
            break;
        }
    }

private:
    template <class F>
    static void expectOverwritten(F call)
    {
        EXPECT_EQ("Iterator invalid due to buffer overwrite",
                  failuretest::thrownMessage<zel::exception::InvalidIteratorException>(call));
    }

    zel::util::detail::CircularBufferIteratorBase<int, NoLock>& iterator(int slot)
    {
        if (m_streams.count(slot) != 0) {
            return *m_streams[slot];
        }
        return *m_snapshots.at(slot);
    }

    Buffer m_buffer;
    std::map<int, std::unique_ptr<Buffer::StreamIterator>> m_streams;
    std::map<int, std::unique_ptr<Buffer::SnapshotIterator>> m_snapshots;
};

const std::vector<Scenario> kScenarios = {
    {"capacity 0 stores nothing",
     0,
     {{Op::Stream, 1, 0}, {Op::Snapshot, 2, 0}, {Op::Push, 0, 7}, {Op::Done, 1, 0}, {Op::Done, 2, 0},
      {Op::NoElement, 1, 0}, {Op::NoElement, 2, 0}, {Op::StreamAll, 3, 0}, {Op::Done, 3, 0}}},
    {"capacity 1 overwrite invalidates even a consumed stream iterator",
     1,
     {{Op::Push, 0, 1}, {Op::Stream, 1, 0}, {Op::Snapshot, 2, 0}, {Op::Next, 1, 1}, {Op::Done, 1, 0},
      {Op::Push, 0, 2}, {Op::Overwritten, 1, 0}, {Op::Overwritten, 2, 0}, {Op::StreamAll, 3, 0},
      {Op::Next, 3, 2}, {Op::Done, 3, 0}}},
    {"stream iterator on an empty buffer starts at the oldest when it next looks",
     4,
     {{Op::Stream, 1, 0}, {Op::Done, 1, 0}, {Op::Push, 0, 1}, {Op::Push, 0, 2}, {Op::Next, 1, 1},
      {Op::Next, 1, 2}, {Op::Done, 1, 0}}},
    {"count 0 delivers the newest, then every later push",
     4,
     {{Op::Push, 0, 1}, {Op::Push, 0, 2}, {Op::Stream, 1, 0}, {Op::Next, 1, 2}, {Op::Done, 1, 0},
      {Op::Push, 0, 3}, {Op::Push, 0, 4}, {Op::Next, 1, 3}, {Op::Next, 1, 4}, {Op::Done, 1, 0}}},
    {"count 1 starts one before the newest",
     4,
     {{Op::Push, 0, 1}, {Op::Push, 0, 2}, {Op::Push, 0, 3}, {Op::Stream, 1, 1}, {Op::Next, 1, 2},
      {Op::Next, 1, 3}, {Op::Done, 1, 0}}},
    {"count at least size - 1, and no count, start at the oldest",
     3,
     {{Op::Push, 0, 1}, {Op::Push, 0, 2}, {Op::Push, 0, 3}, {Op::Push, 0, 4}, {Op::Stream, 1, 2},
      {Op::Stream, 2, 50}, {Op::StreamAll, 3, 0}, {Op::Next, 1, 2}, {Op::Next, 2, 2}, {Op::Next, 3, 2},
      {Op::Next, 3, 3}, {Op::Next, 3, 4}, {Op::Done, 3, 0}}},
    {"a consumed stream iterator survives N - 1 pushes, the N-th invalidates it",
     3,
     {{Op::Push, 0, 1}, {Op::Stream, 1, 0}, {Op::Stream, 2, 0}, {Op::Next, 1, 1}, {Op::Next, 2, 1},
      {Op::Push, 0, 2}, {Op::Push, 0, 3}, {Op::Pending, 1, 0}, {Op::Next, 2, 2}, {Op::Push, 0, 4},
      {Op::Overwritten, 1, 0}, {Op::Push, 0, 5}, {Op::Next, 2, 3}, {Op::Next, 2, 4}, {Op::Next, 2, 5},
      {Op::Done, 2, 0}}},
    {"a stream iterator that reads on delivers every element in order across wraps",
     3,
     {{Op::Push, 0, 1}, {Op::StreamAll, 1, 0}, {Op::Next, 1, 1}, {Op::Push, 0, 2}, {Op::Push, 0, 3},
      {Op::Next, 1, 2}, {Op::Push, 0, 4}, {Op::Push, 0, 5}, {Op::Next, 1, 3}, {Op::Next, 1, 4},
      {Op::Next, 1, 5}, {Op::Push, 0, 6}, {Op::Push, 0, 7}, {Op::Next, 1, 6}, {Op::Next, 1, 7},
      {Op::Done, 1, 0}}},
    {"a snapshot on a full buffer is invalidated by the next push unless it moved on",
     2,
     {{Op::Push, 0, 1}, {Op::Push, 0, 2}, {Op::Snapshot, 1, 0}, {Op::Snapshot, 2, 0}, {Op::Next, 2, 1},
      {Op::Push, 0, 3}, {Op::Overwritten, 1, 0}, {Op::Next, 2, 2}, {Op::Next, 2, 3}, {Op::Done, 2, 0}}},
    {"a done snapshot stays done after pushes",
     3,
     {{Op::Push, 0, 1}, {Op::Snapshot, 1, 0}, {Op::Next, 1, 1}, {Op::Done, 1, 0}, {Op::Push, 0, 2},
      {Op::Done, 1, 0}}},
    {"a running snapshot also delivers later pushes",
     4,
     {{Op::Push, 0, 1}, {Op::Push, 0, 2}, {Op::Snapshot, 1, 0}, {Op::Next, 1, 1}, {Op::Push, 0, 3},
      {Op::Next, 1, 2}, {Op::Next, 1, 3}, {Op::NoElement, 1, 0}}},
    {"a copy is registered on its own; a copy of an invalid iterator is invalid",
     1,
     {{Op::Push, 0, 1}, {Op::Stream, 1, 0}, {Op::Copy, 2, 1}, {Op::Next, 1, 1}, {Op::Next, 2, 1},
      {Op::Push, 0, 2}, {Op::Overwritten, 1, 0}, {Op::Copy, 3, 1}, {Op::Overwritten, 3, 0},
      {Op::Snapshot, 4, 0}, {Op::Copy, 5, 4}, {Op::Next, 5, 2}, {Op::Next, 4, 2}}},
    {"a failed next keeps the position",
     2,
     {{Op::Push, 0, 1}, {Op::Stream, 1, 0}, {Op::Next, 1, 1}, {Op::NoElement, 1, 0}, {Op::Push, 0, 2},
      {Op::Next, 1, 2}}},
};

TEST(CircularBufferTest, Scenarios)
{
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        Script script(scenario.capacity);
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            script.run(scenario.steps[i]);
        }
    }
}

TEST(CircularBufferTest, IteratorsOutliveTheirBufferSafely)
{
    auto buffer = std::make_unique<zel::util::CircularBuffer<std::string, zel::thread::CriticalSection>>(
        2, zel::thread::CriticalSection("CircularBuffer"));
    buffer->push("a");
    auto stream = buffer->streamIterator();
    auto snapshot = buffer->snapshotIterator();
    buffer.reset();
    std::string out;
    EXPECT_THROW(stream.hasNext(), zel::exception::InvalidIteratorException);
    EXPECT_THROW(snapshot.next(out), zel::exception::InvalidIteratorException);
}

TEST(CircularBufferTest, RefusesBadArgumentsAndIteratorsWithoutBuffer)
{
    Buffer buffer(2, NoLock());
    EXPECT_THROW(buffer.streamIterator(-1), zel::assert::AssertGreaterEqualFailure<std::int32_t>);
    EXPECT_THROW(Buffer(-1, NoLock()), std::length_error);

    Buffer::StreamIterator unattached;
    EXPECT_EQ("Iterator invalid - target buffer is null",
              failuretest::thrownMessage<zel::exception::InvalidIteratorException>([&] { unattached.hasNext(); }));
}

TEST(CircularBufferTest, AssignedIteratorReadsTheNewBuffer)
{
    Buffer first(1, NoLock());
    Buffer second(1, NoLock());
    first.push(1);
    second.push(2);
    Buffer::StreamIterator it = first.streamIterator();
    it = second.streamIterator();
    first.push(3);
    int out = 0;
    it.next(out);
    EXPECT_EQ(2, out);
}

TEST(CircularBufferTest, ReaderOnAnotherThreadSeesRisingValuesOrAnOverwrite)
{
    zel::util::CircularBuffer<int, zel::thread::CriticalSection> buffer(8, zel::thread::CriticalSection("CircularBuffer"));
    const int kCount = 20000;
    std::thread writer([&] {
        for (int i = 1; i <= kCount; ++i) {
            buffer.push(i);
        }
    });
    int last = 0;
    auto it = buffer.streamIterator();
    while (last < kCount) {
        try {
            if (it.hasNext()) {
                int value = 0;
                it.next(value);
                if (value <= last) {
                    ADD_FAILURE() << value << " after " << last;
                    break;
                }
                last = value;
            }
        } catch (const zel::exception::InvalidIteratorException&) {
            it = buffer.streamIterator(0);
        }
    }
    writer.join();
}

} // namespace
