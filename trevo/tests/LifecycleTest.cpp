// A connection's life in one process: frames before init, disconnect from
// inside the receive callback.
#include "BusFixture.h"

#include <atomic>
#include <fcntl.h>
#include <semaphore.h>

namespace trevo::test {
namespace {

using LifecycleTest = BusFixture;

TEST_F(LifecycleTest, FramesSentBeforeInitAreDeliveredAfterIt)
{
    TrevoHandle sender = TrevoConnect("early");
    TrevoHandle late = TrevoConnect("early");
    TrevoFrame frame = makeFrame(0x42, {4, 2});
    // The second connection has no callback yet, so the frame has to wait in its queue until
    // TrevoInit.
    EXPECT_EQ(TrevoSend(sender, &frame), 0);
    EXPECT_EQ(clients(slotOf("early")), 2) << "a connection not yet initialised stays on the net";

    FrameSink sink;
    int32_t ok = 0;
    TrevoInit(late, 125, 255, 255, FrameSink::receive, &sink, nullptr, &ok);
    ASSERT_TRUE(sink.waitForCount(1));
    EXPECT_EQ(sink.frames()[0].id, 0x42U);
    TrevoDisconnect(sender);
    TrevoDisconnect(late);
}

// Shared between the test's thread and the callback, hence the atomics. The handle is a plain
// field because it is set before TrevoInit makes the callback known. The result starts at -1, so
// that 0 can only come from a successful disconnect.
struct SelfEnding {
    TrevoHandle handle = TREVO_FAILURE;
    std::atomic<int> calls {0};
    std::atomic<int32_t> result {-1};
};

void endOnFirstFrame(const TrevoFrame*, void* data)
{
    auto* self = static_cast<SelfEnding*>(data);
    // Only the first call disconnects; later calls would still be counted and so be noticed.
    if (++self->calls == 1) {
        self->result = TrevoDisconnect(self->handle);
    }
}

TEST_F(LifecycleTest, ReceiverMayDisconnectItselfFromItsCallback)
{
    TrevoHandle sender = TrevoConnect("self");
    SelfEnding receiver;
    receiver.handle = TrevoConnect("self");
    FrameSink witness;
    TrevoHandle other = TrevoConnect("self");
    int32_t ok = 0;
    TrevoInit(receiver.handle, 125, 255, 255, endOnFirstFrame, &receiver, nullptr, &ok);
    TrevoInit(other, 125, 255, 255, FrameSink::receive, &witness, nullptr, &ok);

    TrevoFrame frame = makeFrame(0x1, {});
    // Three frames may be queued when the receiver leaves at the first. The witness must get all
    // three, while the receiver must not be called for the other two.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TrevoSend(sender, &frame), 0);
    }
    ASSERT_TRUE(witness.waitForCount(3));
    // The witness having its frames says nothing about how far the receiver's callback has come,
    // so its result is waited for separately.
    EXPECT_TRUE(eventually([&] { return receiver.result.load() == 0; }));
    // Three connections less the one that ended itself.
    EXPECT_EQ(clients(slotOf("self")), 2);
    EXPECT_EQ(TrevoSend(sender, &frame), 0);
    // The fourth frame shows that the net still works without the receiver, whose count must stay
    // at 1.
    ASSERT_TRUE(witness.waitForCount(4));
    EXPECT_EQ(receiver.calls.load(), 1);
    TrevoDisconnect(sender);
    TrevoDisconnect(other);
}

TEST_F(LifecycleTest, EveryDisconnectReleasesTheTimerSemaphoreOnceWhenItExists)
{
    // O_EXCL makes sure that the semaphore is new, so its count really starts at 0.
    sem_t* timer = sem_open(m_names.timerSemaphore().c_str(), O_CREAT | O_EXCL, 0600, 0);
    ASSERT_NE(timer, SEM_FAILED);
    TrevoHandle handle = TrevoConnect("timer");
    EXPECT_EQ(TrevoDisconnect(handle), 0);
    // A disconnect that fails releases the semaphore as well, which is why the count below is 2
    // and not 1.
    EXPECT_EQ(TrevoDisconnect(handle), TREVO_FAILURE);
    int value = -1;
    sem_getvalue(timer, &value);
    EXPECT_EQ(value, 2);
    sem_close(timer);
}

TEST_F(LifecycleTest, ADisconnectWithoutTheTimerSemaphorePrintsNothing)
{
    // Removes a semaphore of that name if there is one; when there is none, the error does not
    // matter.
    sem_unlink(m_names.timerSemaphore().c_str());
    TrevoHandle handle = TrevoConnect("untimed");
    // Capturing starts after the connect, so that only the output of the two disconnects is
    // judged.
    testing::internal::CaptureStdout();
    EXPECT_EQ(TrevoDisconnect(handle), 0);
    EXPECT_EQ(TrevoDisconnect(handle), TREVO_FAILURE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace trevo::test
