// ManAutDrillFSM: the main drill state machine. It runs manual drilling
// and jogging on the drill context's thread: the drill actions it derives
// from give every command, the state core holds the active chain of
// DrillingStates, and each sync cycle runs
//
//     1. onUpdateInputs, onCommand, onSubStateCommand, onCycle on the root
//        state (a change in one step is seen by the later ones);
//     2. the hydraulic-drive supervision (feed stopped while the drive is
//        not working, whatever the state);
//     3. the thrust lever cycle, locked while the manual drill feed control
//        regulates;
//     4. the manual drill feed control, when configured;
//     5. the feed outputs, the feed state, the forces, the net-force reset.
//
// The builder creates the states and hands them over once with setStates,
// which links them and enters DRootState and DMainStatePumpOff. The machine
// subscribes to no event; the drill context forwards item notifications,
// mails, keys and the emergency stop. Unexpected allocation values, mail
// functions and drill order types are failed checks that change nothing.
#ifndef MAINDRILLFSM_MANAUTDRILLFSM_H
#define MAINDRILLFSM_MANAUTDRILLFSM_H

#include <array>
#include <cstdint>

#include "MainDrillFSM/RBDrillActions.h"
#include "ZelBasic/ZelFsm.h"

class DbParamOrder;
class DrillDataSupplier;
class DrillOrder;
class DrillingState;
class ProcessIdent;
class RBThrustLeverFSM;
class RigCommonAllocationMail;

namespace ruDedu::tools {
class IDebugLogger;
} // namespace ruDedu::tools

namespace rb::drillControl {
class IPosition;
class IRotationDirection;
} // namespace rb::drillControl

// The 36 states of the machine, in the order of the hierarchy.
struct DrillStates {
    DrillingState* rootState = nullptr;
    DrillingState* mainStatePumpOff = nullptr;
    DrillingState* mainStatePumpOn = nullptr;
    DrillingState* mainStateJogAutoTraverse = nullptr;
    DrillingState* statePumpEmergencyStop = nullptr;
    DrillingState* mainStateDrill = nullptr;
    DrillingState* stateDrillIdlePumpOn = nullptr;
    DrillingState* stateQuickStopRotationAndFeed = nullptr;
    DrillingState* stateDrillEmergencyStop = nullptr;
    DrillingState* superiorStateDrillActive = nullptr;
    DrillingState* stateDrillLockedDrill = nullptr;
    DrillingState* ssDrillNoFeed = nullptr;
    DrillingState* ssDrillForwardFeed = nullptr;
    DrillingState* ssDrillForwardFeedAndRota = nullptr;
    DrillingState* ssDrillBackwardFeed = nullptr;
    DrillingState* ssDrillBackwardFeedAndRota = nullptr;
    DrillingState* ssDrillJamFeedStopped = nullptr;
    DrillingState* stateDrillAntiJamRetry = nullptr;
    DrillingState* ssAntiJamRetryBackOff = nullptr;
    DrillingState* stateDrillJamShutDown = nullptr;
    DrillingState* ssJamShutDownTorqueRampDown = nullptr;
    DrillingState* ssJamShutDownWaitForTorque = nullptr;
    DrillingState* mainStateJog = nullptr;
    DrillingState* stateManualJog = nullptr;
    DrillingState* ssJogNeutral = nullptr;
    DrillingState* ssJogThreading = nullptr;
    DrillingState* ssJogTrigAutoThreadingOrInsertWrench = nullptr;
    DrillingState* ssJogPipePicking = nullptr;
    DrillingState* ssJogUnThreading = nullptr;
    DrillingState* ssJogTrigAutoThreadingCounterClockwise = nullptr;
    DrillingState* ssJogTraverse = nullptr;
    DrillingState* ssJogStartAutoTraverseTimer = nullptr;
    DrillingState* ssJogThreadingAndTraverse = nullptr;
    DrillingState* ssJogUnThreadingAndTraverse = nullptr;
    DrillingState* stateAutoTraverse = nullptr;
    DrillingState* stateJogEmergencyStop = nullptr;

    // Where a state stands in the hierarchy: its parent and the sub-state
    // it enters first (null where it has none).
    struct Place {
        DrillingState* parent = nullptr;
        DrillingState* initialSubState = nullptr;
    };

    // The states in the order above.
    std::array<DrillingState*, 36> all() const;
    // The place of one of the states above; a state that is none of them
    // has no place (a failed check).
    Place placeOf(const DrillingState* state) const;
};

class ManAutDrillFSM : public RBDrillActions {
public:
    // Not owned; every one must be set (null throws
    // zel::assert::AssertNotNullFailure naming the member, as in
    // "ManAutDrillFSM::m_pDrillDataSupplier"), except the position limits,
    // without which every traverse is refused.
    struct MachineParts {
        int jogAutoTraverseKey = 122;
        rb::drillControl::IPosition* positionLimits = nullptr;
        ruDedu::tools::IDebugLogger* debugLogger = nullptr;
        DrillDataSupplier* drillDataSupplier = nullptr;
        rb::drillControl::IRotationDirection* rotationDirection = nullptr;
    };

    static constexpr const char* kSourcePath = "DidedevarozIraz/MainDrillFSM/Source/ManAutDrillFSM";
    static constexpr std::int16_t kLeverAllocation = -16002;
    static constexpr std::int16_t kIgnoredAllocation = -16001;
    static constexpr std::int16_t kOrderToStates = -16001;
    static constexpr std::int16_t kIgnoredOrder = -16003;
    static constexpr int kSoftwareLimitEvent = 188;
    static constexpr int kTransportAngleEvent = 189;

    ManAutDrillFSM(const Collaborators& parts, const Options& options, const MachineParts& machine,
                   ZelStopWatch::TickSource ticks = nullptr);

    // Once, by the builder: stores the states, links them root first, checks
    // their remembered sub-states, enters
    // DRootState and DMainStatePumpOff and initialises the drill data
    // supplier. A missing state is a failed check and leaves the machine
    // without states.
    void setStates(const DrillStates& states, RBThrustLeverFSM* thrustLever);

    void subscribeItems(const ProcessIdent& process);
    void prepareRun();
    void cycle();
    void onItemChanged(const DbParamOrder& order);
    void onAllocationMail(const RigCommonAllocationMail& mail);
    void onDrillOrder(const DrillOrder& order);
    void emergencyStop();
    void onKey(int keyCode, int keyState);

    // direction > 0 towards the lower software limit, < 0 towards the upper
    // one, 0 either way.
    bool isTraverseAllowed(int direction);
    // The same with the second traverse permission, reporting event 188
    // (software limit) or else 189 (transport angle) for a limit in the way.
    bool checkTraverseAllowed(int direction);
    bool isDrillStartAllowed();

    void changeState(DrillingState* target);
    // Null before setStates.
    DrillingState* getCurrentState() const;
    const DrillStates& getStates() const { return m_states; }
    int getJogAutoTraverseKey() const { return m_keyJogAutoTraverse; }
    rb::drillControl::IPosition* getPositionLimits() const { return m_pPositionLimits; }
    bool isJogStartAccepted() const { return m_jogStartAccepted; }
    void setJogStartAccepted(bool accepted) { m_jogStartAccepted = accepted; }
    ruDedu::tools::IDebugLogger* getDebugLogger() const { return m_pDebugLogger; }
    DrillDataSupplier* getDrillDataSupplier() const { return m_pDrillDataSupplier; }
    rb::drillControl::IRotationDirection* getRotationDirection() const { return m_pRotationDirection; }

private:
    // 188 for a software limit, 189 for the transport angle, 0 when free.
    int limitInTheWay(int direction) const;

    ZelFsm m_core;
    DrillStates m_states;
    RBThrustLeverFSM* m_pThrustLeverFSM = nullptr;
    int m_keyJogAutoTraverse;
    rb::drillControl::IPosition* m_pPositionLimits;
    bool m_jogStartAccepted = true;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    DrillDataSupplier* m_pDrillDataSupplier;
    rb::drillControl::IRotationDirection* m_pRotationDirection;
};

#endif
