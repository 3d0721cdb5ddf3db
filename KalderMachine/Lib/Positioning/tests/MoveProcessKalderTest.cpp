// The move process as a real sync process of group 0 with a test master:
// mails from two test processes, the answers they get, the items it writes
// and the link model mail after each cycle. Each test runs in a program of
// its own (the process id is fixed).
#include "KMPositioning/MoveProcessKalder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "Alloc/AllocationMails.h"
#include "Alloc/DrainPumpFSM.h"
#include "Alloc/RigCommonAllocationMail.h"
#include "DrillTest/FakeConfiguration.h"
#include "KMInterface/KMItemIds.h"
#include "KMPosTestSupport.h"
#include "KMPositioning/KMGuardTable.h"
#include "KMPositioning/LinkModel.h"
#include "KMPositioning/MoveFSM.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommon/RigCommonEventIds.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ZelGeneral/mail/SyncMails.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace {

// Event ids an answer carries beside its status: kSuccess when the order took effect, kAborted
// when an abort by another process is in force, kBusy when a recover finds nothing to recover.
constexpr std::int32_t kAborted = -198993;
constexpr std::int32_t kSuccess = -199000;
constexpr std::int32_t kBusy = -198996;

// Stands in for the sync master of group 0. Its run is empty and the tests never resume it: the
// test body reads its mailbox through awaitMail instead.
class MoveSyncMaster : public ZelProcess {
public:
    MoveSyncMaster()
        : ZelProcess(93, ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{20}}, "MoveSyncMaster", nullptr,
                     true)
    {
    }
    void run() override {}

    // Mails with another id are dropped while waiting, which also clears late answers to repeated
    // triggers. The time-out starts again after each dropped mail, so it limits the silence
    // between mails and not the whole wait.
    bool awaitMail(std::int32_t messageId, std::uint32_t milliseconds)
    {
        ZelMail mail;
        while (receiveTimeout(mail, milliseconds)) {
            if (mail.getMsgId() == messageId) {
                return true;
            }
        }
        return false;
    }
};

struct Answer {
    std::int32_t status;
    std::int32_t eventId;
    bool operator==(const Answer& o) const { return status == o.status && eventId == o.eventId; }
};

// GoogleTest finds this operator through the argument's namespace and prints a failed comparison
// as {status, eventId} instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Answer& a)
{
    return out << "{" << a.status << ", " << a.eventId << "}";
}

class MoveProcessKalderTest : public ::testing::Test {
protected:
    MoveProcessKalderTest()
    {
        // The inputs are marked valid before the process is made. The traverse position 1.0 is
        // also the first value the link model test gives to linkValues, so the two must be changed
        // together.
        DataBaseAccess& db = kmpostest::database();
        for (std::int32_t ok : {DBI_INP_OK_SWING_YOKE_ANGLE, DBI_INP_OK_TRAVERSE_POS, DBI_INP_OK_INCLINATION_X,
                                DBI_INP_OK_INCLINATION_Y, DBI_INP_OK_DERRICK_INCLINATION_X}) {
            db.setBool(DataBaseIdent::own(ok), true);
        }
        db.setFloat(DataBaseIdent::own(DBI_INP_V_TRAVERSE_POS), 1.0);
    }

    // Starts the process; the configuration and the process live to the
    // end of the program.
    void start(bool australiaAlarms = false)
    {
        auto* configuration = new rb::test::FakeConfiguration();
        configuration->set("isAustraliaAlarmsUsed", australiaAlarms ? 1 : 0);
        // The cycle time of 50 equals the ticks that cycle() lets pass, so the process sees one
        // full period per cycle.
        SyncProcess::setCycleTime(50, 0);
        SyncProcess::setupSyncGroup(master->getProcessIdent(), 0);
        process = new MoveProcessKalder(*configuration, &valve, &kmpostest::Ticks::ticks);
        process->resume();
        // The process registers with the master once it runs; the group is started only after that
        // mail has come, at most 5 s of silence later.
        ASSERT_TRUE(master->awaitMail(SyncRegisterMail::kMessageId, 5000));
        SyncProcess::startSync(0);
    }

    // One sync cycle and its post-run step; false when the process did not
    // answer within the tries.
    bool cycle()
    {
        // The clock moves once per cycle, outside the retry loops: a repeated trigger costs real
        // time but adds no simulated time.
        kmpostest::Ticks::pass(50);
        bool synced = false;
        // 200 tries of 25 ms give the process about 5 s to answer. The trigger is sent again on
        // each try, so one that came too early does not lose the cycle.
        for (int i = 0; i < 200 && !synced; ++i) {
            SyncProcess::triggerSync(0);
            synced = master->awaitMail(SyncReadyMail::kMessageId, 25);
        }
        bool postRun = false;
        // The post-run step is triggered only after the sync answer; without that answer the loop
        // is skipped and the cycle counts as failed.
        for (int i = 0; i < 200 && synced && !postRun; ++i) {
            SyncProcess::triggerPostRunSync(0);
            postRun = master->awaitMail(PostRunReadyMail::kMessageId, 25);
        }
        return synced && postRun;
    }

    void post(const Message& message, const ProcessIdent& from)
    {
        ZelMail mail;
        message.toMail(mail);
        // The sender is set after the message is written into the mail. It decides who owns an
        // abort and which sink gets the answer, so a test plays A or B just by the ident it
        // passes.
        mail.setSender(from.getProcessId(), 0);
        MailServer::instance()->send(process->getProcessIdent(), mail);
    }
    // Takes the mail by value, so setting the sender leaves the caller's mail as it was.
    void post(ZelMail mail, const ProcessIdent& from)
    {
        mail.setSender(from.getProcessId(), 0);
        MailServer::instance()->send(process->getProcessIdent(), mail);
    }
    void abortOrder(std::int32_t status, const rigc::test::RecordingMailSink& from)
    {
        AbortOrder order;
        order.setStatus(status);
        post(order, from.ident());
    }
    void allocation(bool allocated)
    {
        RigCommonAllocationMail mail;
        mail.setAllocated(allocated);
        post(mail, a.ident());
    }
    static std::vector<Answer> answers(rigc::test::RecordingMailSink& sink)
    {
        // The sink is emptied by take, so the result holds the answers since the last call. A mail
        // with another id fails the test but is still decoded.
        std::vector<Answer> seen;
        for (ZelMail& mail : sink.take()) {
            EXPECT_EQ(AbortReport::kMessageId, mail.getMsgId());
            AbortReport report;
            report.fromMail(mail);
            seen.push_back({report.getStatus(), report.getEventId()});
        }
        return seen;
    }
    std::string state() const { return process->getMoveFsm()->getStateName(); }

    // The comma expression calls knownProcess for both fixed ids before the master is constructed.
    // As the first member, the master exists before the sinks and before the process that start()
    // makes.
    MoveSyncMaster* master = (kmpostest::knownProcess(93), kmpostest::knownProcess(MoveProcessKalder::kProcessId),
                              new MoveSyncMaster());
    kmpostest::RecordingAuxValve valve;
    rigc::test::RecordingMailSink a{91};
    rigc::test::RecordingMailSink b{92};
    MoveProcessKalder* process = nullptr;
};

} // namespace

TEST_F(MoveProcessKalderTest, AbortIsRecoveredOnlyByItsOwner)
{
    rigc::test::RecordingMailSink display(MoveProcessKalder::kLinkModelReceiver);
    start();
    ASSERT_TRUE(cycle());
    EXPECT_EQ("Idle", state());
    allocation(true);
    ASSERT_TRUE(cycle());
    EXPECT_EQ("Manual", state());

    const std::int32_t abort = AbortOrder::kAbort;
    const std::int32_t recover = AbortOrder::kRecover;
    // The steps form one sequence, each going on from the state the last one left. A refused order
    // is answered with the status in force, not the one asked for: B's recover during A's abort
    // gets {abort, kAborted}. The allocation posted while aborted is not kept, so A's recover
    // leads to Idle and a new allocation is needed for Manual. Status 7 gets no answer and changes
    // nothing.
    const struct {
        const char* step;
        std::function<void()> send;
        std::vector<Answer> toA;
        std::vector<Answer> toB;
        const char* state;
    } steps[] = {
        {"abort from A", [&] { abortOrder(abort, a); }, {{abort, kSuccess}}, {}, "Aborted"},
        {"recover from B", [&] { abortOrder(recover, b); }, {}, {{abort, kAborted}}, "Aborted"},
        {"allocation while aborted", [&] { allocation(true); }, {}, {}, "Aborted"},
        {"second abort", [&] { abortOrder(abort, b); }, {}, {{abort, kAborted}}, "Aborted"},
        {"recover from A", [&] { abortOrder(recover, a); }, {{recover, kSuccess}}, {}, "Idle"},
        {"recover while not aborted", [&] { abortOrder(recover, b); }, {}, {{recover, kBusy}}, "Idle"},
        {"bad status", [&] { abortOrder(7, a); }, {}, {}, "Idle"},
        {"allocation again", [&] { allocation(true); }, {}, {}, "Manual"},
        {"release", [&] { allocation(false); }, {}, {}, "Idle"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.send();
        // One cycle per step is enough for the process to take the mail, answer it and change
        // state.
        ASSERT_TRUE(cycle());
        EXPECT_EQ(s.toA, answers(a));
        EXPECT_EQ(s.toB, answers(b));
        EXPECT_EQ(s.state, state());
    }
}

TEST_F(MoveProcessKalderTest, DeveloperCommandsAndTheDeactivationKey)
{
    rigc::test::RecordingMailSink display(MoveProcessKalder::kLinkModelReceiver);
    start();
    DataBaseAccess& db = kmpostest::database();
    bool ok = false;
    // A mail with an id the process does not handle must neither stop the cycle nor draw an
    // answer; the last line of the test checks the latter.
    ZelMail unknown;
    unknown.setMessageId(4711);
    post(unknown, a.ident());
    ASSERT_TRUE(cycle());

    // Command 10 leads to Manual and command 11 back to Idle, the same states that an allocation
    // and its release give.
    post(kmpostest::longOrder(DBI_MOVE_DEVELOPER_COMMAND, 10), a.ident());
    ASSERT_TRUE(cycle());
    EXPECT_EQ("Manual", state());
    post(kmpostest::longOrder(DBI_MOVE_DEVELOPER_COMMAND, 11), a.ident());
    ASSERT_TRUE(cycle());
    EXPECT_EQ("Idle", state());

    // The flag follows the key: pressed (up is false) sets it, released (up is true) clears it,
    // hence the expected value !up.
    for (bool up : {false, true}) {
        ZelMail key;
        key.setMessageId(-102);
        key.putLong(MoveProcessKalder::kDeactivateKey);
        key.putBool(up);
        post(key, a.ident());
        ASSERT_TRUE(cycle());
        EXPECT_EQ(!up, db.getBool(DataBaseIdent::own(DBI_MOVE_DEACT_MOVE_CONDITIONS), ok)) << up;
    }
    // Key 37 is sent as pressed while the flag is clear, so a process that ignored the key code
    // would set it and fail here.
    ZelMail other;
    other.setMessageId(-102);
    other.putLong(37);
    other.putBool(false);
    post(other, a.ident());
    ASSERT_TRUE(cycle());
    EXPECT_FALSE(db.getBool(DataBaseIdent::own(DBI_MOVE_DEACT_MOVE_CONDITIONS), ok));
    EXPECT_TRUE(answers(a).empty());
}

TEST_F(MoveProcessKalderTest, TheLinkModelGoesOutAfterEachCycle)
{
    rigc::test::RecordingMailSink display(MoveProcessKalder::kLinkModelReceiver);
    start();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(cycle());
    }
    Zel3DVector direction;
    Zel3DVector point;
    // The expected point comes from the same LinkModel class, so this test checks the mail's
    // content and layout, not the geometry.
    ZelVector<double> positions = kmpostest::linkValues(1.0, 0.0, 0.0);
    LinkModel().compute(positions, 0.0, 0.0, direction, point);

    const std::vector<ZelMail> mails = display.take();
    ASSERT_EQ(3u, mails.size());
    ZelMail mail = mails.back();
    EXPECT_EQ(LinkModelMail::kMessageId, mail.getMsgId());
    // The mail is read from its start in the order it was written: three shorts, then the point as
    // three floats. Reading in another order would shift every later value.
    mail.rewind();
    EXPECT_EQ(0, mail.getShort());
    EXPECT_EQ(0, mail.getShort());
    EXPECT_EQ(32000, mail.getShort());
    EXPECT_FLOAT_EQ(static_cast<float>(point.getX()), mail.getFloat());
    EXPECT_FLOAT_EQ(static_cast<float>(point.getY()), mail.getFloat());
    EXPECT_FLOAT_EQ(static_cast<float>(point.getZ()), mail.getFloat());
    EXPECT_EQ(0u, process->getDroppedLinkModelMails());
}

TEST_F(MoveProcessKalderTest, NoDisplayProcessOrAFullOneNeverStallsTheCycle)
{
    // A cycle waits 5 s at most for each of its answers: a send that waited
    // for room in a full mailbox (10 s a mail) fails it.
    start();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(cycle());
    }
    // With no receiver each of the five cycles drops its mail, and the cycles still complete.
    EXPECT_EQ(5u, process->getDroppedLinkModelMails());

    // The mailbox holds two mails, so of five more cycles two get through and three are dropped.
    // The counter runs on from the first part: 5 + 3 = 8.
    rigc::test::RecordingMailSink display(MoveProcessKalder::kLinkModelReceiver, 2);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(cycle());
    }
    EXPECT_EQ(2u, display.take().size());
    EXPECT_EQ(8u, process->getDroppedLinkModelMails());
}

TEST_F(MoveProcessKalderTest, AustraliaAlarmsBuildTheDrainPumpAndTheGuards)
{
    rigc::test::RecordingMailSink display(MoveProcessKalder::kLinkModelReceiver);
    start(true);
    ASSERT_TRUE(cycle());
    ASSERT_NE(nullptr, process->getDrainPump());
    EXPECT_EQ(6, process->getGuardTable().getGuardCount());

    // The pump's output is set in the database as well as ordered by mail, before the cycle in
    // which the state machine is expected to reach OnWait.
    kmpostest::database().setBool(DataBaseIdent::own(DBI_OUT_R_DRAIN_PUMP_ONOFF), true);
    post(kmpostest::boolOrder(DBI_OUT_R_DRAIN_PUMP_ONOFF, true), a.ident());
    ASSERT_TRUE(cycle());
    EXPECT_STREQ("OnWait", process->getDrainPump()->getStateName());

    // Reports from the cycles before are thrown away, so the comparison below sees just the two
    // overload reports.
    kmpostest::takeReports();
    // On and off go out in separate cycles, so the guard sees both changes and reports the event
    // as coming and then as going.
    for (bool on : {true, false}) {
        post(kmpostest::boolOrder(DBI_INP_V_HYD_PUMP1_OVERLOAD, on), a.ident());
        ASSERT_TRUE(cycle());
    }
    EXPECT_EQ((std::vector<kmpostest::Report>{{EV_AUS_HYD_PUMP1_OVERLOAD, true}, {EV_AUS_HYD_PUMP1_OVERLOAD, false}}),
              kmpostest::takeReports());
}

// The counterpart to the test above: without the setting the pump pointer stays null, so callers
// must check getDrainPump before using it.
TEST_F(MoveProcessKalderTest, WithoutAustraliaAlarmsNoDrainPumpAndNoGuards)
{
    rigc::test::RecordingMailSink display(MoveProcessKalder::kLinkModelReceiver);
    start(false);
    ASSERT_TRUE(cycle());
    EXPECT_EQ(nullptr, process->getDrainPump());
    EXPECT_EQ(0, process->getGuardTable().getGuardCount());
}
