// ManAutDrillFSMBuilder: creates, once at start-up on the drill context's
// thread, the main drill state machine with every drilling object it
// commands that the drill context does not own: the anti-jam handler, the
// drill, thrust and bit-force control parameters, the drill input, the
// fast-traverse wrappers of the feed valves, the automatic traverse, the
// thrust lever state machine, the feed supervisions, the drill feed
// control, the manual drill feed control, the drill data supplier and the
// 36 states; then it hands the states to the machine.
//
//     ManAutDrillFSMBuilder builder;
//     ManAutDrillFSM* fsm = builder.build(inputs);   // lives for the program
//
// The builder keeps everything it creates (also what a build that threw had
// made so far) and must live as long as the machine: the drill context's
// lives as long as the program. Nothing given is owned. A null collaborator
// makes the constructor that receives it throw
// zel::assert::AssertNotNullFailure and the build ends there.
#ifndef MAINDRILLFSM_MANAUTDRILLFSMBUILDER_H
#define MAINDRILLFSM_MANAUTDRILLFSMBUILDER_H

#include <memory>
#include <utility>
#include <vector>

#include "MainDrillFSM/DMainStateJogAutoTraverse.h"
#include "MainDrillFSM/ManAutDrillFSM.h"

class ICrossheadPos;
class IDrillCommandBroker;
class IGeneralDrive;
class IHeightPos;
class IThrustLeverChangeSpeed;

namespace zel::datapoint {
class IDatapointServer;
} // namespace zel::datapoint

namespace rb {
namespace autoTraverse {
class ITraversePositions;
} // namespace autoTraverse
namespace diagnostics {
class ILubeMotorDiagnostics;
} // namespace diagnostics
namespace drillControl::drillFeedControl {
class IDrillFeedControlFsm;
} // namespace drillControl::drillFeedControl
} // namespace rb

class ManAutDrillFSMBuilder {
public:
    // What the drill context owns and passes, and its configuration; the
    // context parts go on to the drill actions unchanged.
    struct Inputs : RBDrillActions::ContextParts {
        zel::datapoint::IDatapointServer* datapointServer = nullptr;
        ruDedu::tools::IDebugLogger* debugLogger = nullptr;
        rb::drillControl::IThrust* feedValves = nullptr;
        rb::drillControl::IPosition* positionLimits = nullptr;
        rb::drillControl::IRotationDirection* rotationDirection = nullptr;
        IDrillCommandBroker* drillCommandBroker = nullptr;
        const IThrustLeverChangeSpeed* thrustLeverChangeSpeed = nullptr;
        // The automatic traverses'.
        IHeightPos* heightPos = nullptr;
        ICrossheadPos* crosshead = nullptr;
        rb::autoTraverse::ITraversePositions* traversePositions = nullptr;
        IGeneralDrive* rotationDrive = nullptr;
        rb::diagnostics::ILubeMotorDiagnostics* lubeDiagnostics = nullptr;

        bool skipContactorCheck = false;
        bool remoteControlFitted = false;
        bool secondRemoteFitted = false;
        bool penetrationRateSupervisionOn = false;
        bool fastTraverseForceLimiting = false;
        int jogAutoTraverseKey = 122;
        int keyLedNumber = 89;
        double backOffFlowPercent = 80.0;
        bool secondFunction = false;

        // Handed on unchanged.
        bool useDrillStringCheck = false;
        bool useRampDownTimes = false;
        bool useJogAutoTraverse = false;
        bool useAutoDrilling = false;
        bool useAutoTraverse = false;
        bool bitForceOptionFitted = false;
        bool bitForceInTons = false;
        bool lengthSensorUsed = false;
        bool drillFeedControlOption = false;
        bool penetrationRateControlAllowed = false;
        bool forceLimitingOnNetForce = false;
        bool admitOtherNodesTraverse = false;
        DMainStateJogAutoTraverse::Options jogAutoTraverse;
        // The sync cycle of group 0, milliseconds.
        int cycleTimeMs = 50;
        // The watches' tick source (the OS tick when none).
        ZelStopWatch::TickSource ticks = nullptr;
    };

    ManAutDrillFSMBuilder() = default;
    // Destroys what the builds created, the last created first.
    ~ManAutDrillFSMBuilder();
    ManAutDrillFSMBuilder(const ManAutDrillFSMBuilder&) = delete;
    ManAutDrillFSMBuilder& operator=(const ManAutDrillFSMBuilder&) = delete;

    ManAutDrillFSM* build(const Inputs& inputs);

    // Null before build.
    rb::drillControl::drillFeedControl::IDrillFeedControlFsm* getDrillFeedControl() const
    {
        return m_pDrillFeedControl;
    }
    rb::drillControl::drillFeedControl::BitForceControlParam* getBitForceControlParam() const
    {
        return m_pBitForceControlParam;
    }
    // The feed valves after the force limiting (the given ones without it),
    // and the fast-traverse ramp around them; null before build.
    rb::drillControl::IThrust* getFeedValves() const { return m_pFeedValves; }
    rb::drillControl::IThrust* getFastTraverseRamp() const { return m_pFastTraverseRamp; }

private:
    template <class T, class... Args>
    T* make(Args&&... args)
    {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        m_objects.push_back(object);
        return object.get();
    }

    std::vector<std::shared_ptr<void>> m_objects;
    rb::drillControl::drillFeedControl::IDrillFeedControlFsm* m_pDrillFeedControl = nullptr;
    rb::drillControl::drillFeedControl::BitForceControlParam* m_pBitForceControlParam = nullptr;
    rb::drillControl::IThrust* m_pFeedValves = nullptr;
    rb::drillControl::IThrust* m_pFastTraverseRamp = nullptr;
};

#endif
