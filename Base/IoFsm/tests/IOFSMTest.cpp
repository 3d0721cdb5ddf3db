/*
 * Tests the I/O cycle state machine against a recorded timer and CAN driver. toIdle takes the
 * machine through its start, and from then on each f.expire() ends the running window and moves it
 * one phase on: idle, read, calculation and back to idle. The outputs are written when the
 * calculation window ends. The tests compare timer starts, sent frames and the counters of
 * RecordingModule. The event registry and the IoSyncPerformance instance outlive a single test, so
 * the tests clear the recorded events or switch the statistics off again.
 */
#include <gtest/gtest.h>

#include <vector>

#include <boost/make_shared.hpp>

#include "IoFsm/IoSyncPerformance.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/OutputTimeoutEvent.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "support/LocalOnlyEventRegistry.h"

namespace {

using namespace fsmtest;

// The output time-outs published through the system event registry, which
// is this program's own from the first use on.
class OutputTimeoutEvents : public zel::events::IEventDispatcher {
public:
    static OutputTimeoutEvents& installed()
    {
        // The lambda runs once, on the first call. Later calls return the same dispatcher with the
        // idents it has gathered so far, so a test has to clear them before it counts.
        static OutputTimeoutEvents* const s_events = [] {
            auto* events = new OutputTimeoutEvents();
            zel::events::SystemEventRegistry::initialize(boost::make_shared<LocalOnlyEventRegistryFactory>(events));
            zel::events::SystemEventRegistry::getRegistry();
            return events;
        }();
        return *s_events;
    }
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        // The cast yields null for any other event type, which is then ignored.
        if (const auto* timeout = dynamic_cast<const zel::exception::OutputTimeoutEvent*>(event.get())) {
            idents.push_back(timeout->getIdent());
        }
    }
    std::vector<DataBaseIdent> idents;
};

TEST(IOFSMTest, AMasterWithoutUnitsSendsSyncOnBothNetsEveryInterval)
{
    FsmFixture f;
    IOFSM& fsm = f.make();
    f.toIdle();
    // These two starts belong to the start-up; the windows of the cycles follow them in the list.
    EXPECT_EQ((std::vector<std::uint32_t>{3000, 100}), f.timer.starts);
    EXPECT_STREQ("IOIdleState", fsm.getStateName());

    for (int cycle = 0; cycle < 3; ++cycle) {
        f.expire();
        EXPECT_STREQ("IOReadState", fsm.getStateName());
        f.expire();
        EXPECT_STREQ("IOCalculationState", fsm.getStateName());
        f.expire();
        EXPECT_STREQ("IOIdleState", fsm.getStateName());
    }
    // Each cycle adds three starts: 64 for reading, 68 for the calculation and the remaining 200 -
    // 64 - 68 = 68 until the next cycle.
    EXPECT_EQ((std::vector<std::uint32_t>{3000, 100, 64, 68, 68, 64, 68, 68, 64, 68, 68}), f.timer.starts)
        << "read window 64 ms, calculation window 68 ms at 200 ms";
    // Function code 1 is the SYNC. Three cycles give three on each net, and with no modules added
    // nothing else is sent, which lets the loop below check every frame.
    EXPECT_EQ(3u, f.can.count(0, 1));
    EXPECT_EQ(3u, f.can.count(1, 1));
    for (const Sent& s : f.can.sent) {
        EXPECT_TRUE(s.mail.isBroadcast());
        EXPECT_EQ(0, s.mail.length);
        EXPECT_FALSE(s.local);
    }
    // A master registers for no frame here, whereas a non-master registers for the SYNC of net 0.
    EXPECT_TRUE(f.can.registered.empty());
}

// With the statistics on, each cycle notes the processor load at its start,
// at the read end and at the write start, and records the three at its end;
// with them off the load is never asked for.
TEST(IOFSMTest, TheCycleStatisticsRecordTheProcessorLoadOfEachPhase)
{
    FsmFixture f;
    std::vector<double> loads = {11.0, 21.0, 31.0, 12.0, 22.0, 32.0};
    std::size_t asked = 0;
    // at() throws past the sixth value, so a load query too many fails the test instead of passing
    // unnoticed.
    f.setup.cpuLoad = [&loads, &asked] { return loads.at(asked++); };
    f.make();
    f.toIdle();
    const auto cycle = [&f] {
        for (int phase = 0; phase < 3; ++phase) {
            f.expire();
        }
    };
    IoSyncPerformance& performance = IoSyncPerformance::instance();
    cycle();
    // The first cycle runs with the statistics off and must not use up a value.
    EXPECT_EQ(0u, asked);

    performance.setEnabled(true);
    cycle();
    cycle();
    performance.setEnabled(false);
    cycle();
    // Two cycles with statistics, three queries each; the last cycle runs with them off again and
    // adds none.
    EXPECT_EQ(6u, asked);
    double figures[IoSyncPerformance::kLoadFigures];
    performance.copyIoReadLoad(figures);
    // The read ends saw 21 and 22. The smaller value stands in the middle and the later, larger
    // one on both sides, so these numbers do not tell the latest from the maximum.
    EXPECT_EQ((std::vector<double>{22.0, 21.0, 22.0}), std::vector<double>(figures, figures + 3));
    performance.copyRunExecLoad(figures);
    EXPECT_EQ((std::vector<double>{32.0, 31.0, 32.0}), std::vector<double>(figures, figures + 3));
    performance.copyPostRunExecLoad(figures);
    // The loads at the cycle starts, 11 and 12, count towards the phase after the run, which ends
    // there.
    EXPECT_EQ((std::vector<double>{12.0, 11.0, 12.0}), std::vector<double>(figures, figures + 3));
}

// With statistics the cycle's watches time its phases on the cycle's ticks:
// the sync processes ready 5 ms into the calculation (value 3) and 3 ms after
// the cycle's end (value 5), value 6 their sum with the input and output
// times. Readiness that does not come in time is taken at the start of the
// write phase (value 3) and of the next cycle (value 5) instead.
TEST(IOFSMTest, TheCycleStatisticsTimeEachPhaseOnTheCyclesTicks)
{
    FsmFixture f;
    IOFSM& fsm = f.make();
    f.toIdle();
    // Registers one sync process; the calls to onSyncReady and onPostRunReady below report it
    // ready.
    fsm.onSyncRegister();
    IoSyncPerformance& performance = IoSyncPerformance::instance();
    performance.setEnabled(true);
    // Moves the clock without ending the timer window, so a delay can be placed inside a phase.
    const auto advance = [](std::uint32_t ms) { fsmNow() += ms; };
    const auto recorded = [&performance] {
        std::uint32_t maxima[IoSyncPerformance::kValues];
        performance.copyMaxima(maxima);
        return std::vector<std::uint32_t>(maxima, maxima + IoSyncPerformance::kValues);
    };
    f.expire(); // the cycle's start
    f.expire(); // the end of the read window
    advance(5);
    fsm.onSyncReady();
    f.expire(); // the write phase and the cycle's end
    // Value 3 is the 5 ms before readiness. Value 5 is still 0, so the sum in value 6 is 5 as
    // well.
    EXPECT_EQ((std::vector<std::uint32_t>{0, 0, 0, 5, 0, 0, 5}), recorded());
    advance(3);
    fsm.onPostRunReady();

    f.expire();
    f.expire();
    advance(9);
    // The window length is read before it expires, because the expiry starts the next timer and
    // last() would then return that one.
    const std::uint32_t calculation = f.timer.last();
    f.expire(); // no sync process ready in the calculation
    // Without a ready report, value 3 runs to the write phase: the 9 ms advanced plus the whole
    // calculation window. Value 5 holds the 3 ms after the previous cycle, and the sum is 9 + 3 +
    // calculation.
    EXPECT_EQ((std::vector<std::uint32_t>{0, 0, 0, 9 + calculation, 0, 3, 12 + calculation}), recorded());

    advance(11);
    const std::uint32_t rest = f.timer.last();
    f.expire(); // none ready after run either
    f.expire();
    fsm.onSyncReady();
    f.expire();
    performance.setEnabled(false);
    // Only value 5 rises, to the 11 ms plus the rest of the interval. The third cycle was ready at
    // once, so its sum is just 11 + rest, and the earlier maximum in value 6 stands.
    EXPECT_EQ((std::vector<std::uint32_t>{0, 0, 0, 9 + calculation, 0, 11 + rest, 12 + calculation}), recorded());
}

TEST(IOFSMTest, InitWaitsForTheConfigurationAndStartsAndInitialisesTheModules)
{
    FsmFixture f;
    f.loaded = false;
    f.make();
    RecordingModule& central = f.add(0, 170);
    RecordingModule& local = f.add(1, 171);
    f.toIdle();
    // One recorded sleep means the configuration was found missing once and present after the
    // wait.
    EXPECT_EQ((std::vector<std::uint32_t>{100}), f.sleeps);
    EXPECT_EQ(1, central.inits);
    EXPECT_EQ(1, central.postInits);
    EXPECT_EQ(1, local.inits);
    // The first cycle starts only with this expiry; the initialisation itself does not call
    // startCycle.
    f.expire();
    EXPECT_EQ(1, central.cycles);
    EXPECT_EQ(1, local.cycles);
}

TEST(IOFSMTest, ANonMasterCyclesOnlyOnTheSyncOfNetZero)
{
    FsmFixture f(false);
    IOFSM& fsm = f.make();
    RecordingModule& central = f.add(0, 170);
    RecordingModule& local = f.add(1, 171);
    // The SYNC is registered before start() is called, and for net 0 only.
    ASSERT_EQ(1u, f.can.registered.size());
    EXPECT_EQ(CanMailHeader(0, 1, true, -1), f.can.registered[0]);

    fsm.start();
    EXPECT_EQ((std::vector<std::uint32_t>{1000}), f.timer.starts);
    EXPECT_EQ(0, central.inits) << "the master initialises the central units";
    EXPECT_EQ(1, central.postInits);
    EXPECT_EQ(1, local.inits);
    // Neither the expiry of the start timer nor a tick begins a cycle; the machine stays idle
    // until the SYNC below arrives.
    f.expire();
    fsm.onTick();
    EXPECT_STREQ("IOIdleState", fsm.getStateName());

    CanMail sync = FsmFixture::frame(0, 1, -2, true);
    fsm.onCanMail(sync);
    EXPECT_STREQ("IOReadState", fsm.getStateName());
    // The SYNC received on net 0 is not repeated there, but the non-master sends one of its own on
    // net 1.
    EXPECT_EQ(0u, f.can.count(0, 1));
    EXPECT_EQ(1u, f.can.count(1, 1));
    // Two expiries complete the cycle instead of three, since the received SYNC took the place of
    // the one that ends the idle phase.
    f.expire();
    f.expire();
    EXPECT_STREQ("IOIdleState", fsm.getStateName());
    EXPECT_EQ(0, central.writes) << "the central net's outputs are the master's";
    EXPECT_EQ(1, local.writes);
    const std::size_t starts = f.timer.starts.size();
    fsm.onTick();
    EXPECT_EQ(starts, f.timer.starts.size()) << "no cycle of its own";
}

TEST(IOFSMTest, NewSharesTakeTheCalculationWindowAtOnceAndTheReadWindowOneCycleLater)
{
    FsmFixture f;
    IOFSM& fsm = f.make();
    f.toIdle();
    // The shares are percentages of the 200 ms interval: 40 gives a read window of 80, 30 a
    // calculation window of 60.
    fsm.setShares(40, 30);
    f.expire();
    // The first read window still has the old 64, while the calculation window after it already
    // has the new 60.
    EXPECT_EQ(64u, f.timer.last());
    f.expire();
    EXPECT_EQ(60u, f.timer.last());
    // The first of these two expiries ends the calculation and the second starts the next cycle,
    // whose read window is now 80.
    f.expire();
    f.expire();
    EXPECT_EQ(80u, f.timer.last());
    f.expire();
    EXPECT_EQ(60u, f.timer.last());
}

TEST(IOFSMTest, ANewIntervalIsTakenAtTheNextCycleStart)
{
    FsmFixture f;
    IOFSM& fsm = f.make();
    f.toIdle();
    fsm.setInterval(100);
    f.expire();
    // The read window keeps its old length for one more cycle, as it does after a change of
    // shares.
    EXPECT_EQ(64u, f.timer.last());
    f.expire();
    // The calculation share of 34 percent now applies to 100 ms.
    EXPECT_EQ(34u, f.timer.last());
    f.expire();
    // The idle time is whatever the two windows leave of the new interval, here only 2 ms.
    EXPECT_EQ(100 - 64 - 34u, f.timer.last());
    EXPECT_EQ(100, fsm.getCurrentInterval());
}

TEST(IOFSMTest, InTheReadPhasePdosOfUnitsNotOperationalAreDropped)
{
    FsmFixture f;
    UnitStatusCollection units;
    IOFSM& fsm = f.make();
    RecordingModule& ioT2 = f.add(0, 170);
    RecordingModule& custom = f.add(0, 900);
    ioT2.setUnitStatusClient(UnitStatusClient(units));
    custom.setUnitStatusClient(UnitStatusClient(units));
    f.toIdle();
    f.expire();
    ASSERT_STREQ("IOReadState", fsm.getStateName());

    CanMail pdo = FsmFixture::frame(0, 3, 170);
    CanMail customPdo = FsmFixture::frame(0, 5, 900);
    // No state has been stored for either unit yet. Module 170 is of a supervised type and loses
    // its PDO, module 900 is not and receives it.
    fsm.onCanMail(pdo);
    fsm.onCanMail(customPdo);
    EXPECT_TRUE(ioT2.pdos.empty());
    EXPECT_EQ((std::vector<std::uint16_t>{5}), custom.pdos) << "only the I/O module types are supervised";

    // The owner part is -1 because the module is on net 0. With state 5 the very same frame gets
    // through.
    units.setAlive(makeUnitId(170, -1), 5);
    fsm.onCanMail(pdo);
    EXPECT_EQ((std::vector<std::uint16_t>{3}), ioT2.pdos);

    // Codes 11 and 1 go to the SDO and emergency handlers. The broadcast has an input code but
    // must not count as a PDO, so the list stays at one entry.
    CanMail sdo = FsmFixture::frame(0, 11, 170);
    CanMail emergency = FsmFixture::frame(0, 1, 170);
    CanMail broadcast = FsmFixture::frame(0, 3, 170, true);
    fsm.onCanMail(sdo);
    fsm.onCanMail(emergency);
    fsm.onCanMail(broadcast);
    EXPECT_EQ(1, ioT2.sdos);
    EXPECT_EQ(1, ioT2.emergencies);
    EXPECT_EQ(1u, ioT2.pdos.size());
}

TEST(IOFSMTest, OutsideTheReadPhaseOnlyDispatchedPdosReachTheModule)
{
    FsmFixture f;
    IOFSM& fsm = f.make();
    RecordingModule& module = f.add(1, 170);
    f.toIdle();
    // The machine is idle here, so the flag given to connect decides: code 7 arrives and code 9 is
    // dropped.
    module.connect(7, true);
    module.connect(9, false);
    CanMail dispatched = FsmFixture::frame(1, 7, 170);
    CanMail cyclic = FsmFixture::frame(1, 9, 170);
    // No module has number 175. Its frame has a dispatched code and must still not end up at
    // module 170.
    CanMail otherModule = FsmFixture::frame(1, 7, 175);
    fsm.onCanMail(dispatched);
    fsm.onCanMail(cyclic);
    fsm.onCanMail(otherModule);
    EXPECT_EQ((std::vector<std::uint16_t>{7}), module.pdos);
}

TEST(IOFSMTest, AnOutputTimeOutFreezesStopsBothNetsOnceAndTheCycleGoesOn)
{
    OutputTimeoutEvents& published = OutputTimeoutEvents::installed();
    published.idents.clear();
    FsmFixture f;
    FailedChecks checks;
    f.keepRunningOnEmergencyStop(0, 171);
    IOFSM& fsm = f.make();
    RecordingModule& central = f.add(0, 171);
    RecordingModule& failing = f.add(1, 170);
    f.toIdle();
    // Set only after the start-up, so the time-out occurs in the first write phase of the loop
    // below.
    failing.timeoutOnWrite = true;
    for (int cycle = 0; cycle < 3; ++cycle) {
        f.expire();
        f.expire();
        f.expire();
    }
    EXPECT_TRUE(fsm.isEmergencyStopDone());
    EXPECT_TRUE(failing.isFrozen());
    // The write that timed out is the only one: the module is frozen from then on, though two more
    // cycles follow.
    EXPECT_EQ(1, failing.writes);
    EXPECT_FALSE(central.isFrozen()) << "its init record keeps it running";
    EXPECT_EQ(3, central.writes);
    EXPECT_EQ((std::vector<std::string>{"IOFSM(812 [3])@1090"}), checks.texts());
    ASSERT_EQ(1u, published.idents.size());
    // The published ident names the same output as the failed check above, 812 with index 3.
    EXPECT_TRUE(published.idents[0] == DataBaseIdent(812, 1, 3));

    std::vector<std::uint16_t> stopNets;
    for (const Sent& s : f.can.sent) {
        // Function code 0 is the CANopen network management message: command 0x02 stops a node,
        // and node 0 addresses all of them.
        if (s.mail.functionCode == 0) {
            stopNets.push_back(s.mail.net);
            EXPECT_TRUE(s.local);
            EXPECT_TRUE(s.mail.isBroadcast());
            ASSERT_EQ(2, s.mail.length);
            EXPECT_EQ(0x02, s.mail.data[0]);
            EXPECT_EQ(0x00, s.mail.data[1]);
        }
    }
    // One stop per net for three cycles shows that the stop is not repeated.
    EXPECT_EQ((std::vector<std::uint16_t>{0, 1}), stopNets);
    EXPECT_EQ(3u, f.can.count(0, 1)) << "the SYNC goes on";
}

TEST(IOFSMTest, ALostUnitStopsOnlyWhileAliveSupervisionIsArmed)
{
    FsmFixture f;
    IOFSM& fsm = f.make();
    f.add(1, 170);
    f.toIdle();
    // The lost unit alone has no effect: a full cycle passes and no stop is done.
    fsm.setAlive(false);
    f.expire();
    f.expire();
    f.expire();
    EXPECT_FALSE(fsm.isEmergencyStopDone());
    fsm.armAliveSupervision();
    f.expire();
    f.expire();
    EXPECT_FALSE(fsm.isEmergencyStopDone()) << "at the write phase";
    // The third expiry enters the write phase. The loss is acted on there and not as soon as
    // supervision is armed.
    f.expire();
    EXPECT_TRUE(fsm.isEmergencyStopDone());
}

TEST(IOFSMTest, ParameterChangesAndOutputSupervisionReachEveryModule)
{
    FsmFixture f;
    IOFSM& fsm = f.make();
    // One module on each net, to show that the calls are passed on to both.
    RecordingModule& a = f.add(0, 170);
    RecordingModule& b = f.add(1, 170);
    DbParamOrder order;
    fsm.onParameterChange(order);
    EXPECT_EQ(1, a.parameterChanges);
    EXPECT_EQ(1, b.parameterChanges);
    fsm.setOutputSupervision(true);
    EXPECT_TRUE(a.supervision);
    EXPECT_TRUE(b.supervision);
}

TEST(IOFSMTest, ASecondModuleUnderOneNumberIsRefused)
{
    FsmFixture f;
    FailedChecks checks;
    f.make();
    f.add(0, 170);
    // Module numbers are unique per net. This second 170 on net 0 causes the one failed check,
    // while the same number on net 1 is accepted.
    f.add(0, 170);
    f.add(1, 170);
    EXPECT_EQ(1u, checks.count());
}

TEST(IOFSMTest, A29BitNetHasNoCycleAndNoMaster)
{
    FsmFixture f;
    // Both nets are switched to extended identifiers before the machine is built, and it then does
    // not count as master.
    f.can.extended[0] = true;
    f.can.extended[1] = true;
    IOFSM& fsm = f.make();
    EXPECT_FALSE(fsm.isMaster());
    fsm.start();
    f.expire();
    // This frame starts a cycle on a non-master with standard identifiers. Here neither it nor the
    // timer leads to a single sent frame.
    CanMail sync = FsmFixture::frame(0, 1, -2, true);
    fsm.onCanMail(sync);
    EXPECT_TRUE(f.can.sent.empty());
}

} // namespace
