/*
 * Holds the values and decisions behind the drill feed state machine: the two valve actuations,
 * the orders, and the memories for restart and collaring. Commands check the phase, store the
 * actuations and then send an event; the states entered by it read those values to start their
 * controllers. In each cycle the machine asks the predicates here whether to change valve or
 * quantity, then lets one controller calculate and writes its result back. Bit force and rate
 * controllers are kept informed of valve changes together, so that either can take over.
 */
#include "DrillControl/DrillFeedControlFsmData.h"

#include <cmath>

#include "DrillControl/DrillFeedControlEvents.h"
#include "DrillControl/SharedEvent.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/NotNull.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

namespace rb::drillControl::drillFeedControl {

using zel::assert::notNull;

// Members that are references are checked by notNull in the initializer list, because a reference
// has to be bound there and can't be checked for null later. The plain pointers are checked in the
// body.
DrillFeedControlFsmData::DrillFeedControlFsmData(zel::fsm::IFsm* pFsm, const Inputs& inputs)
    : AbstractFsmContext(pFsm),
      m_pEventService(inputs.eventService),
      m_pBitForceControlFSM(inputs.bitForceControl),
      m_pPenetrationRateControlFSM(inputs.penRateControl),
      m_pDFCFlowActuationCalc(inputs.flowActuationCalc),
      m_pPenetrationRateCalculation(inputs.penetrationRateCalculation),
      m_pDrillInput(inputs.drillInput),
      m_bitForceParam(notNull(inputs.bitForceParam, "DrillFeedControlFsmData::m_bitForceParam", __FILE__, __LINE__)),
      m_restart(notNull(inputs.restart, "DrillFeedControlFsmData::m_restart", __FILE__, __LINE__)),
      m_collaring(notNull(inputs.collaring, "DrillFeedControlFsmData::m_collaring", __FILE__, __LINE__)),
      m_lengthSensorUsed(inputs.lengthSensorUsed),
      m_dpLengthSensorOk(
          notNull(inputs.lengthSensorOk, "DrillFeedControlFsmData::m_dpLengthSensorOk", __FILE__, __LINE__)),
      m_dpStateDebug(notNull(inputs.stateDebug, "DrillFeedControlFsmData::m_dpStateDebug", __FILE__, __LINE__)),
      m_debugLogger(notNull(inputs.debugLogger, "DrillFeedControlFsmData::m_debugLogger", __FILE__, __LINE__)),
      m_stateTexts{"onEntry SIdle",
                   "onEntry SPressureBitForce",
                   "onEntry SPressurePenRate",
                   "onEntry SAboveDecFlowActuation",
                   "onEntry SFlowBitForce",
                   "onEntry SFlowPenRate"},
      m_pDeveloperLog(inputs.developerLog),
      m_flowRamp(inputs.ticks)
{
    zel::assert::assertNotNull(pFsm, "DrillFeedControlFsmData::pFsm", __FILE__, __LINE__);
    zel::assert::assertNotNull(inputs.eventService, "DrillFeedControlFsmData::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(inputs.bitForceControl, "DrillFeedControlFsmData::m_pBitForceControlFSM", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(inputs.penRateControl, "DrillFeedControlFsmData::m_pPenetrationRateControlFSM", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(inputs.flowActuationCalc, "DrillFeedControlFsmData::m_pDFCFlowActuationCalc", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(inputs.drillInput, "DrillFeedControlFsmData::m_pDrillInput", __FILE__, __LINE__);
    // The rate calculation is required only with a length sensor; without one the pointer may be
    // null, and actualRate then returns 0.0. The sensor's datapoint is likewise followed only in
    // this case.
    if (m_lengthSensorUsed) {
        zel::assert::assertNotNull(inputs.penetrationRateCalculation, "DrillFeedControl::m_pPenetrationRateCalculation",
                                   __FILE__, __LINE__);
        m_followed.copy(m_dpLengthSensorOk, m_lengthSensorOk);
    }
}

void DrillFeedControlFsmData::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

// Returns true, after reporting an assert, when the command does not fit the phase, and the caller
// then has to give up. Example: a start command passes false; if m_active is true the two differ,
// and the start is dropped without touching any value.
bool DrillFeedControlFsmData::wrongPhase(bool mustBeActive, std::int32_t line) const
{
    if (m_active == mustBeActive) {
        return false;
    }
    DebugInfo::reportAssert("DrillFeedControlFSMData", line);
    return true;
}

// Common end of the four collaring starts. m_collaring must be set up before, as its value becomes
// the held pressure actuation here. Collaring begins on the flow valve with rate control, and the
// restart memory of normal drilling is dropped.
void DrillFeedControlFsmData::runCollaring()
{
    m_pressureActuation = m_collaring.getCollaringPenRate();
    m_restart.clear();
    send(sharedEvent<EvFlowValvePenRate>());
}

void DrillFeedControlFsmData::startBitForceControl(double pressureActuation, double flowActuation)
{
    if (wrongPhase(false, 110)) {
        return;
    }
    m_flowActuation = flowActuation;
    m_collaring.reset();
    // The pressure valve can regulate only above its minimum. With a minimum of 20, a start at 35
    // goes to the pressure valve and arms the restart memory; a start at 15 or exactly 20 sets the
    // pressure to 20 and regulates with the flow valve.
    if (m_pBitForceControlFSM->getPressureMinActuation() < pressureActuation) {
        m_pressureActuation = pressureActuation;
        m_restart.arm();
        send(sharedEvent<EvPressureValveBitforce>());
    } else {
        m_pressureActuation = m_pBitForceControlFSM->getPressureMinActuation();
        m_restart.clear();
        send(sharedEvent<EvFlowValveBitforce>());
    }
}

// Unlike startBitForceControl, this takes the pressure as given and goes to the pressure valve
// without comparing it with the minimum. The restart is active from here until the force is
// reached, the rate takes over or the flow valve is entered.
void DrillFeedControlFsmData::restartBitForceControl(double pressureActuation, double flowActuation)
{
    if (wrongPhase(false, 139)) {
        return;
    }
    // The actuations are stored before the event is sent, since the entry hooks of the new states
    // read them.
    m_pressureActuation = pressureActuation;
    m_flowActuation = flowActuation;
    m_restart.activate();
    m_collaring.reset();
    send(sharedEvent<EvPressureValveBitforce>());
}

// For a machine that is already regulating: no event is sent, and the present state goes on with
// the restart active and collaring ended.
void DrillFeedControlFsmData::activateLastActuationRestart()
{
    if (wrongPhase(true, 160)) {
        return;
    }
    m_restart.activate();
    m_collaring.reset();
}

void DrillFeedControlFsmData::startCollaringControl(double pressureActuation, double flowActuation)
{
    if (wrongPhase(false, 174)) {
        return;
    }
    m_collaring.startPressureCollaring(pressureActuation);
    m_flowActuation = flowActuation;
    runCollaring();
}

void DrillFeedControlFsmData::enterCollaring(double pressureActuation)
{
    if (wrongPhase(true, 197)) {
        return;
    }
    // Collaring must not raise the pressure of a running feed: if 40 is asked for and the present
    // actuation is 30, 30 is used. No event is sent either; the valve decisions of the next cycle
    // see the active collaring and change the state if needed.
    m_collaring.startPressureCollaringNoFirstActuation(std::fmin(pressureActuation, m_pressureActuation));
    m_restart.clear();
}

void DrillFeedControlFsmData::restartCollaringControl()
{
    if (wrongPhase(false, 206)) {
        return;
    }
    m_collaring.restartPressureCollaring();
    runCollaring();
}

// Differs from startCollaringControl only in the collaring variant it starts, which is the flow
// one. The flow actuation must be set before runCollaring, which sends the event.
void DrillFeedControlFsmData::startSecondCollaringControl(double pressureActuation, double flowActuation)
{
    if (wrongPhase(false, 228)) {
        return;
    }
    m_collaring.startFlowCollaring(pressureActuation);
    m_flowActuation = flowActuation;
    runCollaring();
}

void DrillFeedControlFsmData::restartSecondCollaringControl()
{
    if (wrongPhase(false, 245)) {
        return;
    }
    m_collaring.restartFlowCollaring();
    runCollaring();
}

void DrillFeedControlFsmData::storeCollaringActuations()
{
    if (wrongPhase(true, 271)) {
        return;
    }
    m_collaring.finishCollaring(m_pressureActuation, m_flowActuation);
}

// Has no phase check and may be called in idle as well. The collaring gets the last actuations
// before the machine leaves its active state, and the restart is deactivated but not cleared.
void DrillFeedControlFsmData::stop()
{
    m_collaring.finishCollaring(m_pressureActuation, m_flowActuation);
    m_restart.deactivate();
    send(sharedEvent<EvStop>());
}

void DrillFeedControlFsmData::setOrderedBitForce(double force)
{
    // A stored restart belongs to the order it was learned with. A change from 50 to 50.8 keeps
    // it, a change from 50 to 52 clears it; the comparison is with the previous order.
    if (std::fabs(m_orderedBitForce - force) > 1.0) {
        m_restart.clear();
    }
    m_orderedBitForce = force;
}

void DrillFeedControlFsmData::clearStoredActuations()
{
    m_restart.clear();
    m_collaring.reset();
}

void DrillFeedControlFsmData::setStateIndex(int index)
{
    m_stateIndex = index;
    m_dpStateDebug.set(index);
    // The range check guards m_stateTexts, which has six entries, 0 to 5 in the order of the state
    // indices. The debug datapoint gets the index in any case.
    if (m_developerLogOn && m_pDeveloperLog != nullptr && index >= 0 && index < 6) {
        ZelString text;
        text.format("DrillFeedControlFsm: %s", m_stateTexts[index].c_str());
        m_pDeveloperLog->store(text, 0);
    }
}

// The sign is dropped, so the rate compares with the order regardless of the direction of
// movement.
double DrillFeedControlFsmData::actualRate() const
{
    return m_pPenetrationRateCalculation != nullptr ? std::fabs(m_pPenetrationRateCalculation->getPenetrationRate())
                                                    : 0.0;
}

// The upper limit is applied last and would win if the two limits ever crossed.
double DrillFeedControlFsmData::clampFlowActuation(double value) const
{
    if (value < m_pPenetrationRateControlFSM->getFlowMinActuation()) {
        value = m_pPenetrationRateControlFSM->getFlowMinActuation();
    }
    if (value > m_pPenetrationRateControlFSM->getFlowMaxActuation()) {
        value = m_pPenetrationRateControlFSM->getFlowMaxActuation();
    }
    return value;
}

// The route for regulated and ramped flow values, which also shows each one to the collaring. The
// start commands and enterFlowRegulation write m_flowActuation directly, so their initial values
// are not recorded.
void DrillFeedControlFsmData::setFlowActuation(double actuation)
{
    m_collaring.recordActuation(actuation);
    m_flowActuation = actuation;
}

void DrillFeedControlFsmData::applyPressureRegulation(double actuation)
{
    m_pressureActuation = actuation;
    setFlowActuation(flowFollow(actuation));
    // Only plain bit force regulation on the pressure valve, index 1, feeds the restart memory.
    // Values from a running restart or from collaring would not describe normal drilling.
    if (!m_restart.isActive() && !m_collaring.isActive() && m_stateIndex == 1) {
        m_restart.record(actuation);
    }
}

double DrillFeedControlFsmData::executeBitForceControl()
{
    // The rate controller gets fresh values although it does not regulate here.
    m_pPenetrationRateControlFSM->setValues(m_orderedPenRate, actualRate());
    m_pBitForceControlFSM->regulate(m_orderedBitForce);
    const double result = m_pBitForceControlFSM->getOutput();
    // The force counts as reached within a band below the order: with 100 and a band of 10, 91 is
    // reached and 90 is not. That ends an active restart, or else commits the memory if none is
    // available yet. The commit comes before applyPressureRegulation records this cycle's result.
    const bool reached = actualForce() > m_bitForceParam.getOrderedWob() - m_bitForceParam.getBelowBand();
    if (reached && m_restart.isActive()) {
        m_restart.deactivate();
    } else if (reached && !m_restart.isAvailable() && !m_collaring.isActive()) {
        m_restart.commit();
    }
    if (m_developerLogOn) {
        m_pBitForceControlFSM->log(m_pDeveloperLog);
    }
    return result;
}

double DrillFeedControlFsmData::executePenetrationRateControl()
{
    m_pPenetrationRateControlFSM->setValues(m_orderedPenRate, actualRate());
    const double result = m_pPenetrationRateControlFSM->regulate();
    if (m_restart.isActive()) {
        m_restart.deactivate();
    }
    if (m_developerLogOn) {
        m_pPenetrationRateControlFSM->log(m_pDeveloperLog);
    }
    return result;
}

bool DrillFeedControlFsmData::isBitForceRequired() const
{
    // With an order of 50 and a tolerance of 5, a force of 56 calls for bit force control. Without
    // a length sensor this is always true and isPenetrationRateRequired always false, so a rate
    // leaf hands over at its next step.
    return actualForce() - m_orderedBitForce >= m_pBitForceControlFSM->getAboveTolerance() || !m_lengthSensorUsed;
}

bool DrillFeedControlFsmData::isPenetrationRateRequired() const
{
    // The rate takes over only if it is too high while the force is not: a force of 52 against 50
    // with tolerance 5 passes, and a rate of 2.3 against 2.0 with tolerance 0.1 then requires rate
    // control.
    return m_lengthSensorUsed && actualForce() - m_orderedBitForce <= m_pBitForceControlFSM->getAboveTolerance() &&
           actualRate() - m_orderedPenRate > m_pPenetrationRateControlFSM->getTolerance();
}

bool DrillFeedControlFsmData::isValveSwitchingAllowed() const
{
    return m_controlType == 0 || m_collaring.isCollaringIndicated();
}

// During collaring its held value takes the place of the controller's minimum. Equality counts as
// being at the minimum, which matters because runCollaring sets the pressure to exactly that
// value.
bool DrillFeedControlFsmData::isPressureAtMinimum() const
{
    const double minimum = m_collaring.isActive() ? m_collaring.getCollaringPenRate()
                                                  : m_pBitForceControlFSM->getPressureMinActuation();
    return minimum >= m_pressureActuation;
}

// The limit is the flow that would follow the held pressure. If that is 60, a flow of 65 is above
// it, while 60 is not.
bool DrillFeedControlFsmData::isFlowAboveFollowLimit() const
{
    const double held = m_collaring.isActive() ? m_collaring.getCollaringPenRate() : m_pressureActuation;
    return flowFollow(held) < m_flowActuation;
}

// Both controllers are first set to the valve and then stopped at its present actuation, so the
// one the leaf starts and the one left waiting share the same operating point. Controller 0 serves
// the pressure valve, 1 the flow valve and 2 the flow valve during collaring.
void DrillFeedControlFsmData::enterPressureRegulation()
{
    m_pBitForceControlFSM->usePressureValve();
    m_pBitForceControlFSM->stopControl(m_pressureActuation);
    m_pPenetrationRateControlFSM->selectController(0);
    m_pPenetrationRateControlFSM->stopControl(flowFollow(m_pressureActuation));
    m_collaring.setPressureRegulation(true);
}

void DrillFeedControlFsmData::enterFlowRegulation()
{
    // The start value is calculated from pressure, flow and offset and may lie outside the valve's
    // range, hence the clamp. It must be final before both controllers are stopped at it below.
    if (m_collaring.isActive()) {
        m_flowActuation =
            clampFlowActuation(m_collaring.getStartActuation(m_pressureActuation, m_flowActuation, m_flowFollowOffset));
        m_pPenetrationRateControlFSM->selectController(2);
    } else {
        m_pPenetrationRateControlFSM->selectController(1);
    }
    m_pPenetrationRateControlFSM->stopControl(m_flowActuation);
    m_pBitForceControlFSM->useFlowValve();
    m_pBitForceControlFSM->stopControl(m_flowActuation);
    m_collaring.setPressureRegulation(false);
    // The restart memory concerns the pressure valve and loses its meaning once the flow valve
    // regulates.
    m_restart.clear();
}

// The ramp leads from the flow that follows the bit force controller's output to the flow
// calculated for the ordered rate. It has to be called while that output still belongs to the
// pressure valve.
void DrillFeedControlFsmData::startAboveDecFlowRamp()
{
    m_flowRamp.start(flowFollow(m_pBitForceControlFSM->getOutput()),
                     m_pDFCFlowActuationCalc->calculateFlowActuation(m_orderedPenRate), 800);
}

bool DrillFeedControlFsmData::stepAboveDecFlowRamp()
{
    if (m_flowRamp.isRunning()) {
        setFlowActuation(m_flowRamp.getPresentValue());
        return false;
    }
    // The target itself is written at the end, so the final flow does not depend on when the last
    // step was taken. The controllers are then set up again, because the flow has moved since
    // enterFlowRegulation stopped them.
    setFlowActuation(m_flowRamp.getTarget());
    m_pBitForceControlFSM->useFlowValve();
    m_pBitForceControlFSM->stopControl(m_flowActuation);
    m_pPenetrationRateControlFSM->stop();
    m_pPenetrationRateControlFSM->selectController(1);
    m_pPenetrationRateControlFSM->stopControl(m_flowActuation);
    return true;
}

} // namespace rb::drillControl::drillFeedControl
