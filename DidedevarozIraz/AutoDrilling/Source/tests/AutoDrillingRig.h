// The automatic drilling under test: the real manager and trigger over
// in-memory items, a recording event service whose publications the rig
// delivers like dispatches, a timer service on a manual clock firing into
// it, and settable fakes of the drill objects. cycle() runs the manager's
// and the trigger's execute and delivers what waits; advance(ms) moves the
// clock. The machine's trace is read after every step: the states entered
// and the transitions completed, in order.
#ifndef AUTODRILLING_TESTS_AUTODRILLINGRIG_H
#define AUTODRILLING_TESTS_AUTODRILLINGRIG_H

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AutoDrilling/AutoDrillingFsmManager.h"
#include "AutoDrilling/TemporaryAutoDrillingTrigger.h"
#include "DiagnosticsTest/FakeDiagnostics.h"
#include "DrillControlTest/DrillFakes.h"
#include "DrillTest/FakeConfiguration.h"
#include "GearboxTest/ServiceBench.h"
#include "MotorControlTest/SettableMotorResources.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/OutputCapture.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/StringBuilder.h"

namespace drilltest {

class SettableGearbox : public rb::gearbox::IGearbox {
public:
    double getRatio() const override { return ratio; }
    bool isRatioValid() const override { return true; }
    double ratio = 1.0;
};

// The calls made, as text ("collaring 40 50", "stop").
class RecordingFeedControl : public IdleFeedControl {
public:
    void startCollaringControl(double pressure, double flow) override
    {
        calls.push_back("collaring " + number(pressure) + " " + number(flow));
    }
    void stop() override { calls.push_back("stop"); }
    void setOrderedBitForce(double force) override { calls.push_back("force " + number(force)); }
    void setOrderedPenetrationRate(double rate) override { calls.push_back("penrate " + number(rate)); }
    void setControlType(int type) override { calls.push_back("type " + std::to_string(type)); }
    static std::string number(double value) { return std::to_string(static_cast<int>(value)); }
    std::vector<std::string> calls;
};

class SettableRpm : public rb::drillControl::IRpmAndTorqueCalculator {
public:
    double getRpm() const override { return rpm; }
    double getTorque() const override { return 0.0; }
    double rpm = 0.0;
};

// Counts the questions; the machine's threads may ask at once.
class SettablePermission : public rb::IAutoPermissionHandler {
public:
    bool isAutoDrillingPermitted() override
    {
        ++asked;
        return permitted;
    }
    bool permitted = true;
    std::atomic<int> asked{0};
};

class SettableBailing : public IBailingAutomationHandler {
public:
    void reserved1() override {}
    void reserved2() override {}
    void reserved4() override {}
    double reservedQuery() override { return 0.0; }
    bool isBailingOk() override
    {
        ++asked;
        return ok;
    }
    bool ok = true;
    int asked = 0;
};

class SettableHoleLength : public rb::drillControl::IHoleLengthMeasurement {
public:
    void update() override {}
    double getPosAtDeepestDrilledWithCurrentPipe() override { return length; }
    double length = 5000.0;
};

class RecordingTraverse : public rb::autoTraverse::IAutoTraverse {
public:
    bool start(float direction, int mode, bool withRotation) override
    {
        starts.push_back(direction);
        modes.push_back(mode);
        rotation = withRotation;
        return true;
    }
    void stop(bool) override { ++stops; }
    void pause() override {}
    bool isTargetReached() override { return reached; }
    bool isIdle() override { return true; }
    std::vector<float> starts;
    std::vector<int> modes;
    bool rotation = true;
    int stops = 0;
    bool reached = false;
};

class RecordingPositions : public rb::autoTraverse::ITraversePositions {
public:
    float getTolerance() override { return 0.0F; }
    bool isAtAnyPosition(float) override { return false; }
    int addPosition(zel::datapoint::FloatDatapoint* datapoint, bool crosshead) override
    {
        added.push_back(datapoint);
        crossheads.push_back(crosshead);
        return static_cast<int>(added.size());
    }
    bool findNextPosition(int&, float&, bool&, bool, float, float) override { return false; }
    bool findEndPosition(float&, bool&, bool) override { return false; }
    bool getPositionAt(float&, int, bool&) override { return false; }
    std::vector<zel::datapoint::FloatDatapoint*> added;
    std::vector<bool> crossheads;
};

class RecordingAsserts : public AssertSenderBase {
public:
    // Reports still queued from before are handed over on installation and
    // not counted.
    RecordingAsserts()
    {
        DebugInfo::setAssertSender(this);
        count = 0;
    }
    ~RecordingAsserts() override { DebugInfo::setAssertSender(nullptr); }
    RecordingAsserts(const RecordingAsserts&) = delete;
    RecordingAsserts& operator=(const RecordingAsserts&) = delete;
    void send(const char*, std::int32_t) override { ++count; }
    int count = 0;
};

// The drill objects of the automatic drilling as fakes with the values
// every test starts from, the items in memory, and the event and timer
// services on the manual clock.
struct AutoDrillingParts : rb::test::ServiceBench {
    AutoDrillingParts()
    {
        supplier.netForce = 5.0;
        supplier.startRampTime = 8.0;
        supplier.stopRampTime = 2.0;
        crosshead.position = 1000.0;
        bitForceParam.onRotationControlWob = 40.0; // the void detection force
    }
    // The two-element vectors of the machine's items, made before they are
    // bound.
    // The data object's collaborators on the fakes, the traverse included;
    // the polled timer is left to the builder.
    rb::autoDrilling::AutoDrillingFsmData::Inputs dataInputs()
    {
        rb::autoDrilling::AutoDrillingFsmData::Inputs w;
        w.eventService = &events;
        w.timerService = &timers;
        w.drillDataSupplier = &supplier;
        w.eventReport = &report;
        w.gearbox = &gearbox;
        w.crossheadPos = &crosshead;
        w.drillFeedControl = &feedControl;
        w.rpmAndTorqueCalculator = &rpm;
        w.motorResources = &motors;
        w.drillDirection = &direction;
        w.autoPermissionHandler = &permission;
        w.bailingAutomationHandler = &bailing;
        w.bitForceControlParam = &bitForceParam;
        w.drillCommandBroker = &broker;
        w.holeLengthMeasurement = &holeLength;
        w.autoTraverse = &traverse;
        w.traversePositions = &positions;
        w.diagnostics = &diagnostics;
        return w;
    }
    void makeFloatVectors()
    {
        for (std::int32_t id : {DBI_DRI_DFC_START_DRILL_COLLARING_PRESS_ACT, DBI_DRI_DFC_START_DRILL_COLLARING_FLOW_ACT,
                                DBI_DRI_BFC_ORDERED_WOB, DBI_DRI_BFC_USER_MAX_WOB, DBI_DRI_PRC_ORDERED_PEN_RATE,
                                DBI_BFC_DRILL_RAMP_START_FORCE_SECOND}) {
            server.floatVector(id, 2);
        }
    }

    FakeDrillDataSupplier supplier;
    SettableGearbox gearbox;
    FakeCrosshead crosshead;
    RecordingFeedControl feedControl;
    SettableRpm rpm;
    motortest::SettableMotorResources motors;
    FakeDirection direction;
    SettablePermission permission;
    SettableBailing bailing;
    FakeBitForceParam bitForceParam;
    FakeBroker broker;
    SettableHoleLength holeLength;
    RecordingTraverse traverse;
    RecordingPositions positions;
    rb::test::FakeDiagnostics diagnostics;
};

class DrillBench : public AutoDrillingParts {
public:
    // The manager's collaborators: the bench's fakes, its traverse included,
    // and a quick-stop ramp of 1 s.
    AutoDrillingFsmManager::Inputs inputs()
    {
        AutoDrillingFsmManager::Inputs w;
        w.conf = &conf;
        w.datapointServer = &server;
        w.penetrationRateCalculation = &penetrationRate;
        w.data = dataInputs();
        w.quickStopRampTime = 1.0;
        return w;
    }

    // Builds the manager and the trigger, then gives the settings every test
    // starts from (the same in both modes unless a test changes them): rotation
    // 10 rpm to start and 20 to work over 30 s, reduced/normal target net
    // force 20/40 below their max 30/60, collaring/normal target
    // penetration rate 1/2, collaring max penetration rate 5, 15 kN before
    // rock contact, net force reset after 1 s within 10 % in 10 s, 300 mm
    // (piloting) or 500 mm (reaming) before the hole bottom.
    void build(bool withTraverse = true)
    {
        makeFloatVectors();
        AutoDrillingFsmManager::Inputs w = inputs();
        if (!withTraverse) {
            w.data.autoTraverse = nullptr;
        }
        manager = std::make_unique<AutoDrillingFsmManager>(w);
        trigger = std::make_unique<rb::autoDrilling::TemporaryAutoDrillingTrigger>(
            &permission, &events, &report, &server.boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE),
            &server.boolPoint(DBI_TRIG_QUIT_AUTO_SEQUENCE));
        setFloatPair(DBI_AUTO_DRILL_COLLARING_TARGET_PENRATE_REAMING, DBI_AUTO_DRILL_COLLARING_TARGET_PENRATE_PILOTING,
                     1.0F);
        setFloatPair(DBI_AUTO_DRILL_NORMAL_TARGET_PENRATE_REAMING, DBI_AUTO_DRILL_NORMAL_TARGET_PENRATE_PILOTING, 2.0F);
        setFloatPair(DBI_AUTO_DRILL_COLLARING_MAX_PENRATE_REAMING, DBI_AUTO_DRILL_COLLARING_MAX_PENRATE_PILOTING, 5.0F);
        setPair(DBI_AUTO_DRILLING_REDUCED_TARGET_NETFORCE_REAMING, DBI_AUTO_DRILLING_REDUCED_TARGET_NETFORCE_PILOTING,
                20);
        setPair(DBI_AUTO_DRILL_NORMAL_TARGET_NETFORCE_REAMING, DBI_AUTO_DRILL_NORMAL_TARGET_NETFORCE_PILOTING, 40);
        setPair(DBI_AUTO_DRILLING_REDUCED_MAX_NETFORCE_REAMING, DBI_AUTO_DRILLING_REDUCED_MAX_NETFORCE_PILOTING, 30);
        setPair(DBI_AUTO_DRILL_NORMAL_MAX_NETFORCE_REAMING, DBI_AUTO_DRILL_NORMAL_MAX_NETFORCE_PILOTING, 60);
        setFloatPair(DBI_AUTO_DRILL_WORK_RPM_REAMING, DBI_AUTO_DRILL_WORK_RPM_PILOTING, 20.0F);
        setFloatPair(DBI_DRI_REAMING_START_RPM, DBI_DRI_PILOTING_START_RPM, 10.0F);
        setPair(DBI_AUTO_DRILL_WORK_RPM_RAMP_UP_TIME_REAMING, DBI_AUTO_DRILL_WORK_RPM_RAMP_UP_TIME_PILOTING, 30);
        setPair(DBI_AUTO_DRILL_WORK_RPM_RAMP_DOWN_TIME_REAMING, DBI_AUTO_DRILL_WORK_RPM_RAMP_DOWN_TIME_PILOTING, 30);
        setFloatPair(DBI_AUTO_DRILL_MAX_NET_FORCE_BEFORE_FIRST_ROCK_CONTACT_REAMING,
                     DBI_AUTO_DRILL_MAX_NET_FORCE_BEFORE_FIRST_ROCK_CONTACT_PILOTING, 15.0F);
        setLong(DBI_AUTO_DRILL_TIME_TO_WAIT_BEFORE_NET_FORCE_RESET, 1);
        setLong(DBI_AUTO_DRILL_DRILLFEED_DIST_HOLEBOTTOM_REAMING, 500);
        setLong(DBI_AUTO_DRILL_DRILLFEED_DIST_HOLEBOTTOM_PILOTING, 300);
        setVector(DBI_DRI_DFC_START_DRILL_COLLARING_PRESS_ACT, 40.0F, 45.0F);
        setVector(DBI_DRI_DFC_START_DRILL_COLLARING_FLOW_ACT, 50.0F, 55.0F);
        setVector(DBI_DRI_BFC_ORDERED_WOB, 50.0F, 70.0F);
        setVector(DBI_DRI_PRC_ORDERED_PEN_RATE, 3.0F, 4.0F);
        setVector(DBI_BFC_DRILL_RAMP_START_FORCE_SECOND, 5.0F, 5.0F);
        manager->fsm().setTraceMask(zel::fsm::kTraceStateEntered | zel::fsm::kTraceTransitionCompleted);
        m_trace = std::make_unique<TraceIterator>(manager->fsm().getTraceBuffer()->streamIterator(0));
        readTrace();
    }

    // The reaming and the piloting item of a setting, both to value.
    void setPair(std::int32_t reaming, std::int32_t piloting, std::int32_t value)
    {
        setLong(reaming, value);
        setLong(piloting, value);
    }
    void setFloatPair(std::int32_t reaming, std::int32_t piloting, float value)
    {
        setFloat(reaming, value);
        setFloat(piloting, value);
    }
    void setVector(std::int32_t id, float piloting, float reaming)
    {
        auto& vector = server.floatVector(id, 2);
        vector.at(0).set(piloting);
        vector.at(1).set(reaming);
    }
    float floatItem(std::int32_t id) { return server.floatPoint(id).get(); }
    bool boolItem(std::int32_t id) { return server.boolPoint(id).get(); }

    // Delivers what was dispatched, and what was published as the event
    // service would, until nothing waits.
    void deliver()
    {
        for (;;) {
            events.deliver();
            const auto published = events.published();
            if (m_routed == published.size()) {
                break;
            }
            for (; m_routed < published.size(); ++m_routed) {
                events.dispatch(published[m_routed]);
            }
        }
        readTrace();
    }
    void cycle()
    {
        manager->execute();
        trigger->execute();
        deliver();
    }
    void cycles(int n)
    {
        for (int i = 0; i < n; ++i) {
            cycle();
        }
    }
    void advance(std::uint64_t ms)
    {
        timers.advance(ms);
        deliver();
    }
    // Waits out a step's time: 1 ms before ms from now the machine is still
    // in state; at ms it has had the cycle that leaves it.
    void waitOut(std::uint64_t ms, const std::string& state)
    {
        advance(ms - 1);
        cycle();
        EXPECT_EQ(state, this->state()) << "1 ms before " << ms << " ms";
        advance(1);
        cycle();
    }
    void raise(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        events.dispatch(event);
        deliver();
    }
    // The operator's start and quit through the trigger items, each taken
    // in a cycle.
    void requestStart()
    {
        setBool(DBI_TRIG_AUTO_DRILLING_SEQUENCE, true);
        cycle();
    }
    void requestQuit()
    {
        setBool(DBI_TRIG_QUIT_AUTO_SEQUENCE, true);
        cycle();
    }

    std::string state() const { return manager->fsm().getCurrentState()->getName().c_str(); }
    // The states entered since the last call, in order.
    std::vector<std::string> entered()
    {
        std::vector<std::string> names;
        names.swap(m_entered);
        return names;
    }
    bool completed(const std::string& transition) const
    {
        for (const std::string& name : m_completed) {
            if (name.find(transition) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::int32_t> reported() const
    {
        std::vector<std::int32_t> ids;
        for (const auto& r : report.reports()) {
            if (!r.withState) {
                ids.push_back(r.eventId);
            }
        }
        return ids;
    }
    // The texts printed at a position.
    std::vector<std::string> printedAt() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : output.entries()) {
            if (entry.kind == rigc::test::OutputCapture::Kind::ConsoleAt) {
                texts.push_back(entry.text);
            }
        }
        return texts;
    }

    // From the trigger to SStartRotation.
    void startSequence()
    {
        cycle();
        requestStart();
        ASSERT_EQ("SStartRotation", state());
    }
    // From the start on with the rotation at 5 rpm: one cycle, into
    // SFastTraverse unless a check of the traverse fails.
    void startTraverse()
    {
        startSequence();
        rpm.rpm = 5.0;
        cycle();
    }
    // On with the traverse reached, to SStartFeed.
    void runToStartFeed()
    {
        startTraverse();
        ASSERT_EQ("SFastTraverse", state());
        traverse.reached = true;
        cycle();
        ASSERT_EQ("SStartFeed", state());
    }
    // On with the feed running towards the rock, to SStartNetForceReset.
    void runToNetForceReset()
    {
        runToStartFeed();
        direction.feed = 1;
        feedControl.active = true;
        cycle();
        ASSERT_EQ("SWaitBeforeStartNetForceReset", state());
        advance(1000);
        cycle();
        ASSERT_EQ("SStartNetForceReset", state());
    }
    // On to SWaitForRockContact, the net force 5 kN.
    void runToRockContactWait()
    {
        runToNetForceReset();
        cycles(23);
        ASSERT_EQ("SWaitForNetForceReset", state());
        raise(rb::drillfsm::EvNetForceResetDone::prototype());
        advance(250);
        cycle();
        ASSERT_EQ("SWaitForRockContact", state());
    }
    // On to drilling under the regulators, the net force 25 kN.
    void runToRegulatedDrilling()
    {
        runToRockContactWait();
        supplier.netForce = 25.0;
        raise(rb::drillControl::drillFeedControl::EvDFCBitforceActive::prototype());
        ASSERT_EQ("SIncreaseRpmToDrillSpeed", state());
        rpm.rpm = 17.0;
        cycle();
        ASSERT_EQ("SRampUpFeedAboveVoidDetection", state());
        advance(1500);
        cycle();
        ASSERT_EQ("SDrillWithRegulatorsAtNormalSettings", state());
    }

    rigc::test::OutputCapture output;
    rb::test::FakeConfiguration conf;
    FakePenetrationRate penetrationRate;
    std::unique_ptr<AutoDrillingFsmManager> manager;
    std::unique_ptr<rb::autoDrilling::TemporaryAutoDrillingTrigger> trigger;

private:
    using TraceIterator = decltype(std::declval<const zel::fsm::Fsm<>::TraceBuffer&>().streamIterator(0));

    void readTrace()
    {
        while (m_trace->hasNext()) {
            boost::intrusive_ptr<zel::fsm::TraceEvent<zel::util::MultiThread>> entry;
            m_trace->next(entry);
            if (entry->getType() == zel::fsm::kTraceStateEntered) {
                m_entered.emplace_back(entry->getElement()->getName().c_str());
            } else if (entry->getType() == zel::fsm::kTraceTransitionCompleted) {
                StringBuilder text;
                entry->toString(text);
                m_completed.emplace_back(text.str());
            }
        }
    }

    std::size_t m_routed = 0;
    std::unique_ptr<TraceIterator> m_trace;
    std::vector<std::string> m_entered;
    std::vector<std::string> m_completed;
};

} // namespace drilltest

#endif
