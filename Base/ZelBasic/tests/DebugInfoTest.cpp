// Tests of DebugInfo, print hooks and the developer log front.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CorePrintCapture.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"

namespace {

// Holds its own copy of the file text, because the sender is handed a bare pointer that need not
// stay valid after the call.
struct Sent {
    std::string file;
    std::int32_t line;
};

// Send may be called from several threads, so it appends under a lock. The tests read sent without
// that lock, which is correct once the reporting threads have been joined.
class RecordingSender : public AssertSenderBase {
public:
    void send(const char* file, std::int32_t line) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sent.push_back(Sent{file, line});
    }
    std::vector<Sent> sent;
    std::mutex m_mutex;
};

// Counts locks after acquiring and unlocks before releasing, so the two numbers agree whenever
// nobody holds the mutex. It is recursive, so a thread that holds it can lock it again.
class CountingMutex : public ZelMutexBase {
public:
    void lock() override
    {
        m_mutex.lock();
        ++locks;
    }
    // The timeout is ignored: this waits as long as needed and then reports success.
    bool lock(std::uint32_t) override
    {
        lock();
        return true;
    }
    void unlock() override
    {
        ++unlocks;
        m_mutex.unlock();
    }
    std::recursive_mutex m_mutex;
    std::atomic<int> locks{0};
    std::atomic<int> unlocks{0};
};

using DebugInfoTest = coretest::CaptureFixture;

} // namespace

namespace {
std::uint32_t fixedTime(const char* file, std::int32_t line)
{
    // The time is given only for the bare file name and the right line, so a 1 in the output shows
    // wrong arguments. 4000000000 is above the signed 32-bit maximum of 2147483647 and would print
    // as negative if treated as signed.
    return std::string(file) == "Time.cpp" && line == 77 ? 4000000000u : 1u;
}
} // namespace

TEST_F(DebugInfoTest, ReportsAndTimeTagsPrintOneLineWithTheBareFileName)
{
    // Both texts are longer than the limits they meet, 150 against 99 and 400 against 299. As the
    // name alone fills the 99 characters, the appended value no longer shows.
    const std::string longName(150, 'x');
    const std::string longMessage(400, 'm');
    const struct {
        const char* what;
        std::function<void()> report;
        std::string printed;
    } cases[] = {
        {"backslash path", [] { DebugInfo::reportAssert("C:\\src\\Base\\Foo.cpp", 123); },
         "ASSERT: Foo.cpp, line: 123\n"},
        {"slash path", [] { DebugInfo::reportAssert("/work/main/Base/Bar.cpp", 7); }, "ASSERT: Bar.cpp, line: 7\n"},
        {"negative line", [] { DebugInfo::reportAssert("F.cpp", -5); }, "ASSERT: F.cpp, line: -5\n"},
        {"largest 32-bit line", [] { DebugInfo::reportAssert("F.cpp", 2147483647); },
         "ASSERT: F.cpp, line: 2147483647\n"},
        {"null file", [] { DebugInfo::reportAssert(nullptr, 1); }, "ASSERT: , line: 1\n"},
        {"file and value cut to 99 characters", [&] { DebugInfo::reportAssertValue(longName.c_str(), 1, 5); },
         "ASSERT: " + std::string(99, 'x') + ", line: 1\n"},
        {"formatted message", [] { DebugInfo::reportAssertFormatted("x\\Fmt.cpp", 9, "bad %s %d", "value", 3); },
         "ASSERT: Fmt.cpp(bad value 3), line: 9\n"},
        {"formatted message cut to 299 characters",
         [&] { DebugInfo::reportAssertFormatted("F.cpp", 1, "%s", longMessage.c_str()); },
         "ASSERT: F.cpp(" + std::string(299, 'm') + "), line: 1\n"},
        {"time tag with the default time", [] { DebugInfo::timeTag("d\\Time.cpp", 77); },
         "TIMETAG: 0 Time.cpp, line: 77\n"},
        {"time tag with an installed function given the bare file",
         [] {
             DebugInfo::setTimeTagFunction(&fixedTime);
             DebugInfo::timeTag("d\\Time.cpp", 77);
         },
         "TIMETAG: 4000000000 Time.cpp, line: 77\n"},
        {"formatted time tag", [] { DebugInfo::timeTagFormatted("d\\Time.cpp", 8, "step %d", 2); },
         "TIMETAG: 0 Time.cpp(step 2), line: 8\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a time function installed by one case would carry over to the next; the
        // formatted time tag relies on the default time of 0 again.
        DebugInfo::resetForTesting();
        capture.clear();
        c.report();
        EXPECT_EQ(capture.text(), c.printed);
    }
}

TEST_F(DebugInfoTest, ReportValueBuildsFileAndValueText)
{
    RecordingSender sender;
    DebugInfo::setAssertSender(&sender);
    DebugInfo::reportAssertValue("a\\b\\Val.cpp", 42, -17);
    EXPECT_EQ(capture.text(), "ASSERT: Val.cpp(-17), line: 42\n");
    ASSERT_EQ(sender.sent.size(), 1u);
    // The sender's interface has just a file and a line, so the value travels in parentheses
    // within the file text.
    EXPECT_EQ(sender.sent[0].file, "Val.cpp(-17)");
    EXPECT_EQ(sender.sent[0].line, 42);
}

TEST_F(DebugInfoTest, WithSenderReportsGoStraightToIt)
{
    RecordingSender sender;
    DebugInfo::setAssertSender(&sender);
    DebugInfo::reportAssert("dir\\S.cpp", 11);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].file, "S.cpp");
    EXPECT_EQ(sender.sent[0].line, 11);
    // With a sender in place nothing is queued, yet the report is printed all the same.
    EXPECT_EQ(DebugInfo::pendingCount(), 0);
    EXPECT_EQ(capture.text(), "ASSERT: S.cpp, line: 11\n");
}

TEST_F(DebugInfoTest, EarlyReportsAreQueuedAndHandedOverOldestFirst)
{
    DebugInfo::reportAssert("A.cpp", 1);
    DebugInfo::reportAssert("B.cpp", 2);
    EXPECT_EQ(DebugInfo::pendingCount(), 2);
    RecordingSender sender;
    DebugInfo::setAssertSender(&sender);
    // The queue is handed over within setAssertSender, so both reports have arrived when it
    // returns.
    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(sender.sent[0].file, "A.cpp");
    EXPECT_EQ(sender.sent[0].line, 1);
    EXPECT_EQ(sender.sent[1].file, "B.cpp");
    EXPECT_EQ(DebugInfo::pendingCount(), 0);
    DebugInfo::reportAssert("C.cpp", 3);
    EXPECT_EQ(sender.sent.size(), 3u);
}

TEST_F(DebugInfoTest, TwoHundredEarlyReportsAllPrintedLast190Sent)
{
    for (int i = 1; i <= 200; ++i) {
        DebugInfo::reportAssert("Q.cpp", i);
    }
    EXPECT_EQ(capture.assertCount(), 200);
    EXPECT_EQ(DebugInfo::pendingCount(), 190);
    RecordingSender sender;
    DebugInfo::setAssertSender(&sender);
    ASSERT_EQ(sender.sent.size(), 190u);
    for (int i = 0; i < 190; ++i) {
        EXPECT_EQ(sender.sent[static_cast<std::size_t>(i)].line, 11 + i);
    }
}

TEST_F(DebugInfoTest, QueuedFileTextCutTo199Characters)
{
    std::string name(250, 'f');
    DebugInfo::reportAssert(name.c_str(), 5);
    // The printed line is not cut.
    EXPECT_EQ(capture.text(), "ASSERT: " + name + ", line: 5\n");
    RecordingSender sender;
    DebugInfo::setAssertSender(&sender);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].file, std::string(199, 'f'));
}

TEST_F(DebugInfoTest, NoLimitOnNumberOfReports)
{
    RecordingSender sender;
    DebugInfo::setAssertSender(&sender);
    // Far more than the 190 the queue can hold, to show that this limit does not apply once a
    // sender is installed.
    for (int i = 0; i < 1000; ++i) {
        DebugInfo::reportAssert("N.cpp", i);
    }
    EXPECT_EQ(sender.sent.size(), 1000u);
}

TEST_F(DebugInfoTest, PrintHookChangeTakesEffect)
{
    DebugInfo::reportAssert("P.cpp", 1);
    EXPECT_EQ(capture.assertCount(), 1);
    {
        // The captures share one static text, which the constructor empties, so second sees just
        // the report made after it. Its destructor puts the former hook back.
        coretest::PrintCapture second;
        DebugInfo::reportAssert("P.cpp", 2);
        EXPECT_EQ(second.text(), "ASSERT: P.cpp, line: 2\n");
    }
}

TEST_F(DebugInfoTest, SetMutexTwiceOrNullIsFailedCheckButStored)
{
    CountingMutex first;
    CountingMutex second;
    DebugInfo::setMutex(&first);
    EXPECT_EQ(capture.assertCount(), 0);
    EXPECT_EQ(DebugInfo::getMutex(), &first);
    // Replacing an installed mutex counts as a failed check and is reported, but the new one is
    // used nevertheless; the same goes for null below.
    DebugInfo::setMutex(&second);
    EXPECT_EQ(capture.assertCount(), 1);
    EXPECT_EQ(DebugInfo::getMutex(), &second);
    DebugInfo::setMutex(nullptr);
    EXPECT_EQ(capture.assertCount(), 2);
    EXPECT_EQ(DebugInfo::getMutex(), nullptr);
}

TEST_F(DebugInfoTest, QueueingUsesInstalledMutex)
{
    CountingMutex mutex;
    DebugInfo::setMutex(&mutex);
    DebugInfo::reportAssert("M.cpp", 1);
    // Queueing may lock more than once, so just a minimum is asked for; what matters is that each
    // lock has its unlock.
    EXPECT_GE(mutex.locks.load(), 1);
    EXPECT_EQ(mutex.locks.load(), mutex.unlocks.load());
    RecordingSender sender;
    int before = mutex.locks.load();
    DebugInfo::setAssertSender(&sender);
    // Installing the sender takes exactly one lock, which covers the whole hand-over.
    EXPECT_EQ(mutex.locks.load(), before + 1);
    // The mutex is a local and is gone before TearDown runs, so DebugInfo has to let go of it
    // here.
    DebugInfo::resetForTesting();
}

TEST_F(DebugInfoTest, ConcurrentReportsAreNeitherLostNorDuplicated)
{
    RecordingSender sender;
    // Holds the reporters back until the installer starts, so that reports overlap with
    // setAssertSender: some may be queued and others go straight to the sender, and neither way
    // may lose or repeat one.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&go] {
            while (!go.load()) {
            }
            for (int i = 0; i < 40; ++i) {
                DebugInfo::reportAssert("T.cpp", i);
            }
        });
    }
    std::thread installer([&] {
        go.store(true);
        DebugInfo::setAssertSender(&sender);
    });
    // All threads have to be finished before sent is read, as the reads below take no lock.
    for (auto& th : threads) {
        th.join();
    }
    installer.join();
    // 160 reports, at most 190 queued: every one reaches the sender once.
    EXPECT_EQ(sender.sent.size(), 160u);
    EXPECT_EQ(capture.assertCount(), 160);
}

namespace {
class ThrowingSender : public AssertSenderBase {
public:
    // Throws an int, which a handler for std::exception would not catch.
    void send(const char*, std::int32_t) override { throw 5; }
};
} // namespace

TEST_F(DebugInfoTest, ReportsNeverThrowEvenWhenTheSenderDoes)
{
    ThrowingSender sender;
    DebugInfo::setAssertSender(&sender);
    EXPECT_NO_THROW(DebugInfo::reportAssert("X.cpp", 1));
    EXPECT_NO_THROW(DebugInfo::reportAssertValue("X.cpp", 2, 3));
    EXPECT_NO_THROW(DebugInfo::reportAssertFormatted("X.cpp", 3, "%s", "m"));
    // The three lines are printed although each send failed.
    EXPECT_EQ(capture.assertCount(), 3);
}

namespace {
// A sender that throws on one line, or that reports a failed check of its own
// from every send (a limited number of times, so that a sender recursing into
// itself still comes to an end).
class MisbehavingSender : public AssertSenderBase {
public:
    enum class Mode { ThrowOnLine2, ReportFromSend };
    explicit MisbehavingSender(Mode mode) : m_mode(mode) {}
    void send(const char* file, std::int32_t line) override
    {
        // Recorded before the throw, so the report that fails still appears in the list.
        sent.push_back(Sent{file, line});
        if (m_mode == Mode::ThrowOnLine2 && line == 2) {
            throw 7;
        }
        if (m_mode == Mode::ReportFromSend && m_budget > 0) {
            // The budget drops before the nested report, so even if that came back to this sender,
            // the recursion would end after 20 rounds.
            --m_budget;
            DebugInfo::reportAssert("Inner.cpp", 900);
        }
    }
    std::vector<Sent> sent;

private:
    Mode m_mode;
    int m_budget = 20;
};

std::vector<std::int32_t> linesOf(const std::vector<Sent>& sent)
{
    std::vector<std::int32_t> lines;
    for (const Sent& s : sent) {
        lines.push_back(s.line);
    }
    return lines;
}
} // namespace

TEST_F(DebugInfoTest, MisbehavingSenderIsInstalledAndLeavesTheLockFree)
{
    const struct {
        MisbehavingSender::Mode mode;
        const char* name;
        // Lines printed in all once the queue was handed over and one more
        // report made: a report from inside a send is printed, never sent.
        int printed;
    } cases[] = {
        {MisbehavingSender::Mode::ThrowOnLine2, "throws", 1},
        {MisbehavingSender::Mode::ReportFromSend, "reports", 5},
    };
    for (const auto& c : cases) {
        // Starts each case without the mutex, sender and queued reports of the one before.
        DebugInfo::resetForTesting();
        CountingMutex mutex;
        DebugInfo::setMutex(&mutex);
        for (std::int32_t line = 1; line <= 3; ++line) {
            DebugInfo::reportAssert("Q.cpp", line);
        }
        // Drops the lines of the three queued reports, so the count starts at the hand-over. The
        // throwing sender then adds just the later report, 1 in all; the reporting one adds three
        // inner lines, the later report and its inner line, 5 in all.
        capture.clear();

        MisbehavingSender sender(c.mode);
        EXPECT_NO_THROW(DebugInfo::setAssertSender(&sender)) << c.name;
        EXPECT_EQ(DebugInfo::getAssertSender(), &sender) << c.name;
        EXPECT_EQ(DebugInfo::pendingCount(), 0) << c.name;
        // Equal counts show that the lock was released even when a send threw during the
        // hand-over.
        EXPECT_EQ(mutex.locks.load(), mutex.unlocks.load()) << c.name;
        // The throw at 2 neither stops the hand-over nor repeats a report: 3 still follows.
        EXPECT_EQ(linesOf(sender.sent), (std::vector<std::int32_t>{1, 2, 3})) << c.name;

        DebugInfo::reportAssert("Later.cpp", 4);
        EXPECT_EQ(linesOf(sender.sent), (std::vector<std::int32_t>{1, 2, 3, 4})) << c.name;
        EXPECT_EQ(capture.assertCount(), c.printed) << c.name << ": " << capture.text();
        EXPECT_EQ(mutex.locks.load(), mutex.unlocks.load()) << c.name;
        // The mutex and the sender end with this round of the loop, so they must not stay
        // installed.
        DebugInfo::resetForTesting();
    }
}

namespace {
// Notes whether anyone locks it while the hand-over it was installed in is
// still running.
class ProbeMutex : public ZelMutexBase {
public:
    void lock() override
    {
        // Tested before waiting for the mutex, so that a mere attempt to lock during the hand-over
        // is noticed.
        if (handOverRunning.load()) {
            lockedDuringHandOver.store(true);
        }
        m_mutex.lock();
    }
    bool lock(std::uint32_t) override
    {
        lock();
        return true;
    }
    void unlock() override { m_mutex.unlock(); }
    std::recursive_mutex m_mutex;
    std::atomic<bool> handOverRunning{false};
    std::atomic<bool> lockedDuringHandOver{false};
};

// On its first send installs the probe as the global mutex and lets another
// thread report while the hand-over goes on.
class InstallingSender : public AssertSenderBase {
public:
    explicit InstallingSender(ProbeMutex& probe) : m_probe(probe) {}
    void send(const char* file, std::int32_t line) override
    {
        {
            // The lock is confined to this block, because the reporter thread may call send itself
            // and would otherwise be held up by the rest of the function.
            std::lock_guard<std::mutex> lock(m_mutex);
            sent.push_back(Sent{file, line});
        }
        // The first call gets false and goes on; later ones, such as that for the reporter's own
        // report, end here after recording.
        if (m_installed.exchange(true)) {
            return;
        }
        // Set before the probe is installed, so setMutex would be noticed as well if it locked the
        // probe.
        m_probe.handOverRunning.store(true);
        DebugInfo::setMutex(&m_probe);
        std::atomic<bool> started{false};
        reporter = std::thread([&started] {
            started.store(true);
            DebugInfo::reportAssert("B.cpp", 2);
        });
        // Waits until the thread runs. This also keeps the local flag alive until the thread has
        // made its one access to it.
        while (!started.load()) {
            std::this_thread::yield();
        }
        // Give the reporter a fair chance to reach the lock; it must wait.
        for (int i = 0; i < 20000 && !m_probe.lockedDuringHandOver.load(); ++i) {
            // The wait is limited because the reporter can't finish while this hand-over holds the
            // lock; waiting for it to end here would never return.
            std::this_thread::yield();
        }
        // From here on the reporter may take the probe without this counting as a violation.
        m_probe.handOverRunning.store(false);
    }
    std::vector<Sent> sent;
    // Joined by the test, since a thread still joinable when destroyed ends the program.
    std::thread reporter;

private:
    ProbeMutex& m_probe;
    std::mutex m_mutex;
    // Atomic because send is called from both the installing and the reporting thread.
    std::atomic<bool> m_installed{false};
};
} // namespace

TEST_F(DebugInfoTest, MutexInstalledWhileTheQueueIsLockedKeepsOthersOut)
{
    // Needed before the sender is installed: without a queued report there would be no hand-over
    // and send would not run inside it.
    DebugInfo::reportAssert("A.cpp", 1);
    ProbeMutex probe;
    InstallingSender sender(probe);
    DebugInfo::setAssertSender(&sender);
    ASSERT_TRUE(sender.reporter.joinable());
    sender.reporter.join();
    // The reporter has to wait on the lock that was taken before the probe was installed; going by
    // the new mutex at once would let it in beside the running hand-over.
    EXPECT_FALSE(probe.lockedDuringHandOver.load());
    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(sender.sent[0].file, "A.cpp");
    EXPECT_EQ(sender.sent[1].file, "B.cpp");
    EXPECT_EQ(DebugInfo::pendingCount(), 0);
    DebugInfo::resetForTesting();
}

TEST_F(DebugInfoTest, AReportAtItsSitePrintsTheBareFileName)
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
    // The number is left out of the expected text, as it changes whenever code above moves.
    EXPECT_NE(capture.text().find("ASSERT: DebugInfoTest.cpp, line: "), std::string::npos);
    EXPECT_EQ(capture.assertCount(), 1);
}

TEST(PrintHooksTest, DefaultsAreStandardOutput)
{
    EXPECT_EQ(static_cast<PrintHookFunction>(printHook), static_cast<PrintHookFunction>(&std::printf));
    EXPECT_EQ(printXYHook, &printXYToStdout);
    testing::internal::CaptureStdout();
    printXYToStdout(3, 4, "at %d", 5);
    // Text still in the stdio buffer would be missing from the captured output.
    std::fflush(stdout);
    // The coordinates 3 and 4 leave no trace in the output; just the formatted text is written.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "at 5");
}

TEST(PrintHooksTest, PrintXYToStdoutLimitsTo299Characters)
{
    std::string text(500, 'z');
    testing::internal::CaptureStdout();
    printXYToStdout(0, 0, "%s", text.c_str());
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(299, 'z'));
}

// Developer log front.
namespace {

struct Entry {
    int kind;
    std::string text;
    std::int32_t value;
};

// Each operation notes its own kind number, with 0 for the plain store, so the tests can see which
// one an entry was routed to.
class RecordingStore : public IDeveloperLogStoreBase {
public:
    void storeKind2(const ZelString& text, std::int32_t value) override { entries.push_back({2, text.c_str(), value}); }
    void storeKind1(const ZelString& text, std::int32_t value) override { entries.push_back({1, text.c_str(), value}); }
    void store(const ZelString& text, std::int32_t value) override { entries.push_back({0, text.c_str(), value}); }
    std::vector<Entry> entries;
};

// The reset before each test removes entries buffered earlier, which would otherwise be replayed
// into its store; the one afterwards drops the pointer to that store, a local of the test.
class DeveloperLogTest : public ::testing::Test {
protected:
    void SetUp() override { resetDeveloperLogForTesting(); }
    void TearDown() override { resetDeveloperLogForTesting(); }
};

} // namespace

TEST_F(DeveloperLogTest, WithStoreEntriesGoStraightToTheKindsOperation)
{
    RecordingStore store;
    setDeveloperLogStore(&store);
    writeDeveloperLogKind0(ZelString("a"), 1);
    writeDeveloperLogKind1(ZelString("b"), 2);
    writeDeveloperLogKind2(ZelString("c"), 3);
    ASSERT_EQ(store.entries.size(), 3u);
    EXPECT_EQ(store.entries[0].kind, 0);
    EXPECT_EQ(store.entries[1].kind, 1);
    EXPECT_EQ(store.entries[2].kind, 2);
    EXPECT_EQ(store.entries[2].text, "c");
    EXPECT_EQ(store.entries[2].value, 3);
}

TEST_F(DeveloperLogTest, SixtyEarlyEntriesFirstFiftyReplayedInOrder)
{
    for (int i = 0; i < 60; ++i) {
        ZelString text;
        text.format("e%d", i);
        // Mixes the three kinds, so the replay has to remember the kind of each entry and keep one
        // common order across them.
        switch (i % 3) {
        case 0:
            writeDeveloperLogKind0(text, i);
            break;
        case 1:
            writeDeveloperLogKind1(text, i);
            break;
        default:
            writeDeveloperLogKind2(text, i);
            break;
        }
    }
    // The log keeps the oldest entries, unlike the report queue, which keeps the newest: 0 to 49
    // stay and 50 to 59 are dropped.
    EXPECT_EQ(developerLogBufferedCount(), 50);
    RecordingStore store;
    setDeveloperLogStore(&store);
    ASSERT_EQ(store.entries.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(store.entries[static_cast<std::size_t>(i)].value, i);
        EXPECT_EQ(store.entries[static_cast<std::size_t>(i)].kind, i % 3);
        EXPECT_EQ(store.entries[static_cast<std::size_t>(i)].text, "e" + std::to_string(i));
    }
    // Replayed entries leave the buffer, so they are not held for a second delivery.
    EXPECT_EQ(developerLogBufferedCount(), 0);
}
