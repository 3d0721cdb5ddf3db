// LinkRegulatorFSM: turns the reference of one link (velocity and position)
// into its output velocity, once per cycle.
//
//     Root ── Idle          (initial; entry: reset; the output stays 0)
//          ├─ Manual        (output = reference velocity)
//          └─ ControlMode ── CMNormal   (PI position regulator + the
//                                        reference velocity as feed-forward)
//
// In both modes the output is then held inside the working area (limit
// supervision: a move out of the limits is stopped and that direction
// blocked until 5 s after the last offending cycle, reported once per
// block with EVENT_LINK_OUTSIDE_WORKING_AREA; an invalid position stops the
// link, reported once with EV_POS_INP_ERROR_USE_EMERGENCY_MODE), slowed
// towards the brake positions (end-zone braking: at most sqrt (e^2 + 2 a d)
// at distance d) and limited in its change per cycle (maximum output change
// x cycle time). The placeholder link -16001 never enters control mode.
#ifndef POS_LINKREGULATORFSM_H
#define POS_LINKREGULATORFSM_H

#include <cstdint>
#include <memory>

#include "Hw/ZelStopWatch.h"
#include "RigCommon/NestedState.h"
#include "ZelBasic/PIRegulator.h"
#include "ZelBasic/ZelFsm.h"

class IPositionData;
class LinkRegulatorFSM;
class PosLinkData;
struct PosEventIds;

class LinkRegulatorFSMState : public NestedState<LinkRegulatorFSM, LinkRegulatorFSMState> {
public:
    using NestedState::NestedState;

    // A state that does not handle a signal passes it on to its active
    // child.
    virtual void onSync() { toChild(&LinkRegulatorFSMState::onSync); }
    virtual void onControl() { toChild(&LinkRegulatorFSMState::onControl); }
    virtual void onManual() { toChild(&LinkRegulatorFSMState::onManual); }
    virtual void onStop() { toChild(&LinkRegulatorFSMState::onStop); }
};

class LinkRegulatorFSM {
public:
    // None is owned; events may be null (nothing reported). A null tick
    // source is the system's tick count.
    LinkRegulatorFSM(PosLinkData& link, IPositionData& positionData, const PosEventIds* events, double cycleTimeMs,
                     ZelStopWatch::TickSource ticks = nullptr);
    ~LinkRegulatorFSM();
    LinkRegulatorFSM(const LinkRegulatorFSM&) = delete;
    LinkRegulatorFSM& operator=(const LinkRegulatorFSM&) = delete;

    void startControl();
    void startManual();
    void stop();
    void update(double referenceVelocity, double referencePosition, double& outputVelocity, double& position);
    void reset();

    bool isIdle() const;
    bool isManual() const;
    bool isControlMode() const;
    std::int32_t getBlockedDirection() const { return m_blockedDirection; }

private:
    class Root;
    class Idle;
    class Manual;
    class ControlMode;
    class CMNormal;

    // Idle's and manual mode's answer to a control request.
    void enterControlMode();
    void readPosition();
    void controlStep();
    void manualStep();
    void superviseWorkingArea();
    void brakeInEndZone();
    void limitRate();
    void reportOnce(std::int32_t eventId);

    PosLinkData& m_link;
    std::int16_t m_linkNumber;
    IPositionData& m_positionData;
    const PosEventIds* m_events;
    double m_cycleSeconds;
    PIRegulator m_regulator;
    double m_velocityLimit = 0.0;
    double m_referenceVelocity = 0.0;
    double m_referencePosition = 0.0;
    double m_position = 0.0;
    double m_output = 0.0;
    double m_lastOutput = 0.0;
    std::int32_t m_blockedDirection = 0;
    ZelStopWatch m_blockTimer;
    bool m_outsideReported = false;
    bool m_inputErrorArmed = true;
    bool m_positionValid = false;
    ZelFsm m_machine;
    std::unique_ptr<ZelState> m_cmNormal;
    std::unique_ptr<ZelState> m_controlMode;
    std::unique_ptr<ZelState> m_idle;
    std::unique_ptr<ZelState> m_manual;
    std::unique_ptr<Root> m_root;
};

#endif
