// The drilling states beside drilling proper, under DMainStateDrill:
// - DStateDrillIdlePumpOn: pumps on, feed and rotation stopped; a held
//   feed command starts the feed after 300 ms of permission (start steps 1
//   and 2, refused: 3), a held rotation command the rotation after 1000 ms
//   (step 4, refused: 5); a refused start waits for another command. It
//   also starts the net-force reset, the automatic drilling, jogging and
//   the automatic traverse. With wait for release set, commands count only
//   after the lever has been neutral once.
// - DStateQuickStopRotationAndFeed: both stopped at once, back to idle when
//   the rotation motor stands.
// - DStateDrillEmergencyStop: the end state of an emergency stop.
#ifndef MAINDRILLFSM_DRILLIDLESTATES_H
#define MAINDRILLFSM_DRILLIDLESTATES_H

#include "MainDrillFSM/DrillingState.h"

class DStateDrillIdlePumpOn : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
    void onCycle() override {}
    void onCommand() override;
    void onKey(int keyCode, int keyState) override;
    void onEmergencyStop() override;

    void setWaitForRelease(bool wait) { m_waitForRelease = wait; }
    int getStartStep() const { return m_startStep; }

private:
    void startFeed(bool forward);
    void startRotation();
    void checkJog();

    int m_startStep = 0;
    bool m_waitForRelease = false;
};

class DStateQuickStopRotationAndFeed : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
    void onCycle() override {}
    void onCommand() override;
    void onEmergencyStop() override;
};

class DStateDrillEmergencyStop : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override {}
    void onCycle() override {}
    void onCommand() override {}
};

#endif
