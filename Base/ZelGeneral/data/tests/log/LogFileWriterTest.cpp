/*
 * Follows a log file writer through its runs: start takes a thread from a pool, the header and
 * data steps of the file format run on it, and the handled completion gives the thread back and
 * leads to a WritingFinishedEvent. The file format is scripted, so a test can make a step fail or
 * hold it at a gate. Events reach the writer only when the test delivers them through its queue
 * service, so a run stays open until the test has pumped the queue. An inline thread and pool at
 * the end cover a run that completes while start is still executing.
 */
#include "ZelGeneral/log/detail/LogFileWriter.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/FileInaccessibleException.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/log/ErrorEvent.h"
#include "ZelGeneral/log/WarningEvent.h"
#include "ZelGeneral/log/detail/WritingFinishedEvent.h"
#include "ZelGeneral/thread/CompletionEvent.h"
#include "ZelGeneral/thread/WorkerThreadPool.h"
#include "log/GroupTestSupport.h"
#include "thread/ThreadTestSupport.h"

namespace {

using zel::events::CompletionEvent;
using zel::events::ErrorEvent;
using zel::events::WarningEvent;
using zel::log::detail::IFileWriter;
using zel::log::detail::LogFileWriter;
using zel::log::detail::WritingFinishedEvent;

// A file format whose steps the test scripts; records the steps and the
// priority of the thread they ran on.
class ScriptedFileWriter : public IFileWriter {
public:
    // Each hook is called after its step has been recorded, so a step that throws still appears in
    // the list. They have to be set before start, because the pooled thread reads them without a
    // lock.
    std::function<void()> onHeader = [] {};
    std::function<void()> onData = [] {};

    void writeHeader() override
    {
        record("header");
        onHeader();
    }
    void writeData() override
    {
        record("data");
        onData();
    }
    void stop() override { ++stops; }

    // Returns a copy made under the lock, since the pooled thread may be adding a step while the
    // test reads.
    std::vector<std::string> steps()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps;
    }

    // Atomic because stop does not take the mutex that guards the steps.
    std::atomic<int> stops{0};

private:
    void record(const char* step)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps.push_back(step);
    }

    std::mutex m_mutex;
    std::vector<std::string> m_steps;
};

class LogFileWriterTest : public ::testing::Test {
protected:
    // One pool for all tests: the OS shell keeps the entries of the threads
    // made for the rest of the program.
    static zel::thread::WorkerThreadPool& sharedPool()
    {
        threadtest::ensureShell();
        // Made on the first call and never deleted, so its threads stay valid for every test. With
        // both threads checked out, a further checkout fails.
        static zel::thread::WorkerThreadPool* const instance = new zel::thread::WorkerThreadPool(2, 2, "LogWriterTest");
        return *instance;
    }

    // Delivers events until the run's WritingFinishedEvent has come.
    bool finishRun()
    {
        // The condition looks at all events delivered so far. A finish left over from an earlier
        // run would satisfy it at once, so the list has to be cleared between runs.
        return service.deliverUntil([this] { return !service.deliveredOf<WritingFinishedEvent>().empty(); });
    }

    grouptest::QueueEventService service;
    zel::thread::WorkerThreadPool& pool = sharedPool();
    boost::shared_ptr<ScriptedFileWriter> file{new ScriptedFileWriter};
};

TEST_F(LogFileWriterTest, RunWritesHeaderThenDataOnAPooledThreadAndCanBeRepeated)
{
    LogFileWriter writer(file, &pool, &service);
    // The constructor registers the writer as an event handler; without that it would never learn
    // that its job is complete.
    EXPECT_EQ(1u, service.handlerCount());
    EXPECT_FALSE(writer.isWriting());

    writer.start();
    EXPECT_TRUE(writer.isWriting());
    ASSERT_TRUE(finishRun());
    EXPECT_FALSE(writer.isWriting());
    // The thread must be back in the pool once the end of the run has been announced, or repeated
    // runs would use the pool up.
    EXPECT_EQ(0u, pool.getCheckedOutCount());
    EXPECT_EQ((std::vector<std::string>{"header", "data"}), file->steps());
    const auto finished = service.deliveredOf<WritingFinishedEvent>();
    ASSERT_EQ(1u, finished.size());
    EXPECT_EQ(&writer, finished[0]->getWriter());
    EXPECT_TRUE(service.deliveredOf<WarningEvent>().empty());
    EXPECT_TRUE(service.deliveredOf<ErrorEvent>().empty());

    // Removes the first finish event, so that the next wait really waits for the second run.
    service.delivered.clear();
    writer.start();
    ASSERT_TRUE(finishRun());
    // The steps are not cleared: two from the first run and two from the second.
    EXPECT_EQ(4u, file->steps().size());
}

TEST_F(LogFileWriterTest, FailuresOfARunBecomeOneEventBeforeTheEndOfTheRun)
{
    struct Case {
        const char* name;
        std::function<void()> failure;
        bool warning;
        std::string text;
    };
    // An inaccessible file is reported as a warning, anything else as an error. The thrown 42 is
    // no std::exception and has no text of its own, so a fixed message stands in for it.
    const std::vector<Case> cases = {
        {"file", [] { throw zel::exception::FileInaccessibleException("Writer.cpp", 7, "LOG.TXT"); }, true,
         zel::exception::FileInaccessibleException("Writer.cpp", 7, "LOG.TXT").what()},
        {"std", [] { throw std::runtime_error("disk gone"); }, false, "disk gone"},
        {"other", [] { throw 42; }, false, "Unknown exception caught in LogFileWriter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A service for each case keeps the counts and the finish event of one case out of the
        // next.
        grouptest::QueueEventService events;
        boost::shared_ptr<ScriptedFileWriter> failing(new ScriptedFileWriter);
        failing->onHeader = c.failure;
        LogFileWriter writer(failing, &pool, &events);
        writer.start();
        ASSERT_TRUE(events.deliverUntil([&] { return !events.deliveredOf<WritingFinishedEvent>().empty(); }));

        // The failed header step ends the run, so the data step is never reached.
        EXPECT_EQ((std::vector<std::string>{"header"}), failing->steps());
        const auto warnings = events.deliveredOf<WarningEvent>();
        const auto errors = events.deliveredOf<ErrorEvent>();
        ASSERT_EQ(c.warning ? 1u : 0u, warnings.size());
        ASSERT_EQ(c.warning ? 0u : 1u, errors.size());
        EXPECT_EQ(c.text, std::string((c.warning ? warnings[0]->getText() : errors[0]->getText()).c_str()));
        // Exactly three events are delivered for a failing run. One of them is the warning or
        // error, and the finish comes last, so a listener that waits for it has already been given
        // the failure.
        ASSERT_EQ(3u, events.delivered.size());
        EXPECT_NE(nullptr, dynamic_cast<WritingFinishedEvent*>(events.delivered.back().get()));
        EXPECT_FALSE(writer.isWriting());
        EXPECT_EQ(0u, pool.getCheckedOutCount());
    }
}

TEST_F(LogFileWriterTest, CompletionOfAnotherJobChangesNothing)
{
    threadtest::Gate gate;
    // Holds the run inside its data step, so that it is certainly still open when the foreign
    // completion is delivered.
    file->onData = [&] { gate.pass(); };
    LogFileWriter writer(file, &pool, &service);
    writer.start();

    threadtest::Job other([] {});
    // The event names another job. A writer that took any completion for its own would give back a
    // thread that is still working.
    service.deliver(CompletionEvent(2, 0, &other));
    EXPECT_TRUE(writer.isWriting());
    EXPECT_EQ(1u, pool.getCheckedOutCount());
    EXPECT_TRUE(service.deliveredOf<WritingFinishedEvent>().empty());

    // The gate is a local that the job uses by reference, so the run has to end before the test
    // returns.
    gate.open();
    ASSERT_TRUE(finishRun());
    EXPECT_FALSE(writer.isWriting());
}

TEST_F(LogFileWriterTest, StopGoesToTheFileWriterAlsoWhenIdle)
{
    LogFileWriter writer(file, &pool, &service);
    writer.stop();
    EXPECT_EQ(1, file->stops.load());
    EXPECT_FALSE(writer.isWriting());
    // The earlier stop is not remembered: the next run writes both steps.
    writer.start();
    ASSERT_TRUE(finishRun());
    EXPECT_EQ((std::vector<std::string>{"header", "data"}), file->steps());
}

TEST_F(LogFileWriterTest, ExhaustedPoolLeavesTheWriterIdle)
{
    // Takes both threads of the pool, so start finds none left.
    zel::thread::IWorkerThread* first = pool.checkOut();
    zel::thread::IWorkerThread* second = pool.checkOut();
    LogFileWriter writer(file, &pool, &service);
    EXPECT_THROW(writer.start(), zel::assert::AssertLessFailure<unsigned>);
    // A start that throws must not leave the writer marked as writing, since no completion would
    // ever come to reset it.
    EXPECT_FALSE(writer.isWriting());
    // The pool is shared, so threads kept here would be missing in later tests.
    pool.checkIn(first);
    pool.checkIn(second);
}

TEST_F(LogFileWriterTest, DestructionUnregistersTheWriter)
{
    {
        LogFileWriter writer(file, &pool, &service);
        EXPECT_EQ(1u, service.handlerCount());
    }
    // A registration that outlived the writer would leave the service calling a destroyed handler.
    EXPECT_EQ(0u, service.handlerCount());
}

// A thread that runs its job inside execute and has the completion handled
// before execute returns, as a context thread may do when a run is short.
class InlineThread : public zel::thread::IWorkerThread {
public:
    explicit InlineThread(grouptest::QueueEventService& service) : m_service(service) {}
    const ZelString& getName() const override { return m_name; }
    bool isCurrentThread() const override { return true; }
    void setPriority(TaskPriority priority) override { m_priority = static_cast<std::int32_t>(priority); }
    std::int32_t getPriority() const override { return m_priority; }
    void start() override {}
    bool isBusy() const override { return false; }
    // The completion is handled before control returns to the writer's start. If start marked the
    // run as open only after execute, it would overwrite the end of the run and stay in the
    // writing state.
    void execute(zel::thread::IRunnable* r, zel::events::IEventDispatcher* /*completionDispatcher*/) override
    {
        r->run();
        m_service.deliver(CompletionEvent(2, 0, r));
    }

private:
    grouptest::QueueEventService& m_service;
    ZelString m_name{"Inline"};
    std::int32_t m_priority = 0;
};

class InlinePool : public zel::thread::IWorkerThreadPool {
public:
    explicit InlinePool(zel::thread::IWorkerThread& thread) : m_thread(thread) {}
    zel::thread::IWorkerThread* checkOut() override
    {
        // Only counts: the same thread is handed out each time, and no limit is enforced.
        ++checkedOut;
        return &m_thread;
    }
    void checkIn(zel::thread::IWorkerThread* /*thread*/) override { --checkedOut; }
    unsigned getMaxSize() const override { return 1; }
    unsigned getSize() const override { return 1; }
    unsigned getCheckedOutCount() const override { return static_cast<unsigned>(checkedOut); }
    void addListener(zel::memory::IObjectPoolListener* /*listener*/) override {}
    void removeListener(zel::memory::IObjectPoolListener* /*listener*/) override {}

    // Signed, so one checkIn too many shows as -1 instead of wrapping round.
    int checkedOut = 0;

private:
    zel::thread::IWorkerThread& m_thread;
};

TEST_F(LogFileWriterTest, RunCompletedBeforeStartReturnsLeavesTheWriterIdle)
{
    // The pool refers to the thread and the writer to the pool, so they are declared in this order
    // and destroyed in the reverse one.
    InlineThread thread(service);
    InlinePool inlinePool(thread);
    LogFileWriter writer(file, &inlinePool, &service);
    writer.start();
    EXPECT_FALSE(writer.isWriting());
    EXPECT_EQ(0, inlinePool.checkedOut);
    // InlineThread starts with priority 0, so 1 can only come from the writer.
    EXPECT_EQ(1, thread.getPriority());
    // The finish event is queued during start and reaches the delivered list only here.
    service.deliverQueued();
    EXPECT_EQ(1u, service.deliveredOf<WritingFinishedEvent>().size());
}

} // namespace
