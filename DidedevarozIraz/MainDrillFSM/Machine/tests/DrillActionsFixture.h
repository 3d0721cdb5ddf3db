// The drill actions on the real rotation motor, drill input, drill
// parameters, thrust lever, thrust parameters and manual drill feed
// control, with recording fakes for the feed valves, the key LED, the
// anti-jam handler's back-off figures and the machine's other interfaces.
#ifndef MAINDRILLMACHINE_TESTS_DRILLACTIONSFIXTURE_H
#define MAINDRILLMACHINE_TESTS_DRILLACTIONSFIXTURE_H

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DrillControl/AntiJamHandler.h"
#include "DrillControl/DrillFeedControlFsm.h"
#include "DrillControl/DrillFeedSupervision.h"
#include "DrillControl/IThrust.h"
#include "DrillControl/ManualDrillFeedControlData.h"
#include "DrillControl/ManualDrillFeedControlHandler.h"
#include "DrillControl/RBDrillParam.h"
#include "DrillControl/ThrustParam.h"
#include "DrillControlTest/DrillFakes.h"
#include "DrillControlTest/ManualFeedControlTestItems.h"
#include "GearboxTest/DriveFakes.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "MainDrillFSM/IFastTraverseCurrent.h"
#include "MainDrillFSM/JogInput.h"
#include "MainDrillFSM/JogInputManager.h"
#include "MainDrillFSM/RBDrillActions.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "MainDrillFSM/RBThrustLeverFSM.h"
#include "MotorControlFSM/IMotorResources.h"
#include "MotorControlTest/SettableMotorResources.h"
#include "RotationMotorTest/RotationTestSupport.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace drillactionstest {

using namespace rb::drillControl;
using namespace rb::drillControl::drillFeedControl;

// Records "feed 40 50 1", "stop", "pressure 40", "flow 50", "traverse -300".
class ActionsThrust : public IThrust {
public:
    // Fixed at true, so no test of the actions can see them meet a thrust that is off.
    bool isThrustOn() override { return true; }
    // Answers the current given, or the ramped current once one is set.
    long traverse(long current) override
    {
        // The request is logged before the answer is chosen, so a ramped reply leaves the trace as
        // asked: with ramped at 120, traverse(-300) records "traverse -300" and returns 120.
        record("traverse " + std::to_string(current));
        return ramped >= 0 ? ramped : current;
    }
    // Any negative value means no ramp, and the request is echoed. Zero counts as set, so a ramp
    // held at 0 can be simulated, but a negative ramped current cannot.
    long ramped = -1;
    void stopTraverse() override { record("stopTraverse"); }
    long getTraverseCurrent() override { return 0; }
    void setFlow(long flow) override { record("flow " + std::to_string(flow)); }
    void setPressure(long pressure) override { record("pressure " + std::to_string(pressure)); }
    void stop() override { record("stop"); }
    void feed(long pressure, long flow, bool forward) override
    {
        // The direction is the last field, so a test can pick out a backward feed by the ending "
        // 0" without knowing the pressure and flow before it.
        record("feed " + std::to_string(pressure) + " " + std::to_string(flow) + " " + (forward ? "1" : "0"));
    }
    void record(const std::string& call) { calls.push_back(call); }
    // Grows with each call in the order made, and nothing in this class empties it. A test that
    // wants only the calls of one step clears it first.
    std::vector<std::string> calls;
};

// Fixed back-off figures, or the given handler's answers once one is set.
class ActionsAntiJam : public IAntiJamHandler {
public:
    bool checkJam(int& kind, bool withAntiJam) override
    {
        // Set before the handler is asked, so the caller gets a defined kind even when no handler
        // is set and the answer is false.
        kind = 0;
        return real != nullptr && real->checkJam(kind, withAntiJam);
    }
    bool isTorqueLimitHigh() const override { return real != nullptr && real->isTorqueLimitHigh(); }
    bool isAntiJamTorqueHigh() const override { return real != nullptr && real->isAntiJamTorqueHigh(); }
    // With no handler this answers true, unlike the other yes/no questions here: the torque counts
    // as low enough, and a wait for it does not hang.
    bool isTorqueBelowRampDownReady() const override { return real == nullptr || real->isTorqueBelowRampDownReady(); }
    void superviseTorque() override { forward(&IAntiJamHandler::superviseTorque); }
    void resetSupervision() override { forward(&IAntiJamHandler::resetSupervision); }
    bool isAntiJamOn() const override { return real != nullptr && real->isAntiJamOn(); }
    // Dropped even when a real handler is set. The handler's torque limit therefore has to be
    // given to it directly, as DrillingStatesFixture does.
    void setMaxTorque(double) override {}
    void setGuiAntiJamOn(bool on) override
    {
        if (real != nullptr) {
            real->setGuiAntiJamOn(on);
        }
    }
    double getBackOffTime() const override { return real != nullptr ? real->getBackOffTime() : 10.0; }
    // Stays at 80 with a real handler too, whereas the back-off time and the feed stop time then
    // come from that handler.
    double getBackOffFlowPercent() const override { return 80.0; }
    double getFeedMaxStopTime() const override { return real != nullptr ? real->getFeedMaxStopTime() : 2.0; }
    bool isMaxRetriesReached() const override { return real != nullptr && real->isMaxRetriesReached(); }
    void countRetry() override { forward(&IAntiJamHandler::countRetry); }
    void resetRetries() override { forward(&IAntiJamHandler::resetRetries); }
    void setResumeMode(int mode) override
    {
        if (real != nullptr) {
            real->setResumeMode(mode);
        }
    }
    // Without a handler a mode that was set is dropped, so the answer remains 1 whatever
    // setResumeMode was given.
    int getResumeMode() const override { return real != nullptr ? real->getResumeMode() : 1; }

    // Borrowed, not owned: whoever sets it keeps the handler alive as long as calls can arrive.
    // Null selects the fixed figures.
    IAntiJamHandler* real = nullptr;

private:
    // Takes the calls that have neither argument nor result, and drops them while no handler is
    // set. Calling through the member pointer still reaches the handler's own override. The
    // setters with an argument do not fit this signature and test for null themselves.
    void forward(void (IAntiJamHandler::*op)())
    {
        if (real != nullptr) {
            (real->*op)();
        }
    }
};

// A test moves the jog command, the jog current and the neutral flag through the fields. The
// lever's feed direction and the rotation answers are fixed at zero, and the setters have no
// effect.
class ActionsJogPanel : public rb::drillfsm::IJogInputPanel {
public:
    int getJogCommand() override { return jogCommand; }
    int getLeverFeedDirection() override { return 0; }
    double getRotationValue() override { return 0.0; }
    int getRotationCommand(int, int) override { return 0; }
    int getJogCurrent() override { return current; }
    bool isNeutral() override { return neutral; }
    bool update() override
    {
        // Counts the refreshes and reports success each time, so a test can tell whether the panel
        // was polled but cannot make a refresh fail.
        ++updates;
        return true;
    }
    bool isValid() override { return true; }
    void setEnabled(bool, bool, bool) override {}
    void setTriggerMode(bool) override {}
    int jogCommand = 0;
    int current = 0;
    bool neutral = true;
    int updates = 0;
};

class ActionsJogManager : public rb::drillfsm::IJogInputManager {
public:
    // Hands out its own member by reference, so a change a test makes to panel.neutral is what the
    // next isNeutral() call answers.
    rb::drillfsm::IJogInputPanel& getJogInputPanel() override { return panel; }
    int getInputSource() override { return 1; }
    ActionsJogPanel panel;
};

// Keeps the supervised values in order and counts the resets. A reset clears neither the values
// nor the trip, and no value causes a trip: tripped changes when a test sets it.
class ActionsSupervision : public IDrillFeedSupervision {
public:
    void supervise(double value) override { values.push_back(value); }
    void reset() override { ++resets; }
    bool isTripped() const override { return tripped; }
    std::vector<double> values;
    bool tripped = false;
    int resets = 0;
};

// Both permissions are granted until a test withdraws one. The argument of isOkToJogFeed is
// ignored, so a refusal applies to whichever value is passed.
class ActionsJogPermission : public IJogFeedPermission {
public:
    bool isOkToJogFeed(int) override { return allowed; }
    bool isOkToAutoTraverse() override { return autoTraverse; }
    bool allowed = true;
    bool autoTraverse = true;
};

// Wires one set of parts into the real actions. A test changes a fake or a datapoint, calls the
// actions and reads the recording fakes, which are the same objects the actions hold pointers to.
class DrillActionsFixture : public rotationtest::RotationMotorFixture {
public:
    // The manual drill feed control's collaborators: the fakes, with the
    // option fitted and the penetration rate control allowed.
    ManualDrillFeedControlData::Inputs feedControlInputs()
    {
        // Runs inside the constructor's initialiser list, for feedControl. The members whose
        // addresses are taken here are declared ahead of feedControl, so they already exist;
        // moving one of them below it would hand over an object not yet built.
        ManualDrillFeedControlData::Inputs in;
        in.drillFeedControl = &regulation;
        in.handler = &feedControlHandler;
        in.thrustLever = &thrustLever;
        in.bitForceParam = &wob;
        in.drillInput = &drillInput;
        in.penetrationRateCalculation = &penetrationRate;
        in.eventService = &events;
        in.eventReport = &report;
        in.drillCommandBroker = &broker;
        in.drillFeedControlOption = true;
        in.penetrationRateControlAllowed = true;
        return in;
    }

    // The remote control choice goes to two places, drillParam here and the options of the actions
    // further down, and both have to agree.
    explicit DrillActionsFixture(bool remoteControl = false)
        : drillParam(true, false, false, false, remoteControl, false, &antiJam),
          drillInput(&cylinders, &sensors, &compensation),
          thrustLever(&changeSpeed, false),
          thrustParam(server.longPoint(DBI_DRI_FEED_PRES_MIN_CURRENT), server.longPoint(DBI_DRI_FEED_PRES_MAX_CURRENT),
                      server.longPoint(DBI_DRI_FEED_FLOW_MIN_CURRENT), server.longPoint(DBI_DRI_FEED_FLOW_MAX_CURRENT)),
          feedItems(server),
          feedControl(feedControlInputs(), feedItems.items)
    {
        direction.feed = -1; // not set yet
        wob.startRotationControlWob = 100.0;
        wob.onRotationControlWob = 80.0;
        // The four points given to thrustParam get their values here, before the actions are
        // built. Pressure and flow share the range 0 to 1000.
        server.longPoint(DBI_DRI_FEED_PRES_MIN_CURRENT).set(0);
        server.longPoint(DBI_DRI_FEED_PRES_MAX_CURRENT).set(1000);
        server.longPoint(DBI_DRI_FEED_FLOW_MIN_CURRENT).set(0);
        server.longPoint(DBI_DRI_FEED_FLOW_MAX_CURRENT).set(1000);
        // Closes a loop: feedControl took the handler's address while it was being constructed, so
        // the handler can be given feedControl only now that both exist.
        feedControlHandler.build(&feedControl);
        RBDrillActions::Collaborators parts;
        // These are plain pointers. The rotation motor stays owned by the base fixture and the
        // rest are members, so nothing is handed over to the actions.
        parts.rotationMotor = fsm.get();
        parts.drillInputManager = &drillInputManager;
        parts.jogInputManager = &jogInputManager;
        parts.drillParam = &drillParam;
        parts.drillInput = &drillInput;
        parts.drillFeedControl = &feedControl;
        parts.userMaxWobSupervision = &wobSupervision;
        parts.penetrationRateSupervision = &rateSupervision;
        parts.penetrationRateCalculation = &penetrationRate;
        parts.diagnostics = &diagnostics;
        parts.jogFeedPermission = &jogPermission;
        parts.eventReport = &report;
        parts.thrust = &thrust;
        parts.thrustParam = &thrustParam;
        parts.antiJamHandler = &antiJam;
        parts.motorResources = &motorResources;
        parts.thrustCylinderCalculations = &cylinders;
        parts.thrustCylinderSensors = &sensors;
        parts.compensationTable = &compensation;
        parts.eventService = &events;
        parts.drillDirection = &direction;
        parts.fastTraverseCurrent = &fastTraverse;
        parts.keyLed = &keyLed;
        // Kept after the local set goes out of scope, so that a derived fixture can build on the
        // same objects.
        collaborators = parts;
        RBDrillActions::Options options;
        options.remoteControlFitted = remoteControl;
        options.keyLedNumber = 89;
        // The tick source is the manual clock, so the timing in the actions follows advance() and
        // not the time a test really takes.
        actions = std::make_unique<RBDrillActions>(parts, options, &ManualTickCount::ticks);
        // The lever is not among the collaborators and has to be set separately. It is the same
        // object that lever() changes.
        actions->setThrustLever(&thrustLever);
    }

    // Set-points of the thrust lever, percent.
    void lever(double pressure, double flow)
    {
        thrustLever.setPressure(pressure);
        thrustLever.setFlow(flow);
    }
    // Delivers a parameter change by calling the handler directly, so the test decides exactly
    // when it arrives.
    void drillParamItem(const DbParamOrder& order) { drillParam.onDbChange(order); }
    // Moves the clock and nothing else: the effect of the time shows when something next looks at
    // the clock.
    void advance(std::uint32_t ms) { ManualTickCount::pass(ms); }

    // The declaration order is the construction order, and thrustParam and feedItems take points
    // from the server while they are built, so the server stays ahead of them.
    rb::test::InMemoryDatapointServer server;
    drilltest::FakeCylinders cylinders;
    drilltest::FakeCylinderSensors sensors;
    drilltest::ZeroCompensation compensation;
    ActionsThrust thrust;
    ActionsAntiJam antiJam;
    drilltest::HeldDrillInput drillInputManager;
    ActionsJogManager jogInputManager;
    ActionsSupervision wobSupervision;
    ActionsSupervision rateSupervision;
    drilltest::FakePenetrationRate penetrationRate{1.5};
    motortest::SettableMotorResources motorResources;
    drilltest::FakeDirection direction;
    drilltest::FixedFastTraverse fastTraverse;
    rb::test::RecordingKeyLed keyLed;
    ActionsJogPermission jogPermission;
    drilltest::FakeChangeSpeed changeSpeed;
    drilltest::IdleFeedControl regulation;
    drilltest::FakeBitForceParam wob;
    drilltest::FakeBroker broker;
    RBDrillParam drillParam;
    RBDrillInput drillInput;
    RBThrustLeverFSM thrustLever;
    ThrustParam thrustParam;
    drilltest::ManualFeedControlTestItems feedItems;
    ManualDrillFeedControlHandler feedControlHandler;
    ManualDrillFeedControlData feedControl;
    RBDrillActions::Collaborators collaborators;
    // Declared last and so destroyed first, while the parts it points to still exist.
    std::unique_ptr<RBDrillActions> actions;
};

} // namespace drillactionstest

#endif
