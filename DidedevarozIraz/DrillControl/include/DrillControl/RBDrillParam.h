// RBDrillParam: the main drill state machine's cache of the drilling
// parameters. It subscribes its process to the items (subscribeItems) and
// follows their change orders (onDbChange); the cache starts at 0 / false,
// not at the items' defaults, until the first order of each item arrives.
//
// The maximum running torque of the engaged gear (DBI_DRILL_MAX_RUN_TORQUE_
// GEAR_1 .. _3 by DBI_CURRENT_GEAR) goes to the anti-jam handler and to
// DBI_DRILL_MAX_RUN_TORQUE_VIEW whenever the gear or that gear's torque
// changes; gear 0 changes neither. Every change of DBI_REMOTE_ENABLED clears
// DBI_GUI_AUTOMAKEUP_ON and DBI_REMOTE_OUT_FK11.
#ifndef DRILLCONTROL_RBDRILLPARAM_H
#define DRILLCONTROL_RBDRILLPARAM_H

#include <cstdint>

#include "DrillControl/AntiJamHandler.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class RBDrillParam {
public:
    // A null handler throws AssertNotNullFailure.
    RBDrillParam(bool useDrillStringCheck, bool useRampDownTimes, bool useJogAutoTraverse, bool useAutoDrilling,
                 bool useRemoteControl, bool useAutoTraverse, rb::drillControl::IAntiJamHandler* antiJamHandler);

    void subscribeItems(const ProcessIdent& process);
    void onDbChange(const DbParamOrder& order);

    bool useDrillStringCheck() const { return m_useDrillStringCheck; }
    bool isForcedOutput() const { return m_forcedOutput; }
    bool isRemoteActive() const { return m_remoteActive; }
    bool isCheckDrillStringOn() const { return m_checkDrillStringOn; }
    double getCheckDrillStringThrustLimit() const { return m_checkDrillStringThrustLimit; }
    bool isAutoTraverseOn() const { return m_autoTraverseOn; }
    bool isAutoDrillingEnabled() const { return m_autoDrillingEnabled; }
    bool isDriveRpmRampActive() const { return m_driveRpmRampActive; }
    std::int32_t getJogAutoTraverseFeedCurrent() const { return m_jogAutoTraverseFeedCurrent; }
    std::int32_t getJogAutoTraverseRpm() const { return m_jogAutoTraverseRpm; }
    double getThreadingTorque() const { return m_threadingTorque; }
    std::int32_t getJogAutoTraverseLengthAccuracy() const { return m_jogAutoTraverseLengthAccuracy; }
    std::int32_t getJogAutoTraverseLengthChangeMaxTime() const { return m_jogAutoTraverseLengthChangeMaxTime; }
    bool isJogAutoTraverseActivateOnce() const { return m_jogAutoTraverseActivateOnce; }
    bool isJogAutoTraverseActive() const { return m_jogAutoTraverseActive; }
    bool isReamingOn() const { return m_reamingOn == 1; }
    // A failed check first when the ramp-down times are used (then the
    // torque-limit stop ramp time is not kept up to date), resp. not used.
    double getTorqueLimitStopRampTime() const;
    double getFlowRampDownTime() const;
    double getPressureRampDownTime() const;
    void setJogAutoTraverseActive(bool active) { m_jogAutoTraverseActive = active; }

private:
    void applyMaxRunTorque();

    bool m_useDrillStringCheck;
    bool m_useRampDownTimes;
    bool m_useJogAutoTraverse;
    bool m_useAutoDrilling;
    bool m_useRemoteControl;
    bool m_useAutoTraverse;
    rb::drillControl::IAntiJamHandler* m_pIAntiJamHandler;
    bool m_forcedOutput = false;
    std::int32_t m_jogAutoTraverseFeedCurrent = 0;
    std::int32_t m_jogAutoTraverseRpm = 0;
    std::int32_t m_jogAutoTraverseLengthChangeMaxTime = 0;
    std::int32_t m_jogAutoTraverseLengthAccuracy = 0;
    bool m_jogAutoTraverseActivateOnce = false;
    double m_threadingTorque = 0.0;
    bool m_jogAutoTraverseActive = false;
    bool m_driveRpmRampActive = false;
    double m_flowRampDownTime = 0.0;
    double m_pressureRampDownTime = 0.0;
    double m_maxRunTorque[3] = {0.0, 0.0, 0.0};
    std::int32_t m_currentGear = 0;
    bool m_autoDrillingEnabled = false;
    bool m_autoTraverseOn = false;
    double m_checkDrillStringThrustLimit = 0.0;
    bool m_checkDrillStringOn = false;
    bool m_remoteEnabled = false;
    bool m_remoteActivated = false;
    bool m_remoteActive = false;
    double m_torqueLimitStopRampTime = 0.0;
    std::int32_t m_reamingOn = 0;
};

// DrillStopWatch: the operator's drilling stop watch. command 0 starts or
// continues, 1 stops (the time stays), 2 resets; updateDisplay writes the
// elapsed time as the decimal digits HHMMSS to DBI_DRI_STOP_WATCH, whose
// display holds at 100000 from 10 hours on.
class DrillStopWatch {
public:
    // The watch runs on the tick source (the OS tick when none).
    explicit DrillStopWatch(ZelStopWatch::TickSource ticks = nullptr);

    void command(std::int32_t command);
    bool isRunning() const { return m_running; }
    void updateDisplay();

private:
    bool m_running = false;
    ZelStopWatch m_watch;
};

#endif
