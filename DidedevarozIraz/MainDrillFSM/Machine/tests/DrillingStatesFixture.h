// The drilling subtree of the main drill state machine on its real states
// (root, drill main state, idle, quick stop, locked drilling, jam handling
// and jam shut-down) with the real anti-jam handler on in-memory items and
// the real rotation motor, powered and waiting for a start.
#ifndef MAINDRILLMACHINE_TESTS_DRILLINGSTATESFIXTURE_H
#define MAINDRILLMACHINE_TESTS_DRILLINGSTATESFIXTURE_H

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DrillControl/AntiJamHandler.h"
#include "DrillControl/OwnUnitItems.h"
#include "MachineFixture.h"
#include "MainDrillFSM/DrillIdleStates.h"
#include "MainDrillFSM/JamShutDownStates.h"
#include "MainDrillFSM/JamStates.h"
#include "MainDrillFSM/LockedDrillStates.h"
#include "MainDrillFSM/MainStates.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace machinetest {

// Tests set a torque, step the machine with a command and compare the state name. Since the states
// and the anti-jam handler are real, a jam arises from the torque datapoint and not from a
// prepared answer.
class DrillingStatesFixture : public MachineFixture {
public:
    static constexpr double kMaxTorque = 100.0; // torque limit 98

    // The states are built from the machine that the base fixture has already created, and are put
    // in place of the named ones further down.
    DrillingStatesFixture()
        : root(fsm.get()),
          mainDrill(fsm.get()),
          idle(fsm.get()),
          quickStop(fsm.get()),
          emergency(fsm.get()),
          active(fsm.get()),
          locked(fsm.get()),
          noFeed(fsm.get()),
          forwardFeed(fsm.get(), false),
          forwardRota(fsm.get(), false),
          backwardFeed(fsm.get(), false),
          backwardRota(fsm.get(), false),
          jamFeedStopped(fsm.get()),
          retry(fsm.get()),
          backOff(fsm.get()),
          shutDown(fsm.get()),
          rampDown(fsm.get()),
          waitForTorque(fsm.get())
    {
        rb::drillControl::OwnUnitItems items(server);
        // Both stop watches run on the manual clock, so the handler's times pass with the ms given
        // to step().
        jamHandler = std::make_unique<rb::drillControl::AntiJamHandler>(
            &events, ZelStopWatch(&ManualTickCount::ticks), ZelStopWatch(&ManualTickCount::ticks),
            rb::drillControl::AntiJamHandler::ownUnitDatapoints(items), 80.0);
        // Called on the handler itself, because the ActionsAntiJam fake ignores setMaxTorque.
        jamHandler->setMaxTorque(kMaxTorque);
        // These figures fix the torques used in the tests: 60 lies above the level of 50 but below
        // the limit of 98, 99 is above both, 40 is below the level, and 5 is under the ramp-down
        // figure of 10.
        server.longPoint(DBI_DRI_ANTI_JAM_LEVEL).set(50);
        server.floatPoint(DBI_DRI_ANTI_JAM_FEED_MAX_STOP_TIME).set(5.0f);
        server.floatPoint(DBI_DRI_ANTI_JAM_BACK_OFF_TIME).set(10.0f);
        server.longPoint(DBI_DRI_ANTI_JAM_MAX_RETRIES).set(2);
        server.longPoint(DBI_TORQUE_LIMIT_RAMP_DOWN_READY).set(10);
        // From here the fake passes its questions on to the handler, and it has to do so before
        // the states are built and entered.
        antiJam.real = jamHandler.get();
        replace({
            {"DRootState", &root},
            {"DMainStateDrill", &mainDrill},
            {"DStateDrillIdlePumpOn", &idle},
            {"DStateQuickStopRotationAndFeed", &quickStop},
            {"DStateDrillEmergencyStop", &emergency},
            {"DSuperiorStateDrillActive", &active},
            {"DStateDrillLockedDrill", &locked},
            {"DSSDrillNoFeed", &noFeed},
            {"DSSDrillForwardFeed", &forwardFeed},
            {"DSSDrillForwardFeedAndRota", &forwardRota},
            {"DSSDrillBackwardFeed", &backwardFeed},
            {"DSSDrillBackwardFeedAndRota", &backwardRota},
            {"DSSDrillJamFeedStopped", &jamFeedStopped},
            {"DStateDrillAntiJamRetry", &retry},
            {"DSSAntiJamRetryBackOff", &backOff},
            {"DStateDrillJamShutDown", &shutDown},
            {"DSSJamShutDownTorqueRampDown", &rampDown},
            {"DSSJamShutDownWaitForTorque", &waitForTorque}});
        build();
        toIdle();
        go(&idle);
        clear();
    }

    void clear()
    {
        clearTraces();
        failedChecks.texts.clear();
    }
    // One 50 ms cycle of the rotation motor and the machine with the
    // command held (ms more on the clock before it).
    void step(int command, std::uint32_t ms = 50)
    {
        // Set anew for each cycle, since a state may have taken the last command and left 11 in
        // its place.
        drillInputManager.command = command;
        cycleWithRotation(ms);
    }
    void torque(double value) { server.floatPoint(DBI_DRI_ACTUAL_TORQUE).set(static_cast<float>(value)); }
    void antiJamOn(bool on) { server.boolPoint(DBI_DRI_ANTI_JAM_ON).set(on); }
    // From idle: rotation after its 1000 ms, then the feed after its 300 ms.
    void startRotation()
    {
        // The first step begins the wait, the second comes 1000 ms later with the start still
        // pending, and the third, at 1050 ms, starts the rotation. The last one releases the
        // command.
        step(5);
        step(5, 1000);
        step(5);
        step(11);
    }
    void startFeedingWithRotation(bool forward)
    {
        startRotation();
        // Command 3 feeds forward and 4 backward. The pattern is that of the rotation with 300 ms
        // as the delay, but the command is not released at the end.
        const int command = forward ? 3 : 4;
        step(command);
        step(command, 300);
        step(command);
    }
    // A normal stop, then cycles until idle with the rotation motor stood.
    void backToIdle()
    {
        step(1);
        // At most 200 cycles of 50 ms, 10 s on the manual clock, so a machine that does not come
        // to rest makes the test fail instead of hang.
        for (int i = 0; i < 200 && (current() != "DStateDrillIdlePumpOn" || fsm->rotationMotorIsRunning()); ++i) {
            step(11);
        }
        // One more cycle with the command released, so that an idle state waiting for the release
        // accepts the next start.
        step(11);
    }
    bool logged(const std::string& line) const
    {
        // Compares whole lines; a part of a line does not match.
        return std::find(logger.lines.begin(), logger.lines.end(), line) != logger.lines.end();
    }

    DRootState root;
    DMainStateDrill mainDrill;
    DStateDrillIdlePumpOn idle;
    DStateQuickStopRotationAndFeed quickStop;
    DStateDrillEmergencyStop emergency;
    DSuperiorStateDrillActive active;
    DStateDrillLockedDrill locked;
    DSSDrillNoFeed noFeed;
    DSSDrillForwardFeed forwardFeed;
    DSSDrillForwardFeedAndRota forwardRota;
    DSSDrillBackwardFeed backwardFeed;
    DSSDrillBackwardFeedAndRota backwardRota;
    DSSDrillJamFeedStopped jamFeedStopped;
    DStateDrillAntiJamRetry retry;
    DSSAntiJamRetryBackOff backOff;
    DStateDrillJamShutDown shutDown;
    DSSJamShutDownTorqueRampDown rampDown;
    DSSJamShutDownWaitForTorque waitForTorque;
    // Owned here, while the fake only borrows the pointer. It is created in the constructor's body
    // because it needs the datapoints of the server.
    std::unique_ptr<rb::drillControl::AntiJamHandler> jamHandler;
};

} // namespace machinetest

#endif
