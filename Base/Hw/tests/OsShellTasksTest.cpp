/*
 * Checks how tasks are created, held, started, listed and announced. Task bodies write what they
 * saw into structures on the test's stack and signal a semaphore as their last step, so a test
 * must wait for that signal before it reads or leaves. The task table is shared by the whole
 * process and keeps growing, which is why indices are compared with the one just returned. Cases
 * that need an untouched or a full table run in a process of their own. A second fixture records
 * printed output and lets the shell speak for one test.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_tasks.h"
#include "ShellTestSupport.h"
#include "SimulationSpace.h"

namespace {

const char* const kTasksShell = "os_shell_nt_shared";

// Body for tasks of which only the table entry matters; it returns at once when the task is let
// go.
void noWork(void*) {}

// Runs in a fresh process of its own, before anything initialised the shell:
// both misuses are reported, and the shell goes on.
TEST(OsShellInitDeathTest, TaskBeforeInitAndSecondInitAreReportedAndGoOn)
{
    // The child is started as a new program, which gives it a shell that has not been initialised
    // yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            FailedChecks recorder;
            OSH_setQuiet(true);
            bool ok = !OSH_isInitialised();
            ok = ok && OSH_createTask("Early", noWork, TaskPriority{30}, StackSize{0}, nullptr) == 1;
            ok = ok && recorder.hasExactly(kTasksShell, 312) && OSH_getTaskCount() == 1;
            ok = ok && std::string(OSH_getTaskName(1)) == "Early";
            ok = ok && !recorder.hasExactly(kTasksShell, 217);
            ok = ok && OSH_init("HwTests", false) != 0 && OSH_isInitialised();
            ok = ok && OSH_init("HwTests", false) != 0 && recorder.hasExactly(kTasksShell, 217);
            ok = ok && OSH_createTask("AfterInit", noWork, TaskPriority{30}, StackSize{0}, nullptr) == 2;
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Fills the table in a process of its own: indices 1 to 299, then refusal.
TEST(OsShellInitDeathTest, TableHoldsTwoHundredNinetyNineTasks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            hwtest::ensureShell("HwTests");
            FailedChecks recorder;
            bool ok = true;
            for (std::int32_t expected = 1; expected < OSH_MAX_TASKS; ++expected) {
                // The last argument keeps the task held until it is resumed, so the fillers take
                // up entries without running. Indices start at 1, which makes 299 the last one.
                ok = ok && OSH_createTask("Filler", noWork, TaskPriority{30}, StackSize{0}, nullptr, true) == expected;
            }
            ok = ok && OSH_createTask("OneTooMany", noWork, TaskPriority{30}, StackSize{0}, nullptr) == 0;
            ok = ok && recorder.hasExactly(kTasksShell, 315) && OSH_getTaskCount() == 299;
            ok = ok && std::string(OSH_getTaskName(299)) == "Filler";
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Shared by the tasks of one test: each appends its tag and signals.
struct StartLog {
    // Guards tags, which several tasks append to while the test reads them.
    std::mutex lock;
    std::vector<std::string> tags;
    // Signalled once by each task that has finished its entry, so a test waits as many times as it
    // expects tasks.
    OSH_Semaphore done = nullptr;
};

// One per task and owned by the test; log points to the shared record. seenName needs no lock: the
// task writes it before its signal and the test reads it after the wait.
struct TaskArg {
    StartLog* log;
    std::string tag;
    std::string seenName;
};

void recordStart(void* data)
{
    TaskArg* arg = static_cast<TaskArg*>(data);
    // Asked from within the task, so it shows that the name belongs to the running thread.
    arg->seenName = OSH_getCurrentTaskName();
    {
        std::lock_guard<std::mutex> guard(arg->log->lock);
        arg->log->tags.push_back(arg->tag);
    }
    // Must stay the last step: after the signal the test may read the argument, delete the
    // semaphore and return. The lock has been released by then.
    OSH_signalSemaphore(arg->log->done);
}

// The stack the task's own thread runs on, as the thread sees it.
struct StackSeen {
    // Stays 0 when the thread cannot query its attributes, which then fails the comparison with
    // the least stack.
    std::size_t bytes = 0;
    OSH_Semaphore done = nullptr;
};

void recordStack(void* data)
{
    StackSeen* seen = static_cast<StackSeen*>(data);
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstacksize(&attr, &seen->bytes);
        // Only a successful query fills the attributes, so only then are they destroyed.
        pthread_attr_destroy(&attr);
    }
    // Signalled even if the query failed, or the test would sit out its whole timeout before it
    // noticed.
    OSH_signalSemaphore(seen->done);
}

class OsShellTasks : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so a test works alone as well as in any order with the
    // others.
    void SetUp() override { hwtest::ensureShell("HwTests"); }
};

TEST_F(OsShellTasks, TasksAreHeldUntilStartAndStartLaterOnesUntilResumed)
{
    StartLog log;
    OSH_createSemaphore(&log.done, 0);
    // The arguments live on this stack frame and are handed to the tasks as pointers, so the test
    // has to see each signal before it may end normally.
    TaskArg a{&log, "a", ""};
    TaskArg b{&log, "b", ""};
    TaskArg later{&log, "later", ""};
    const std::int32_t ia = OSH_createTask("HeldA", recordStart, TaskPriority{30}, StackSize{0}, &a);
    const std::int32_t ib = OSH_createTask("HeldB", recordStart, TaskPriority{30}, StackSize{1024}, &b);
    const std::int32_t il = OSH_createTask("HeldLater", recordStart, TaskPriority{30}, StackSize{0}, &later, true);
    ASSERT_GT(ia, 0);
    // Creation hands out consecutive indices, also to the task that is to start later.
    EXPECT_EQ(ib, ia + 1);
    EXPECT_EQ(il, ia + 2);
    {
        std::lock_guard<std::mutex> guard(log.lock);
        // Nothing may have run yet, as creating a task does not start it before OSH_start.
        EXPECT_TRUE(log.tags.empty());
    }

    OSH_start();
    ASSERT_TRUE(OSH_waitSemaphoreTimeout(log.done, 10000));
    // One wait for each of the two tasks OSH_start lets go. Their order is open, so only the
    // number of tags and the absence of the third are checked.
    ASSERT_TRUE(OSH_waitSemaphoreTimeout(log.done, 10000));
    {
        std::lock_guard<std::mutex> guard(log.lock);
        EXPECT_EQ(log.tags.size(), 2u);
        EXPECT_EQ(std::count(log.tags.begin(), log.tags.end(), "later"), 0);
    }
    EXPECT_EQ(a.seenName, "HeldA");
    EXPECT_EQ(b.seenName, "HeldB");

    // The third task was created with the start-later flag, which OSH_start respects; it runs only
    // from here on.
    OSH_resumeTask(il);
    ASSERT_TRUE(OSH_waitSemaphoreTimeout(log.done, 10000));
    EXPECT_EQ(later.seenName, "HeldLater");
    OSH_deleteSemaphore(log.done);
}

// A task runs with its line of the ranking and the stack it is made with;
// a stack below the shell's least is raised to it.
TEST_F(OsShellTasks, TheTaskGetsThePriorityAndTheStackItIsMadeWith)
{
    // The first case asks for a large stack and must get at least that. The second asks for 0 and
    // must get the least size; its priority is one step above kCanNet, so 58 means that kCanNet
    // stands for 57.
    const struct {
        TaskPriority priority;
        StackSize stack;
        std::int32_t expectedPriority;
        std::size_t leastStack;
    } cases[] = {
        {TaskPriority::kNvRamUpdater, StackSize{4u * 1024u * 1024u}, 5, 4u * 1024u * 1024u},
        {TaskPriority::kCanNet + PriorityStep{1}, StackSize{0}, 58, OSH_MIN_STACK_SIZE},
    };
    for (const auto& c : cases) {
        StackSeen seen;
        OSH_createSemaphore(&seen.done, 0);
        // Held at first, so the stored priority can be read before the body runs.
        const std::int32_t index = OSH_createTask("Sized", recordStack, c.priority, c.stack, &seen, true);
        ASSERT_GT(index, 0);
        EXPECT_EQ(OSH_getTaskPriority(index), c.expectedPriority);
        OSH_resumeTask(index);
        ASSERT_TRUE(OSH_waitSemaphoreTimeout(seen.done, 10000));
        // At least, not exactly: the thread library may give a thread more than was asked for.
        EXPECT_GE(seen.bytes, c.leastStack) << c.expectedPriority;
        // The task has signalled and does not use the semaphore again, so the next case can start
        // with a new one.
        OSH_deleteSemaphore(seen.done);
    }
}

TEST_F(OsShellTasks, NamesAreKeptToSixtyFourCharacters)
{
    FailedChecks recorder;
    const std::string exact(64, 'x');
    // Exactly 64 characters are still within the limit: the name is kept whole and nothing is
    // recorded.
    const std::int32_t ie = OSH_createTask(exact.c_str(), noWork, TaskPriority{30}, StackSize{0}, nullptr, true);
    EXPECT_EQ(OSH_getTaskName(ie), exact);
    EXPECT_EQ(recorder.count(), 0u);

    const std::string longer = std::string(64, 'y') + "z";
    const std::int32_t il = OSH_createTask(longer.c_str(), noWork, TaskPriority{30}, StackSize{0}, nullptr, true);
    // 65 characters lose the last one, the z, but the task is created all the same.
    EXPECT_EQ(OSH_getTaskName(il), std::string(64, 'y'));
    EXPECT_TRUE(recorder.hasExactly("os_shell_nt_shared(Process name to long:)", 339));
    // The second record carries the uncut name, so the full text is still found there.
    EXPECT_TRUE(recorder.hasExactly("os_shell_nt_shared(" + longer + ")", 340));
    // Both tasks were created held; letting them go allows their empty bodies to finish.
    OSH_resumeTask(ie);
    OSH_resumeTask(il);
}

TEST_F(OsShellTasks, LookUpsOfNoTask)
{
    FailedChecks recorder;
    EXPECT_STREQ(OSH_getTaskName(0), "NoName");
    EXPECT_STREQ(OSH_getTaskName(OSH_getTaskCount() + 1), "NoName");
    // The test's own thread was not created as a task and goes by this name.
    EXPECT_STREQ(OSH_getCurrentTaskName(), "main");
    EXPECT_EQ(OSH_getTaskPriority(0), -1);
    OSH_resumeTask(0);
    OSH_resumeTask(OSH_getTaskCount() + 1);
    // Resuming index 0 and resuming the index past the end leave one record each. The name and
    // priority look-ups above leave none.
    EXPECT_EQ(recorder.count(), 2u);
    EXPECT_TRUE(recorder.hasExactly(kTasksShell, 294));
    // A task without a body is refused with 0, which is not a valid index.
    EXPECT_EQ(OSH_createTask("NoEntry", nullptr, TaskPriority{30}, StackSize{0}, nullptr), 0);
}

TEST_F(OsShellTasks, PriorityBandsAndStoredPriority)
{
    // The first and the last priority of each band, so a border moved by one shows: 9 is still
    // lowest, 10 already below normal.
    const struct {
        std::int32_t priority;
        OSH_PriorityBand band;
    } cases[] = {
        {0, OSH_BAND_LOWEST},          {9, OSH_BAND_LOWEST},
        {10, OSH_BAND_BELOW_NORMAL},   {26, OSH_BAND_BELOW_NORMAL},
        {27, OSH_BAND_NORMAL},         {38, OSH_BAND_NORMAL},
        {39, OSH_BAND_ABOVE_NORMAL},   {48, OSH_BAND_ABOVE_NORMAL},
        {49, OSH_BAND_TIME_CRITICAL},  {63, OSH_BAND_TIME_CRITICAL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OSH_getPriorityBand(TaskPriority{c.priority}), c.band) << c.priority;
    }
    // On Linux a higher nice value means less processor time, so the values fall as the bands
    // rise.
    EXPECT_GT(OSH_getBandNice(OSH_BAND_LOWEST), OSH_getBandNice(OSH_BAND_BELOW_NORMAL));
    EXPECT_GT(OSH_getBandNice(OSH_BAND_NORMAL), OSH_getBandNice(OSH_BAND_TIME_CRITICAL));

    FailedChecks recorder;
    const std::int32_t index = OSH_createTask("Prio", noWork, TaskPriority{10}, StackSize{0}, nullptr, true);
    // Changing the priority afterwards has no effect on the stored value, by index or by name. The
    // index 0 is passed over without a record too.
    OSH_setTaskPriority(index, TaskPriority{5});
    OSH_setTaskPriorityByName("Prio", TaskPriority{60});
    OSH_setTaskPriority(0, TaskPriority{5});
    EXPECT_EQ(OSH_getTaskPriority(index), 10);
    EXPECT_EQ(recorder.count(), 0u);
    OSH_resumeTask(index);
}

TEST_F(OsShellTasks, ListingsShowEveryTask)
{
    const std::int32_t index = OSH_createTask("Listed", noWork, TaskPriority{42}, StackSize{0}, nullptr, true);
    hwtest::LineSink tasks(hwtest::LineEnds::kKept);
    OSH_printTasks(&tasks, false);
    ASSERT_EQ(tasks.lines.size(), static_cast<std::size_t>(OSH_getTaskCount()));
    // Task indices start at 1 and the lines at 0, hence the step back by one.
    const std::string& line = tasks.lines[static_cast<std::size_t>(index - 1)];
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%3d: Name: Listed Priority: 42 Id: 0X", index);
    // Only the start of the line is compared, since the id that follows differs from run to run.
    // rfind with position 0 matches at the beginning or not at all.
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;

    hwtest::LineSink stack(hwtest::LineEnds::kKept);
    OSH_printStackTable(&stack, true);
    // One line more than there are tasks, for the headings. In this listing a task's line
    // therefore stands at its own index.
    ASSERT_EQ(stack.lines.size(), static_cast<std::size_t>(OSH_getTaskCount() + 1));
    EXPECT_EQ(stack.lines[0], "Index\tName\tStack_Size\tMin_Stack\n");
    EXPECT_EQ(stack.lines[static_cast<std::size_t>(index)],
              std::to_string(index) + "\tListed\t4294967295\t4294967295\n");

    FailedChecks recorder;
    // Without a sink there is nowhere to print; each listing leaves its own record and returns.
    OSH_printTasks(nullptr, true);
    OSH_printStackTable(nullptr, false);
    EXPECT_TRUE(recorder.hasExactly(kTasksShell, 1051));
    EXPECT_TRUE(recorder.hasExactly(kTasksShell, 1155));
    OSH_resumeTask(index);
}

TEST_F(OsShellTasks, StatisticsStopAtTheBufferSize)
{
    OSH_createTask("Statistics", noWork, TaskPriority{30}, StackSize{0}, nullptr, true);
    const std::string header = "Name      MStack   TaskSw   CT%\n------------------------------\n";
    // Leaves about ten bytes after the header. Even a task line with an empty name takes 21
    // characters, so none is begun and the text ends with the header.
    char small[64 + 10];
    OSH_getTaskStatistics(small, sizeof small);
    EXPECT_EQ(std::string(small), header);

    std::vector<char> large(64 + 40 * 300);
    OSH_getTaskStatistics(large.data(), static_cast<std::int32_t>(large.size()));
    const std::string text(large.data());
    // The first line after the header has an empty name in front of the fixed figures; the named
    // tasks come after it.
    EXPECT_EQ(text.rfind(header + " X 2000 100000 59.1 \n", 0), 0u);
    EXPECT_NE(text.find("Statistics X 2000 100000 59.1 \n"), std::string::npos);
}

} // namespace

namespace {

// Records what is printed through printHook and makes the shell talk for
// one test.
class OsShellMessages : public ::testing::Test {
protected:
    // The recorder is in place before the shell is allowed to speak, so the first message is
    // already caught.
    void SetUp() override
    {
        hwtest::ensureShell("HwTests");
        m_prints.emplace();
        OSH_setQuiet(false);
    }
    void TearDown() override
    {
        // Silenced first and only then without its recorder, the reverse of the set-up.
        OSH_setQuiet(true);
        m_prints.reset();
    }
    // Needs the recorder, so it can be called only between SetUp and TearDown; the optional is
    // empty outside them.
    std::string printedOutput() const { return m_prints->text(); }

private:
    // Optional so that recording begins in SetUp, after the shell is ready, and not when the
    // fixture is constructed.
    std::optional<PrintRecorder> m_prints;
};

TEST_F(OsShellMessages, StartCountsAndTaskExitIsAnnounced)
{
    const std::int32_t index = OSH_createTask("Talker", noWork, TaskPriority{30}, StackSize{0}, nullptr, true);
    OSH_start();
    char expected[64];
    // The counts depend on the tests that ran before in the same process, so the expected text is
    // built from the present ones.
    std::snprintf(expected, sizeof expected, "Processes = %d, mailboxes = %d",
                  static_cast<int>(OSH_getTaskCount()), static_cast<int>(OSH_getMailboxCount()));
    EXPECT_NE(printedOutput().find(expected), std::string::npos) << printedOutput();

    OSH_resumeTask(index);
    const std::string exit = "<<<<OSH>>>> Process:\"Talker\" exits\n";
    // The message comes from the ending task's own thread at some later moment, so the output is
    // polled instead of being read once.
    EXPECT_TRUE(SimulationSpace::eventually([&] { return printedOutput().find(exit) != std::string::npos; }))
        << printedOutput();
}

} // namespace
