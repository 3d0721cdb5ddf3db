/*
 * Drives the state machine that turns sync events into calls on one job, without any thread. A job
 * is handed over by newRunnable, and each later sync event may move the machine on and make one
 * call, in the order init entry, init execute, run entry, then run execute and post-run execute in
 * turn. Cancel drops the job and leads back to Idle, where sync events have no effect without a
 * new job. The tests play scripted event sequences against recording jobs and compare the calls
 * and the final state; the last one checks the event classes themselves.
 */
#include "ZelGeneral/thread/SyncRunnableFsm.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/thread/SyncRunnableEvents.h"
#include "thread/SyncTestSupport.h"

namespace {

using namespace zel::thread::detail;
using synctest::Calls;
using synctest::RecordingJob;

// One step per character: E init entry, I init execute, R run entry, X run
// execute, P post-run execute, C cancel, N hand-over of the first job, M of
// the second.
void play(SyncRunnableFsm& fsm, RecordingJob& first, RecordingJob& second, const std::string& steps)
{
    for (char step : steps) {
        switch (step) {
        case 'E': fsm.dispatchInitEntry(); break;
        case 'I': fsm.dispatchInitExecute(); break;
        case 'R': fsm.dispatchRunEntry(); break;
        case 'X': fsm.dispatchRunExecute(); break;
        case 'P': fsm.dispatchPostRunExecute(); break;
        case 'C': fsm.dispatchCancel(); break;
        case 'N': fsm.newRunnable(&first); break;
        case 'M': fsm.newRunnable(&second); break;
        // FAIL only leaves this helper; the caller would go on with its own checks.
        default: FAIL() << "unknown step " << step;
        }
    }
}

std::string stateOf(const SyncRunnableFsm& fsm)
{
    return fsm.getCurrentState()->getName().c_str();
}

struct Case {
    const char* what;
    const char* steps;
    Calls calls;
    const char* state;
};

// The call that comes next depends on the state more than on the event. Example NERXPXP: E calls
// initEntry, R is answered with initExecute because that phase has not run yet, X with runEntry, P
// is dropped in Run, then X and P give runExecute and postRunExecute. So a job handed over late
// still gets its entries first. In XPNPXPXP the first two events are dropped because there is no
// job yet.
const Case kCases[] = {
    {"group waiting for its start", "NEIIRXPXP",
     {"initEntry", "initExecute", "initExecute", "runEntry", "runExecute", "postRunExecute", "runExecute",
      "postRunExecute"},
     "PostRunExecute"},
    {"group already running", "NERXPXP", {"initEntry", "initExecute", "runEntry", "runExecute", "postRunExecute"},
     "PostRunExecute"},
    {"hand-over in the run phase", "XPNPXPXP",
     {"initEntry", "initExecute", "runEntry", "runExecute", "postRunExecute"}, "PostRunExecute"},
    {"init entry or execute repeat init execute", "NEIEI",
     {"initEntry", "initExecute", "initExecute", "initExecute"}, "InitExecute"},
    {"run execute again re-enters", "NXXPXXX",
     {"initEntry", "initExecute", "runEntry", "runExecute", "runExecute", "runExecute"}, "RunExecute"},
    {"run entry and post-run dropped in Run", "NXXRRP", {"initEntry", "initExecute", "runEntry"}, "Run"},
    {"init and run entry, second post-run dropped", "NXXXXERPP",
     {"initEntry", "initExecute", "runEntry", "runExecute", "postRunExecute"}, "PostRunExecute"},
    {"no job: sync events dropped", "EIRXPC", {}, "Idle"},
    {"cancel before any sync", "NCEIRXP", {}, "Idle"},
    {"cancel in Init", "NECXP", {"initEntry"}, "Idle"},
    {"cancel in InitExecute", "NEICXP", {"initEntry", "initExecute"}, "Idle"},
    {"cancel in Run", "NXXXCXP", {"initEntry", "initExecute", "runEntry"}, "Idle"},
    {"cancel in RunExecute", "NXXXXCXP", {"initEntry", "initExecute", "runEntry", "runExecute"}, "Idle"},
    {"cancel in PostRunExecute", "NXXXXPCXP",
     {"initEntry", "initExecute", "runEntry", "runExecute", "postRunExecute"}, "Idle"},
    {"handed over again after cancel", "NXXXXCNX",
     {"initEntry", "initExecute", "runEntry", "runExecute", "initEntry"}, "Init"},
};

TEST(SyncRunnableFsmTest, CallsFollowTheCycleWhateverTheMomentOfHandOver)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SyncRunnableFsm fsm;
        RecordingJob job;
        RecordingJob unused;
        play(fsm, job, unused, c.steps);
        EXPECT_EQ(c.calls, job.calls());
        EXPECT_EQ(c.state, stateOf(fsm));
        // The job must be let go when the machine is back in Idle, and kept in the other states.
        EXPECT_EQ(std::string(c.state) == "Idle" ? nullptr : &job, fsm.getRunnable());
    }
}

TEST(SyncRunnableFsmTest, ANewJobCancelsTheStartedOneAndStartsAtInitEntry)
{
    SyncRunnableFsm fsm;
    RecordingJob first;
    RecordingJob second;
    // NXX takes the first job to initExecute; M cancels it, and the three remaining X start the
    // second from initEntry.
    play(fsm, first, second, "NXXMXXX");
    EXPECT_EQ((Calls{"initEntry", "initExecute"}), first.calls());
    EXPECT_EQ((Calls{"initEntry", "initExecute", "runEntry"}), second.calls());
    EXPECT_EQ(&second, fsm.getRunnable());
}

TEST(SyncRunnableFsmTest, ACallbackMayCancelAndHandOverWhileTheMachineWorks)
{
    SyncRunnableFsm fsm;
    RecordingJob first;
    RecordingJob second;
    // The hook calls back into the machine in the middle of a dispatch. The second X runs
    // initExecute of the first job, which cancels it and hands over the second; only the third X
    // then gives the second its initEntry.
    first.hook = [&](const std::string& call) {
        if (call == "initExecute") {
            fsm.dispatchCancel();
            fsm.newRunnable(&second);
        }
    };
    play(fsm, first, second, "NXXX");
    EXPECT_EQ((Calls{"initEntry", "initExecute"}), first.calls());
    EXPECT_EQ((Calls{"initEntry"}), second.calls()) << "the hand-over waited for the next sync event";
    EXPECT_EQ("Init", stateOf(fsm));
}

TEST(SyncRunnableFsmTest, AFailingCallbackReachesTheCallerAndTheMachineGoesOn)
{
    SyncRunnableFsm fsm;
    RecordingJob job;
    RecordingJob unused;
    // Only initEntry throws. The machine has moved on to Init all the same, so the next X leads to
    // initExecute and not to initEntry again.
    job.hook = [](const std::string& call) {
        if (call == "initEntry") {
            throw std::runtime_error("job failed");
        }
    };
    fsm.newRunnable(&job);
    EXPECT_THROW(fsm.dispatchRunExecute(), std::runtime_error);
    play(fsm, job, unused, "XXC");
    EXPECT_EQ((Calls{"initEntry", "initExecute", "runEntry"}), job.calls());
    EXPECT_EQ("Idle", stateOf(fsm));
    EXPECT_EQ(nullptr, fsm.getRunnable());
}

TEST(SyncRunnableEventsTest, SyncEventsFormOneChainAndLeavesAreShared)
{
    const zel::util::TypeInfo event(typeid(zel::events::Event));
    const zel::util::TypeInfo sync(typeid(EvSync));
    const zel::util::TypeInfo run(typeid(EvRun));
    // EvRunEntry derives from EvRun, that from EvSync and that from Event, hence 1, 2 and 3.
    const EvRunEntry& runEntry = *EvRunEntry::prototype();
    EXPECT_EQ(1, runEntry.inheritanceDistance(run));
    EXPECT_EQ(2, runEntry.inheritanceDistance(sync));
    EXPECT_EQ(3, runEntry.inheritanceDistance(event));
    EXPECT_EQ(1, EvInitExecute::prototype()->inheritanceDistance(sync));
    EXPECT_EQ(-1, EvInitExecute::prototype()->inheritanceDistance(run));
    EXPECT_EQ(-1, EvCancel::prototype()->inheritanceDistance(sync));
    EXPECT_EQ(2, EvPostRunExecute::prototype()->getPriority());

    // The shared prototype clones to itself. EvNewRunnable carries a job, so its clone is a new
    // object with the same job pointer.
    EXPECT_EQ(EvRunExecute::prototype().get(), EvRunExecute::prototype()->clone().get());
    RecordingJob job;
    const boost::intrusive_ptr<zel::events::Event> handOver(new EvNewRunnable(&job));
    const boost::intrusive_ptr<zel::events::Event> copy = handOver->clone();
    EXPECT_NE(handOver.get(), copy.get());
    EXPECT_EQ(&job, dynamic_cast<const EvNewRunnable&>(*copy).getRunnable());
    EXPECT_EQ(-1, copy->inheritanceDistance(sync));
}

} // namespace
