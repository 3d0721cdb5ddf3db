/*
 * Checks the task table and what follows when a task's run returns or throws, with catching on and
 * off. TestTask makes its thread in the constructor and registers the index it gets; the tests
 * resume it through that index and poll its atomics. Tasks without a thread can be plain locals,
 * which shows that the destructor takes them out of the table. A failing run is checked through a
 * RecordingHandler or, where the program ends, in a death test.
 */
#include "ZelGeneral/task/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "Hw/os_shell_tasks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"
#include "process/ProcessTestSupport.h"
#include "process/RecordingHandler.h"

using zel::exception::SafetyActuationConfiguration;

namespace {

const SafetyActuationConfiguration kTaskCatching(true, true);
const SafetyActuationConfiguration kTaskNotCatching(false, false);

// Tasks with a thread live to the end of the program: tests make them with
// new.
class TestTask : public Task {
public:
    TestTask(const char* name, bool fail, const SafetyActuationConfiguration& configuration,
             zel::exception::IExceptionHandler* handler, bool createThread = true)
        : Task(handler, configuration), m_fail(fail)
    {
        if (createThread) {
            // The new task gets this pointer as its argument, so the object must outlive the
            // thread. With createThread false nothing is registered and the index stays 0.
            registerTask(OSH_createTask(name, &Task::taskEntry, TaskPriority{20}, StackSize{16384}, this, true));
        }
    }

    void run() override
    {
        // Comes first because run may leave by the throw below.
        proctest::flagThreadEnd(threadEnded);
        ran.store(true);
        if (m_fail) {
            throw std::runtime_error("task failed");
        }
    }
    void afterRun() override
    {
        // Raised before the base call, so a waiting test does not depend on when the base returns.
        afterRunCalled.store(true);
        Task::afterRun();
    }

    std::atomic<bool> ran{false};
    std::atomic<bool> afterRunCalled{false};
    std::atomic<bool> threadEnded{false};

private:
    bool m_fail;
};

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { proctest::ensureShell(); }

    // A task whose run throws, started in a death test: the exception ends
    // the program.
    static void expectEscapedExceptionEndsTheProgram(const char* name,
                                                     const SafetyActuationConfiguration& configuration)
    {
        // Runs the program anew for the death test, since threads of the shell already exist in
        // this one.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(
            {
                proctest::ensureShell();
                TestTask* task = new TestTask(name, true, configuration, nullptr);
                OSH_resumeTask(task->getTaskIndex());
                OSH_sleep(10000);
            },
            "task failed");
    }
};

} // namespace

TEST_F(TaskTest, RegisteredUnderItsIndex)
{
    TestTask* task = new TestTask("TableTask", false, kTaskNotCatching, nullptr);
    ASSERT_NE(0, task->getTaskIndex());
    EXPECT_EQ(task, Task::findTask(task->getTaskIndex()));
    EXPECT_EQ(nullptr, Task::findTask(-7));
    {
        TestTask gone("GoneTask", false, kTaskNotCatching, nullptr, false);
        // Registers a made-up index, as this task has no thread. The lookup after the block shows
        // that the entry went away with the object, so the table keeps no dangling pointer.
        gone.registerTask(299);
        EXPECT_EQ(&gone, Task::findTask(299));
    }
    EXPECT_EQ(nullptr, Task::findTask(299));
}

TEST_F(TaskTest, PriorityBeforeRegistrationDoesNothing)
{
    FailedChecks checks;
    TestTask task("Unregistered", false, kTaskNotCatching, nullptr, false);
    task.setPriority(TaskPriority{40});
    EXPECT_TRUE(checks.empty());
    EXPECT_EQ(0, task.getTaskIndex());
}

TEST_F(TaskTest, AfterRunOnlyWithCatching)
{
    TestTask* catching = new TestTask("CatchingTask", false, kTaskCatching, nullptr);
    TestTask* plain = new TestTask("PlainTask", false, kTaskNotCatching, nullptr);
    OSH_resumeTask(catching->getTaskIndex());
    OSH_resumeTask(plain->getTaskIndex());
    // Waits for the end of plain's thread, not just for ran: only then can afterRun no longer
    // follow and the check below be final.
    EXPECT_TRUE(proctest::waitFor([&] { return catching->afterRunCalled.load() && plain->threadEnded.load(); }));
    EXPECT_FALSE(plain->afterRunCalled.load());
}

TEST_F(TaskTest, HandlerGetsTheTaskNameAndNoProcess)
{
    RecordingHandler* handler = new RecordingHandler();
    TestTask* task = new TestTask("FailingTask", true, kTaskCatching, handler);
    OSH_resumeTask(task->getTaskIndex());
    // The handler has been called by the time afterRun begins, so its records can be read without
    // further waiting.
    ASSERT_TRUE(proctest::waitFor([&] { return task->afterRunCalled.load(); }));
    EXPECT_EQ(1, handler->calls.load());
    EXPECT_EQ("FailingTask", handler->name());
    // A task that is no process is reported under process id -2.
    EXPECT_EQ(-2, handler->ident().getProcessId());
    EXPECT_EQ("task failed", handler->what());
}

TEST_F(TaskTest, WithoutCatchingAnEscapedExceptionEndsTheProgram)
{
    expectEscapedExceptionEndsTheProgram("DoomedTask", kTaskNotCatching);
}

// The core alone installs no default exception handler: with catching on,
// a task made without a handler has none to give the exception to.
TEST_F(TaskTest, CatchingWithoutAnyHandlerAnEscapedExceptionEndsTheProgram)
{
    expectEscapedExceptionEndsTheProgram("UnhandledTask", kTaskCatching);
}
