// RBDrillActions: the toolbox of the main drill state machine. Every
// command a drill state gives (start and stop the rotation and the feed,
// back off after a jam, jog, reset the net force, report events, write the
// drill items) goes through one of its operations, and the cyclic work that
// does not depend on the active state (inputs, forces, feed outputs, the
// net-force reset, the stepping of a held rotation command) lives here.
//
// Feed set-points are percent; ThrustParam turns them into valve currents.
// While the feed runs, the set-points come from the manual drill feed
// control when it regulates, else from the thrust lever; both are kept in
// 200-sample histories whose means (0 after start-up) feed the anti-jam
// back-off, which reverses the last feed direction:
//
//     actions.startFeed(true);            // direction 1, thrust feeds forward
//     actions.startBackOffFeed();         // direction 2, history means backward
//     actions.updateFeedOutputs();        // every cycle: valves and DBI_USED_FEED_*
//
// A net-force reset samples the cylinder force for 5000 ms and makes the
// mean the drill input's net-force offset; EvNetForceResetStart goes out at
// once, EvNetForceResetDone in the first cycle after the time. The catch-rope
// check (reaming with the drill-string check on) watches the absolute
// filtered total feed force taken in the feed-output step: it arms above
// 1.5 x the thrust limit and stops the drilling (event 95,
// EvDrillStingCatchRopeDrillStop) once the force falls below the limit.
//
// Drill context thread only; nothing is locked. The watches run on the given
// tick source (the OS tick when none).
#ifndef MAINDRILLFSM_RBDRILLACTIONS_H
#define MAINDRILLFSM_RBDRILLACTIONS_H

#include <cstdint>
#include <memory>

#include "Hw/ZelStopWatch.h"
#include "RigCommon/MeanFilter.h"

class IDiagnostics;
class RBDrillInput;
class RBDrillParam;
class RemoteLeverPair;
class IRBThrustLeverFSM;
class IDrillFeedSupervision;

namespace zel::events {
class IEventService;
} // namespace zel::events

namespace rb {
class IEventReport;
namespace application::rotmotor {
class RMFSM;
} // namespace application::rotmotor
namespace drillfsm {
class IDrillInput;
class IJogInputManager;
} // namespace drillfsm
namespace gearbox {
class IKeyLed;
} // namespace gearbox
namespace motorcontrol {
class IMotorResources;
} // namespace motorcontrol
namespace drillControl {
class IThrust;
class ThrustParam;
class IAntiJamHandler;
class IDrillDirection;
class IFastTraverseCurrent;
class IPenetrationRateCalculation;
class IThrustCylinderCalculations;
class IThrustCylinderSensors;
namespace compensationTable {
class ICompensationTable;
} // namespace compensationTable
namespace drillFeedControl {
class BitForceControlParam;
class ManualDrillFeedControlData;
} // namespace drillFeedControl
} // namespace drillControl
} // namespace rb

// Whether the jog feed may drive the feed valves with a signed current,
// and whether an automatic traverse may run; the rig diagnostics answer it.
class IJogFeedPermission {
public:
    virtual bool isOkToJogFeed(int current) = 0;
    virtual bool isOkToAutoTraverse() = 0;

protected:
    ~IJogFeedPermission() = default;
};

// Told every cycle whether the drill actions drive the feed valves.
class IFeedStateListener {
public:
    virtual void onFeedState(bool feedActive) = 0;

protected:
    ~IFeedStateListener() = default;
};

class RBDrillActions {
public:
    // What the drill context owns and hands on unchanged, to the actions and
    // through the main drill state machine's builder.
    struct ContextParts {
        rb::application::rotmotor::RMFSM* rotationMotor = nullptr;
        rb::drillfsm::IDrillInput* drillInputManager = nullptr;
        rb::drillfsm::IJogInputManager* jogInputManager = nullptr;
        rb::drillControl::IPenetrationRateCalculation* penetrationRateCalculation = nullptr;
        IDiagnostics* diagnostics = nullptr;
        IJogFeedPermission* jogFeedPermission = nullptr;
        rb::IEventReport* eventReport = nullptr;
        rb::motorcontrol::IMotorResources* motorResources = nullptr;
        rb::drillControl::IThrustCylinderCalculations* thrustCylinderCalculations = nullptr;
        rb::drillControl::IThrustCylinderSensors* thrustCylinderSensors = nullptr;
        rb::drillControl::compensationTable::ICompensationTable* compensationTable = nullptr;
        zel::events::IEventService* eventService = nullptr;
        rb::drillControl::IDrillDirection* drillDirection = nullptr;
        rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent = nullptr;
        rb::gearbox::IKeyLed* keyLed = nullptr;
        IFeedStateListener* feedStateListener = nullptr;
    };
    // The references are not owned. Every one must be set except the
    // bit-force control parameters and the feed-state listener (null
    // throws zel::assert::AssertNotNullFailure naming the member, as in
    // "RBDrillActions::m_pRotationMotor").
    struct Collaborators : ContextParts {
        RBDrillParam* drillParam = nullptr;
        RBDrillInput* drillInput = nullptr;
        rb::drillControl::drillFeedControl::BitForceControlParam* bitForceParam = nullptr;
        rb::drillControl::drillFeedControl::ManualDrillFeedControlData* drillFeedControl = nullptr;
        IDrillFeedSupervision* userMaxWobSupervision = nullptr;
        IDrillFeedSupervision* penetrationRateSupervision = nullptr;
        rb::drillControl::IThrust* thrust = nullptr;
        rb::drillControl::ThrustParam* thrustParam = nullptr;
        rb::drillControl::IAntiJamHandler* antiJamHandler = nullptr;
    };
    struct Options {
        bool remoteControlFitted = false;
        bool secondRemoteFitted = false;
        bool penetrationRateSupervisionOn = false;
        // The key whose LED shows a running net-force reset.
        int keyLedNumber = 0;
    };

    static constexpr int kNetForceResetTimeMs = 5000;
    static constexpr int kRotationStepRepeatMs = 300;
    static constexpr int kCatchRopeStopEvent = 95;

    RBDrillActions(const Collaborators& parts, const Options& options, ZelStopWatch::TickSource ticks = nullptr);
    ~RBDrillActions();
    RBDrillActions(const RBDrillActions&) = delete;
    RBDrillActions& operator=(const RBDrillActions&) = delete;

    // The thrust lever state machine, set by the owner once it exists.
    void setThrustLever(IRBThrustLeverFSM* thrustLever) { m_pThrustLever = thrustLever; }

    // The drill command, the jog panel, the remote lever pair (when fitted)
    // and the forces read once per cycle.
    void updateInputs();
    void superviseFeed();
    void resetFeedSupervisions();
    bool isWobSupervisionTripped() const;
    bool isPenetrationRateSupervisionTripped() const;
    void reportEvent(int number);

    // 0 up, 1 down; skipped while the drive's rpm ramp runs.
    void stepRotationSpeed(int down);
    // 0 normal, 1 make-up, 2 automatic make-up, 3 break-out, 4 threading,
    // 5 unthreading, 6 pipe picking.
    void startRotation(int mode);
    // 0 normal, 1 torque ramp-down, 2 quick stop.
    void stopRotation(int kind);
    void startFeed(bool forward);
    void stopFeed();
    void startBackOffFeed();
    // The jog current the feed valves apply (ramped), 0 without permission.
    int jogFeed(int current);
    void stopJogFeed();

    void updateForces();
    void startNetForceReset();
    void runNetForceReset();
    bool isNetForceResetRunning() const { return m_netForceResetWatch.isRunning(); }
    void updateFeedOutputs();

    void setMwdDrillingOn(bool on);
    void setDrillStringBreak(bool on);
    void setRemoteIndicator(bool on);

    bool rotationMotorIsRunning() const;
    bool isAutoMakeUpActive() const;
    bool isTorqueRampDownActive() const;

    void notifyFeedState();
    void setFeedActive(bool active) { m_feedActive = active; }
    bool isFeedActive() const { return m_feedActive; }
    void releaseFeedHistory() { m_feedHistoryFrozen = false; }
    bool isFeedHistoryFrozen() const { return m_feedHistoryFrozen; }

    // False when the drilling must stop for a broken drill string.
    bool checkCatchRopeStop();
    bool resetCatchRopeStop();
    bool isCatchRopeArmed() const { return m_catchRopeArmed; }
    double getCatchRopeForce() const { return m_catchRopeForce; }

    void repeatRotationStep();
    bool isAutoRotationOn() const { return m_autoRotationOn; }
    void setAutoRotationOn(bool on);

    void startBackOffTimer(int ms);
    bool isBackOffTimerExpired() { return m_backOffWatch.isExpired(); }

    rb::drillControl::IDrillDirection* getDrillDirection() const { return m_parts.drillDirection; }
    rb::drillControl::IFastTraverseCurrent* getFastTraverseCurrent() const { return m_parts.fastTraverseCurrent; }
    zel::events::IEventService* getEventService() const { return m_parts.eventService; }
    rb::drillControl::IAntiJamHandler* getAntiJamHandler() const { return m_parts.antiJamHandler; }
    rb::motorcontrol::IMotorResources* getMotorResources() const { return m_parts.motorResources; }
    rb::drillControl::drillFeedControl::ManualDrillFeedControlData* getDrillFeedControl() const
    {
        return m_parts.drillFeedControl;
    }
    rb::drillControl::drillFeedControl::BitForceControlParam* getBitForceControlParam() const
    {
        return m_parts.bitForceParam;
    }
    rb::drillfsm::IDrillInput* getDrillInputManager() const { return m_parts.drillInputManager; }
    rb::drillfsm::IJogInputManager* getJogInputManager() const { return m_parts.jogInputManager; }
    RBDrillParam* getDrillParam() const { return m_parts.drillParam; }
    RBDrillInput* getDrillInput() const { return m_parts.drillInput; }
    IDiagnostics* getDiagnostics() const { return m_parts.diagnostics; }
    IJogFeedPermission* getJogFeedPermission() const { return m_parts.jogFeedPermission; }
    rb::application::rotmotor::RMFSM* getRotationMotor() const { return m_parts.rotationMotor; }
    // Null unless a remote control is fitted.
    RemoteLeverPair* getRemoteLeverPair() const { return m_pRemoteLeverPair.get(); }

private:
    void feedValves(double pressurePercent, double flowPercent);
    double backOffFlow(double flowPercent) const;

    // Checked in the constructor.
    Collaborators m_parts;
    std::unique_ptr<RemoteLeverPair> m_pRemoteLeverPair;
    bool m_autoRotationOn = false;
    IRBThrustLeverFSM* m_pThrustLever = nullptr;
    bool m_catchRopeArmed = false;
    bool m_feedActive = false;
    bool m_feedForward = true;
    double m_catchRopeForce = 0.0;
    MeanFilter m_netForceSamples;
    bool m_feedHistoryFrozen = false;
    bool m_remoteControlFitted;
    bool m_secondRemoteFitted;
    bool m_penetrationRateSupervisionOn;
    int m_keyLedNumber;
    MeanFilter m_pressureHistory;
    MeanFilter m_flowHistory;
    int m_lastSteppedCommand;
    ZelStopWatch m_netForceResetWatch;
    ZelStopWatch m_backOffWatch;
    ZelStopWatch m_rotationStepWatch;
};

#endif
