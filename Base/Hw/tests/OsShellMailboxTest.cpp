/*
 * Drives the mailbox calls through boxes of small fixed-size mails and compares what comes out
 * with what went in: order, refusals, timeouts, limit reports, info lines and table changes.
 * makeBox creates a box, mail builds a message that can be recognised by its id, and drain empties
 * a box without blocking so that the order can be compared as a list. Failed checks are caught by
 * a recorder or by a sender that posts back into the box. Many boxes are left in the shared table,
 * so tests that look at the table work from the count they find. Filling the table is left to a
 * separate process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>
#include <thread>

#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_sync.h"
#include "ShellTestSupport.h"

namespace {

// The boxes are created with sizeof(Mail) as the message size, so the struct has to stay plain
// data without pointers or owning members.
struct Mail {
    int id;
    char text[12];
};

Mail mail(int id)
{
    Mail m{};
    m.id = id;
    // Text and id say the same thing, so a test that checks both notices a mail of which only the
    // first bytes arrived. Mail 7 carries "m7".
    std::snprintf(m.text, sizeof m.text, "m%d", id);
    return m;
}

// The ids of every waiting mail, in receive order.
std::vector<int> drain(OSH_Mailbox box)
{
    std::vector<int> ids;
    Mail m{};
    // The try call ends the loop at the first empty answer instead of blocking, so a complete list
    // needs all senders to be finished.
    while (OSH_tryReceiveMail(box, &m)) {
        ids.push_back(m.id);
    }
    return ids;
}

OSH_Mailbox makeBox(std::int32_t slots, const char* name = nullptr)
{
    // Starts as null, so callers can take a null result as a refused creation, as the full-table
    // test does.
    OSH_Mailbox box = nullptr;
    OSH_createMailbox(&box, MessageSize{sizeof(Mail)}, MailboxSize{slots}, MailboxName{name});
    return box;
}

TEST(OsShellMailbox, UrgentMailsGoInFrontOfWaitingOnes)
{
    OSH_Mailbox box = makeBox(8, "Urgent");
    ASSERT_NE(box, nullptr);
    for (int id : {1, 2, 3}) {
        const Mail m = mail(id);
        OSH_sendMail(box, &m);
    }
    const Mail u = mail(99);
    OSH_sendUrgentMail(box, &u);
    // Sent as 1, 2, 3 and then urgent 99: the urgent mail overtakes the waiting ones, whose own
    // order is kept.
    EXPECT_EQ(drain(box), (std::vector<int>{99, 1, 2, 3}));

    const Mail u1 = mail(11);
    const Mail u2 = mail(12);
    EXPECT_TRUE(OSH_trySendUrgentMail(box, &u1));
    EXPECT_TRUE(OSH_sendUrgentMailTimeout(box, &u2, 100));
    // Each urgent mail goes to the very front, so two of them come out in reverse: 11 is sent
    // first, 12 is put before it.
    EXPECT_EQ(drain(box), (std::vector<int>{12, 11}));
}

TEST(OsShellMailbox, UrgentSendAcrossTheRingEnd)
{
    OSH_Mailbox box = makeBox(4);
    // Move the ring indices near the end first.
    for (int id : {1, 2, 3}) {
        const Mail m = mail(id);
        OSH_sendMail(box, &m);
    }
    // Three mails in and out of four slots move the indices on by three while the box is empty
    // again. If the ring starts at slot 0, mail 4 then lands in slot 3 and mails 5 and 6 wrap
    // round to 0 and 1.
    EXPECT_EQ(drain(box), (std::vector<int>{1, 2, 3}));
    for (int id : {4, 5, 6}) {
        const Mail m = mail(id);
        OSH_sendMail(box, &m);
    }
    const Mail u = mail(7);
    EXPECT_TRUE(OSH_trySendUrgentMail(box, &u));
    // The first urgent mail took the fourth and last slot. Being urgent does not push out a
    // waiting mail, so the second try is refused.
    EXPECT_FALSE(OSH_trySendUrgentMail(box, &u));
    Mail first{};
    ASSERT_TRUE(OSH_tryReceiveMail(box, &first));
    EXPECT_EQ(first.id, 7);
    // The text is checked too, because a mail placed across the wrap must arrive whole and not
    // just with the right id.
    EXPECT_STREQ(first.text, "m7");
    EXPECT_EQ(drain(box), (std::vector<int>{4, 5, 6}));
}

TEST(OsShellMailbox, FullBoxRefusesTrySendsAndTimesOut)
{
    // A slot count other than the mail's size, so that the two cannot stand
    // in for each other unseen.
    constexpr int kSlots = 6;
    // Keeps the test meaningful when either number is edited: a mail is larger than six bytes, so
    // swapped size and count arguments would show up in the count checks below.
    static_assert(sizeof(Mail) != static_cast<std::size_t>(kSlots), "the count differs from the size");
    OSH_Mailbox box = makeBox(kSlots);
    for (int i = 0; i < kSlots; ++i) {
        const Mail m = mail(i);
        EXPECT_TRUE(OSH_trySendMail(box, &m)) << i;
    }
    const Mail extra = mail(100);
    EXPECT_FALSE(OSH_trySendMail(box, &extra));
    // Nobody receives meanwhile, so the timed send has to run out and leave the six waiting mails
    // as they are.
    EXPECT_FALSE(OSH_sendMailTimeout(box, &extra, 20));
    EXPECT_EQ(OSH_getMailCount(box), kSlots);
    EXPECT_EQ(OSH_getMailboxSize(box), kSlots);
    Mail m{};
    EXPECT_TRUE(OSH_tryReceiveMail(box, &m));
    EXPECT_EQ(m.id, 0);
    EXPECT_STREQ(m.text, "m0");
    // Taking mail 0 frees exactly one slot, which the formerly refused mail now gets.
    EXPECT_TRUE(OSH_trySendMail(box, &extra));
    std::vector<int> ids = drain(box);
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(kSlots));
    // An ordinary send joins at the end, so the ids read 1, 2, 3, 4, 5, 100.
    EXPECT_EQ(ids.back(), 100);
    // The box is empty after the drain. A timeout of 0 must answer at once and one of 20 after
    // waiting, both with false.
    EXPECT_FALSE(OSH_receiveMailTimeout(box, &m, 0));
    EXPECT_FALSE(OSH_receiveMailTimeout(box, &m, 20));
}

TEST(OsShellMailbox, BlockedSenderAndReceiverAreReleased)
{
    // With a single slot the second mail cannot enter before the first has left, which makes the
    // order of receipt certain however the threads are scheduled.
    OSH_Mailbox box = makeBox(1);
    const Mail first = mail(1);
    OSH_sendMail(box, &first);
    bool sent = false;
    std::thread sender([&] {
        const Mail second = mail(2);
        // Whether the sender blocks first or arrives after the slot is free, the send succeeds.
        // The long timeout only keeps a broken wake-up from hanging the test.
        sent = OSH_sendMailTimeout(box, &second, 10000);
    });
    Mail m{};
    OSH_receiveMail(box, &m);
    EXPECT_EQ(m.id, 1);
    // The join comes before sent is read, since the flag is a plain bool written by the other
    // thread.
    sender.join();
    EXPECT_TRUE(sent);
    ASSERT_TRUE(OSH_receiveMailTimeout(box, &m, 10000));
    EXPECT_EQ(m.id, 2);

    bool received = false;
    std::thread receiver([&] {
        Mail r{};
        // The id is checked inside the thread because r lives on that thread's stack; only the
        // verdict is passed out.
        received = OSH_receiveMailTimeout(box, &r, 10000) && r.id == 3;
    });
    const Mail third = mail(3);
    OSH_sendMail(box, &third);
    receiver.join();
    EXPECT_TRUE(received);
}

TEST(OsShellMailbox, LimitWarningReportsAndHighWaterMark)
{
    OSH_Mailbox quiet = makeBox(10);
    for (int i = 0; i < 10; ++i) {
        const Mail m = mail(i);
        OSH_sendMail(quiet, &m);
    }
    // Ten mails went in, yet the mark is still 0: it is not kept while the limit warning is off.
    EXPECT_EQ(OSH_getMaxMailCount(quiet), 0);
    drain(quiet);

    FailedChecks recorder;
    OSH_setMailboxLimitWarning(true);
    OSH_Mailbox box = makeBox(1500, "Big");
    const Mail m = mail(0);
    // The limit of 1500 slots behaves as 1350, nine tenths. The count found before a send is what
    // matters: the 1351st send finds 1350 and stays quiet, the next finds 1351 and reports.
    for (int i = 0; i < 1351; ++i) {
        OSH_sendMail(box, &m);
    }
    EXPECT_EQ(recorder.count(), 0u);
    OSH_sendMail(box, &m);
    EXPECT_TRUE(recorder.hasExactly("MailboxWindows(Mailbox limit exceeded)", 85));
    EXPECT_TRUE(recorder.hasExactly("MailboxWindows(Big)", 86));
    EXPECT_TRUE(recorder.hasExactly("MailboxWindows()", 87));
    OSH_sendMail(box, &m);
    // Being over the limit is reported once on crossing it. A further send while still above adds
    // nothing to the three records.
    EXPECT_EQ(recorder.count(), 3u);

    Mail r{};
    OSH_receiveMail(box, &r);
    // 1353 mails were sent, so two receives leave 1351, which is still above 1350. The third
    // brings the count to 1350 and with it the report of being below.
    OSH_receiveMail(box, &r);
    EXPECT_EQ(recorder.count(), 3u);
    OSH_receiveMail(box, &r);
    EXPECT_EQ(OSH_getMailCount(box), 1350);
    EXPECT_TRUE(recorder.hasExactly("MailboxWindows(Mailbox is below limit)", 103));
    EXPECT_TRUE(recorder.hasExactly("MailboxWindows(Big)", 104));
    // The mark holds the highest count found before a send, so the last of 1353 sends recorded
    // 1352. The box of ten below gives 9 for the same reason.
    EXPECT_EQ(OSH_getMaxMailCount(box), 1352);

    OSH_Mailbox ten = makeBox(10);
    for (int i = 0; i < 10; ++i) {
        OSH_sendMail(ten, &m);
    }
    EXPECT_EQ(OSH_getMaxMailCount(ten), 9);
    // The switch takes no box and so applies to the whole shell. It is turned off again for the
    // tests that follow.
    OSH_setMailboxLimitWarning(false);
    drain(box);
    drain(ten);
}

// Reports go into the box they are about, as console output does when the
// console's own box crosses its limit.
class PostingReports : public AssertSenderBase {
public:
    // Registers the object itself as the place reports go to, so it must outlive the sends and
    // receives that may report.
    explicit PostingReports(OSH_Mailbox box) : m_box(box) { DebugInfo::setAssertSender(this); }
    // Clears the sender and does not bring back an earlier one, so two such objects must not
    // overlap.
    ~PostingReports() override { DebugInfo::setAssertSender(nullptr); }
    void send(const char*, std::int32_t) override
    {
        const Mail line = mail(-1);
        // A try send, because a blocking one on a full box would wait inside the very call that is
        // reporting. Only accepted lines are counted.
        posted += OSH_trySendMail(m_box, &line) ? 1 : 0;
    }
    int posted = 0;

private:
    OSH_Mailbox m_box;
};

// Guards against a deadlock or endless recursion when a report is delivered by a send into the box
// that caused it.
TEST(OsShellMailbox, LimitReportMayPostIntoTheSameBox)
{
    OSH_Mailbox box = makeBox(100, "Console");
    OSH_setMailboxLimitWarning(true);
    {
        PostingReports reports(box);
        const Mail m = mail(0);
        // The limit here is 90. The 92nd send finds 91 mails waiting and reports three lines,
        // which are posted as well: 92 + 3 = 95.
        for (int i = 0; i < 92; ++i) {
            OSH_sendMail(box, &m);
        }
        EXPECT_EQ(reports.posted, 3);
        EXPECT_EQ(OSH_getMailCount(box), 95);
        Mail r{};
        // Five receives bring 95 down to 90, the first count that is no longer above the limit.
        for (int i = 0; i < 5; ++i) {
            OSH_receiveMail(box, &r);
        }
        // Below the limit again: three lines. They take the box over it once
        // more, but a report made inside a report's delivery is only printed.
        EXPECT_EQ(reports.posted, 6);
        // Turned off before the drain, so that emptying the box makes no further limit reports.
        OSH_setMailboxLimitWarning(false);
    }
    drain(box);
}

TEST(OsShellMailbox, NamesAndInfoLines)
{
    OSH_Mailbox unnamed = makeBox(2);
    ASSERT_NE(unnamed, nullptr);
    // Boxes of other tests may stand before this one, so its place is taken from the count. The
    // expected default name is built from the same index.
    const std::int32_t index = OSH_getMailboxCount() - 1;
    OSH_Mailbox second = nullptr;
    OSH_createNamedMailbox(&second, MessageSize{sizeof(Mail)}, MailboxSize{3}, MailboxName{"NotUsed"},
                           MailboxName{"Second"});

    hwtest::LineSink sink(hwtest::LineEnds::kKept);
    // Two boxes start at index, so the table holds index + 2 of them, and that is the number
    // answered.
    EXPECT_EQ(OSH_printMailboxInfo(&sink), index + 2);
    char expected[100];
    std::snprintf(expected, sizeof expected, "%30s : %-20s Max : %4d of %4d\n\n", "",
                  ("NMB" + std::to_string(index)).c_str(), 0, 2);
    // An unnamed box is listed as NMB and its index, with a high-water mark of 0 out of 2 slots.
    EXPECT_EQ(sink.lines[static_cast<std::size_t>(index)], expected);
    std::snprintf(expected, sizeof expected, "%30s : %-20s Max : %4d of %4d\n\n", "", "Second", 0,
                  3);
    // Of the two names given, the last one is listed.
    EXPECT_EQ(sink.lines.back(), expected);

    // Lines that do not fit are skipped; the text stays terminated.
    char small[60];
    // Filled with a non-zero byte, so the terminator found below must have been written by the
    // call.
    std::memset(small, 'x', sizeof small);
    // A line with a name of up to 20 characters takes 74, so not one fits into 60 bytes. The text
    // is empty, but the answer still counts all boxes.
    EXPECT_EQ(OSH_getMailboxInfo(small, sizeof small), index + 2);
    EXPECT_LT(std::strlen(small), sizeof small);
    EXPECT_EQ(small[0], '\0');

    const std::string longName(90, 'n');
    OSH_Mailbox longBox = makeBox(1, longName.c_str());
    hwtest::LineSink cut(hwtest::LineEnds::kKept);
    OSH_printMailboxInfo(&cut);
    // With 90 characters of name the whole line would take 144, so it is cut to 99 and a final
    // newline character.
    EXPECT_EQ(cut.lines.back().size(), 99u + 1u);
    EXPECT_NE(longBox, nullptr);
}

TEST(OsShellMailbox, ADeletedBoxLeavesTheTableAndTheOthersMoveUp)
{
    const std::int32_t before = OSH_getMailboxCount();
    OSH_Mailbox first = makeBox(1, "DelFirst");
    OSH_Mailbox gone = makeBox(1, "DelGone");
    OSH_Mailbox last = makeBox(1, "DelLast");
    ASSERT_NE(gone, nullptr);
    // Keeps the old pointer value, because the delete call sets the handle it is given to null.
    // The copy is used below as a box the table does not know.
    OSH_Mailbox copy = gone;
    OSH_deleteMailbox(&gone);
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(OSH_getMailboxCount(), before + 2);

    hwtest::LineSink sink(hwtest::LineEnds::kKept);
    EXPECT_EQ(OSH_printMailboxInfo(&sink), before + 2);
    ASSERT_EQ(sink.lines.size(), static_cast<std::size_t>(before + 2));
    EXPECT_NE(sink.lines[static_cast<std::size_t>(before)].find(" DelFirst "), std::string::npos);
    // DelLast was created two places after DelFirst and now follows it directly. The blanks in the
    // search text make sure the whole name matches.
    EXPECT_NE(sink.lines[static_cast<std::size_t>(before + 1)].find(" DelLast "), std::string::npos);

    // A null handle or box does nothing; a box the table does not hold is a
    // failed check and is not freed again.
    FailedChecks recorder;
    OSH_deleteMailbox(nullptr);
    OSH_deleteMailbox(&gone);
    EXPECT_EQ(recorder.count(), 0u);
    OSH_deleteMailbox(&copy);
    EXPECT_EQ(recorder.count(), 1u);
    EXPECT_EQ(OSH_getMailboxCount(), before + 2);

    OSH_deleteMailbox(&first);
    OSH_deleteMailbox(&last);
    // Back at the starting count, so this test leaves no entry behind.
    EXPECT_EQ(OSH_getMailboxCount(), before);
}

TEST(OsShellMailbox, NullHandlesAndBadArgumentsAreReported)
{
    FailedChecks recorder;
    Mail m = mail(1);
    // The calls that normally block must return as well when the handle is null, or the test would
    // hang here.
    OSH_sendMail(nullptr, &m);
    EXPECT_FALSE(OSH_sendMailTimeout(nullptr, &m, 1));
    EXPECT_FALSE(OSH_trySendMail(nullptr, &m));
    OSH_sendUrgentMail(nullptr, &m);
    EXPECT_FALSE(OSH_sendUrgentMailTimeout(nullptr, &m, 1));
    EXPECT_FALSE(OSH_trySendUrgentMail(nullptr, &m));
    OSH_receiveMail(nullptr, &m);
    EXPECT_FALSE(OSH_receiveMailTimeout(nullptr, &m, 1));
    EXPECT_FALSE(OSH_tryReceiveMail(nullptr, &m));
    EXPECT_EQ(OSH_getMailCount(nullptr), 0);
    EXPECT_EQ(OSH_getMaxMailCount(nullptr), 0);
    EXPECT_EQ(OSH_getMailboxSize(nullptr), 0);
    // Twelve calls, twelve lines: each entry point reports under its own number, so a changed
    // number breaks this list.
    for (std::int32_t line : {797, 810, 823, 836, 849, 862, 875, 889, 903, 917, 930, 975}) {
        EXPECT_TRUE(recorder.hasExactly("os_shell_nt_shared", line)) << line;
    }

    recorder.clear();
    OSH_Mailbox box = makeBox(2);
    EXPECT_FALSE(OSH_trySendMail(box, nullptr));
    EXPECT_FALSE(OSH_tryReceiveMail(box, nullptr));
    EXPECT_TRUE(recorder.hasExactly("MailboxWindows", 130));
    // The send without a mail was refused before it took a slot.
    EXPECT_EQ(OSH_getMailCount(box), 0);

    recorder.clear();
    // Starts as a non-null value that is no box, so the null checked below must come from the
    // failed creation. It must not be used as a handle.
    OSH_Mailbox bad = reinterpret_cast<OSH_Mailbox>(&m);
    EXPECT_EQ(OSH_createMailbox(&bad, MessageSize{0}, MailboxSize{4}, MailboxName{"Bad"}), nullptr);
    EXPECT_EQ(bad, nullptr);
    EXPECT_EQ(OSH_createMailbox(nullptr, MessageSize{8}, MailboxSize{-1}, MailboxName{"Bad"}), nullptr);
    EXPECT_EQ(recorder.count(), 2u);
}

// Fills the table; run in a process of its own, so that the other tests keep
// their room.
TEST(OsShellMailboxDeathTest, TableHoldsThreeHundredBoxes)
{
    // The threadsafe style starts the test program anew for the child, so the boxes created there
    // never reach the table of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child can pass on its result only by its exit code, so the checks are gathered in ok.
    // Both ways of creating a box must refuse once the table is full, each with its own report.
    EXPECT_EXIT(
        {
            FailedChecks recorder;
            bool ok = true;
            while (OSH_getMailboxCount() < OSH_MAX_MAILBOXES) {
                ok = ok && makeBox(1) != nullptr;
            }
            OSH_Mailbox box = makeBox(1);
            ok = ok && box == nullptr && recorder.hasExactly("os_shell_nt_shared", 756);
            OSH_createNamedMailbox(&box, MessageSize{8}, MailboxSize{1}, MailboxName{nullptr}, MailboxName{"Second"});
            ok = ok && box == nullptr && recorder.hasExactly("os_shell_nt_shared", 784);
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
