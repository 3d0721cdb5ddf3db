/*
 * Checks a pool of worker threads that starts with a given number, grows on demand to a maximum,
 * hands threads out by checkOut and takes them back by checkIn. The thread returned last goes out
 * first. Wrong sizes, a check-out beyond the maximum, a second check-in and a thread of another
 * pool end in exceptions. Listeners are told when a returned thread is available, and one that
 * takes the last free thread moves behind the others.
 */
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/thread/WorkerThreadPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "thread/ThreadTestSupport.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/memory/IObjectPoolListener.h"
#include "ZelGeneral/thread/IWorkerThread.h"

using threadtest::Job;
using threadtest::waitFor;
using zel::thread::IWorkerThread;
using zel::thread::WorkerThreadPool;

namespace {

class ThreadPoolListener : public zel::memory::IObjectPoolListener {
public:
    ThreadPoolListener(const char* name, std::vector<std::string>& calls, std::function<void()> action)
        : m_name(name), m_calls(calls), m_action(std::move(action))
    {
    }
    void itemAvailable() override
    {
        m_calls.push_back(m_name);
        m_action();
    }

private:
    std::string m_name;
    // The listeners of a test write to the same list, so it shows the order among them.
    std::vector<std::string>& m_calls;
    std::function<void()> m_action;
};

TEST(WorkerThreadPoolTest, GrowsUpToTheMaximumAndHandsBackReturnedThreads)
{
    threadtest::ensureShell();
    // At most 4 threads, 2 of them made at once; the third and fourth check-out make the others.
    WorkerThreadPool pool(4, 2, "PoolTest");
    EXPECT_EQ(2u, pool.getSize());
    EXPECT_EQ(4u, pool.getMaxSize());
    std::vector<IWorkerThread*> threads;
    for (int i = 0; i < 4; ++i) {
        threads.push_back(pool.checkOut());
    }
    EXPECT_EQ(4u, pool.getSize());
    EXPECT_EQ(4u, pool.getCheckedOutCount());
    EXPECT_THROW(pool.checkOut(), zel::assert::AssertLessFailure<unsigned>);
    // The refused check-out must not have made a fifth thread.
    EXPECT_EQ(4u, pool.getSize());

    pool.checkIn(threads[2]);
    EXPECT_EQ(3u, pool.getCheckedOutCount());
    EXPECT_EQ(4u, pool.getSize());
    // It is the only free one, so it must be the one handed out.
    EXPECT_EQ(threads[2], pool.checkOut());
    EXPECT_STREQ("PoolTest", threads[3]->getName().c_str());

    // A thread made on demand runs jobs (it is started by the pool).
    threadtest::RecordingDispatcher dispatcher;
    Job job;
    threads[3]->execute(&job, &dispatcher);
    EXPECT_TRUE(waitFor([&] { return dispatcher.count() == 1; }));
}

// Successive jobs run on the thread that has just finished, not on the
// one that has idled longest.
TEST(WorkerThreadPoolTest, HandsOutTheThreadReturnedLast)
{
    threadtest::ensureShell();
    WorkerThreadPool pool(3, 3, "LastPool");
    IWorkerThread* first = pool.checkOut();
    IWorkerThread* second = pool.checkOut();
    pool.checkIn(first);
    pool.checkIn(second);
    // After first, second was returned: second comes out, then first, and last the thread that was
    // never used.
    EXPECT_EQ(second, pool.checkOut());
    EXPECT_EQ(first, pool.checkOut());
    IWorkerThread* untouched = pool.checkOut();
    EXPECT_NE(first, untouched);
    EXPECT_NE(second, untouched);

    pool.checkIn(untouched);
    pool.checkIn(first);
    EXPECT_EQ(first, pool.checkOut());
    EXPECT_EQ(untouched, pool.checkOut());
}

TEST(WorkerThreadPoolTest, RefusesWrongSizesAndWrongCheckIns)
{
    threadtest::ensureShell();
    try {
        WorkerThreadPool(2, 3, nullptr);
        ADD_FAILURE() << "initial size above the maximum accepted";
    } catch (const zel::assert::AssertLessEqualFailure<unsigned>& e) {
        // A find result of 0 means that the message starts with this text.
        EXPECT_EQ(0u, std::string(e.what()).find("ObjectPool(")) << e.what();
        EXPECT_EQ("initialSize", e.getVariableName());
    }

    // Without a name the threads are called WorkerThread, as checked below.
    WorkerThreadPool pool(1, 1, nullptr);
    WorkerThreadPool other(1, 1, nullptr);
    IWorkerThread* thread = pool.checkOut();
    try {
        pool.checkOut();
        ADD_FAILURE() << "check-out beyond the maximum accepted";
    } catch (const zel::assert::AssertLessFailure<unsigned>& e) {
        EXPECT_EQ(0u, std::string(e.what()).find("ObjectPool(")) << e.what();
        EXPECT_EQ("size()", e.getVariableName());
    }
    EXPECT_STREQ("WorkerThread", thread->getName().c_str());
    pool.checkIn(thread);
    EXPECT_EQ("The item is already checked in.",
              failuretest::thrownMessage<zel::exception::IllegalStateException>([&] { pool.checkIn(thread); }))
        << "second check-in accepted";
    IWorkerThread* foreign = other.checkOut();
    EXPECT_EQ("The item does not belong to this pool.",
              failuretest::thrownMessage<zel::exception::NoSuchElementException>([&] { pool.checkIn(foreign); }))
        << "foreign thread accepted";
    // The refused check-ins changed neither count: the foreign thread is still out of its own
    // pool.
    EXPECT_EQ(0u, pool.getCheckedOutCount());
    EXPECT_EQ(1u, other.getCheckedOutCount());
}

TEST(WorkerThreadPoolTest, ListenerThatTookTheLastThreadGoesToTheBack)
{
    threadtest::ensureShell();
    WorkerThreadPool pool(1, 1, "ListenPool");
    std::vector<std::string> calls;
    IWorkerThread* taken = nullptr;
    // Each listener takes the thread at once, from within the checkIn that announced it.
    ThreadPoolListener a("A", calls, [&] { taken = pool.checkOut(); });
    ThreadPoolListener b("B", calls, [&] { taken = pool.checkOut(); });
    pool.addListener(&a);
    pool.addListener(&b);

    // A comes first and takes the only thread, so B is not told and A moves to the back. The next
    // check-in therefore reaches B, which takes the thread again, and the list reads A, B.
    pool.checkIn(pool.checkOut());
    EXPECT_EQ(std::vector<std::string>{"A"}, calls);
    ASSERT_NE(nullptr, taken);
    EXPECT_EQ(1u, pool.getCheckedOutCount());

    pool.checkIn(taken);
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), calls);

    pool.removeListener(&a);
    pool.removeListener(&b);
    // With the listeners gone nobody is told, and the list keeps its two entries.
    pool.checkIn(taken);
    EXPECT_EQ(2u, calls.size());
}

TEST(WorkerThreadPoolTest, EveryListenerIsToldWhileThreadsStayFree)
{
    threadtest::ensureShell();
    WorkerThreadPool pool(2, 2, "ListenPool2");
    std::vector<std::string> calls;
    // These listeners take nothing, so a thread is still free after each call and both hear of
    // both check-ins, in the order they were added.
    ThreadPoolListener a("A", calls, [] {});
    ThreadPoolListener b("B", calls, [] {});
    pool.addListener(&a);
    pool.addListener(&b);
    pool.checkIn(pool.checkOut());
    pool.checkIn(pool.checkOut());
    EXPECT_EQ((std::vector<std::string>{"A", "B", "A", "B"}), calls);
    pool.removeListener(&a);
    pool.removeListener(&b);
}

} // namespace
