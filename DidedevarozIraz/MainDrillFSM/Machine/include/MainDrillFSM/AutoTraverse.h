// rb::autoTraverse::AutoTraverse: moves the drill string with the feed to a
// stop position without the operator at the lever, and holds it there under
// closed-loop position control until its user stops it. A PI regulator turns
// the remaining distance into a signed jog current between the fast-traverse
// minimum and maximum; the current changes towards the regulator's
// direction by at most the increase step a cycle (crossing the dead band
// between the two minimum currents in one step). A pause lets the feed run
// down by the decrease step a cycle, then the traverse goes idle.
//
//     start(+1, -1, false)   the end stop forward (towards lower positions)
//     start(-1, -2, true)    the nearest stop backward, with the rotation on
//     start(dir, 1, false)   the stop of index 1
//
// The cycle runs on each RunExecuteEvent of the context. An AutoTraverseEvent
// starts it as start(direction, mode, false); one published on another node
// is ignored unless the traverse admits other nodes, since it would move
// the feed with nobody at this rig's lever.
//
// Until a ramp item has notified its ramp counts as one cycle. The traverse
// runs on the drill context's thread only; nothing is locked.
#ifndef MAINDRILLFSM_AUTOTRAVERSE_H
#define MAINDRILLFSM_AUTOTRAVERSE_H

#include <boost/mpl/vector.hpp>

#include "MainDrillFSM/AutoTraverseEvent.h"
#include "MainDrillFSM/IAutoTraverse.h"
#include "ZelBasic/PIRegulator.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

class IDiagnostics;
class ICrossheadPos;
class IGeneralDrive;
class IHeightPos;

namespace zel::events {
class IEventService;
} // namespace zel::events

namespace rb {
namespace diagnostics {
class ILubeMotorDiagnostics;
} // namespace diagnostics
namespace drillControl {
class IThrust;
class IFastTraverseCurrent;
} // namespace drillControl

namespace autoTraverse {

using AutoTraverseEvents = boost::mpl::vector<zel::activecxt::RunExecuteEvent, AutoTraverseEvent>;

class AutoTraverse : public IAutoTraverse,
                     public zel::datapoint::IDatapointSubscriber,
                     public zel::events::EventHandler<AutoTraverseEvents> {
public:
    struct Datapoints {
        zel::datapoint::BoolDatapoint& rotationMotorRunning;   // DBI_ROTATION_MOTOR_RUNNING, written
        zel::datapoint::FloatDatapoint& reamingStartRpm;       // DBI_DRI_REAMING_START_RPM
        zel::datapoint::FloatDatapoint& threadingTorque;       // DBI_DRI_THREADING_TORQUE
        zel::datapoint::FloatDatapoint& regulatorP;            // DBI_AUTO_TRAVERSE_REGULATOR_P
        zel::datapoint::FloatDatapoint& regulatorI;            // DBI_AUTO_TRAVERSE_REGULATOR_I
        zel::datapoint::FloatDatapoint& increaseRampTime;      // DBI_FAST_TRAVERSE_INC_RAMP_TIME_MS, seconds
        zel::datapoint::FloatDatapoint& decreaseRampTime;      // DBI_FAST_TRAVERSE_DEC_RAMP_TIME_MS, seconds
    };

    // Nothing is owned; a null collaborator throws AssertNotNullFailure.
    // cycleTimeMs is the sync cycle of group 0.
    AutoTraverse(zel::events::IEventService* eventService, IHeightPos* height, ICrossheadPos* crosshead,
                 ITraversePositions* positions, rb::drillControl::IThrust* thrust, IGeneralDrive* rotationDrive,
                 IDiagnostics* diagnostics, rb::diagnostics::ILubeMotorDiagnostics* lubeDiagnostics,
                 rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent, const Datapoints& datapoints,
                 int cycleTimeMs, bool admitOtherNodes = false);
    ~AutoTraverse() override;
    AutoTraverse(const AutoTraverse&) = delete;
    AutoTraverse& operator=(const AutoTraverse&) = delete;

    bool start(float direction, int mode, bool withRotation) override;
    void stop(bool keepJogFeed) override;
    void pause() override;
    bool isTargetReached() override;
    bool isIdle() override { return !m_running && !m_paused; }

    void handle(const zel::activecxt::RunExecuteEvent& event) override;
    void handle(const AutoTraverseEvent& event) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // One cycle of the traverse (what each RunExecuteEvent runs).
    void cycle();

    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }
    float getTarget() const { return m_target; }
    int getCurrent() const { return m_current; }
    int getIncreaseStep() const { return m_increaseStep; }
    int getDecreaseStep() const { return m_decreaseStep; }
    float getIncreaseSamples() const { return m_increaseSamples; }

private:
    void prepareRamp();
    bool switchRotation(bool on);
    void regulate();
    // False once the run-down has ended.
    bool runDown();
    void applyRegulatorSettings();
    float samplesOf(float rampTime) const { return rampTime / m_sampleTime; }

    zel::events::IEventService* m_pEventService;
    IHeightPos* m_pHeight;
    ICrossheadPos* m_pCrosshead;
    ITraversePositions* m_pPositions;
    rb::drillControl::IThrust* m_pThrust;
    IGeneralDrive* m_pRotationDrive;
    IDiagnostics* m_pDiagnostics;
    rb::diagnostics::ILubeMotorDiagnostics* m_pLubeDiagnostics;
    rb::drillControl::IFastTraverseCurrent* m_pFastTraverseCurrent;
    Datapoints m_dp;
    bool m_admitOtherNodes;
    bool m_running = false;
    bool m_paused = false;
    bool m_targetIsCrosshead = false;
    bool m_withRotation = false;
    bool m_forward = false;
    float m_target = 0.0f;
    float m_remainingDistance = 0.0f;
    float m_rotationSpeed = 0.0f;
    float m_rotationTorque = 0.0f;
    float m_increaseRamp = 0.0f;
    float m_decreaseRamp = 0.0f;
    float m_sampleTime;
    float m_increaseSamples = 0.0f;
    float m_decreaseSamples = 0.0f;
    int m_increaseStep = 0;
    int m_decreaseStep = 0;
    int m_previousCurrent = 0;
    int m_current = 0;
    PIRegulator m_regulator;
    zel::events::MultiEventSubscription<AutoTraverseEvents> m_subscription;
};

} // namespace autoTraverse
} // namespace rb

#endif
