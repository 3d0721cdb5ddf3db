/*
 * Gives the drilling states one place to read parameters from and to act on the rig through. The
 * constructor ties the followed datapoints to members by way of m_followed, and onDatapointChanged
 * hands a change on so that the matching copy is renewed. Many parameters come as a pair, index 0
 * for piloting and 1 for reaming, and element picks one of them by m_reamingOn. Commands go the
 * other way, to the drill data supplier, the datapoints, the command broker or the auto traverse.
 * setSequenceRunning and takeErrorQuit share the sequence flags, which limit a running sequence to
 * one error quit.
 */
#include "AutoDrilling/AutoDrillingFsmData.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace rb::autoDrilling {

namespace {

// The thrust lever takes percentages only; any other value (NaN too) is a
// failed check and leaves the lever as it was.
void setThrustLeverPercent(IDrillDataSupplier& supplier, void (IDrillDataSupplier::*set)(double), double percent)
{
    // The range test is negated because comparisons with NaN are false: asking for percent < 0 or
    // percent > 100 instead would let NaN through. Both ends belong to the range, so 0.0 and 100.0
    // reach the lever while 100.5 does not.
    if (!(percent >= 0.0 && percent <= 100.0)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    (supplier.*set)(percent);
}

} // namespace

// The event service, command broker, auto traverse and traverse positions may be null; the code
// here that uses them tests for it first. Whatever the input pointers refer to has to outlive this
// object.
AutoDrillingFsmData::AutoDrillingFsmData(zel::fsm::IFsm* fsm, const Inputs& inputs, const AutoDrillingFsmItems& items,
                                         double quickStopRampTime)
    : AbstractFsmContext(fsm),
      m_pEventService(inputs.eventService),
      m_pTimerService(inputs.timerService),
      m_pDrillDataSupplier(inputs.drillDataSupplier),
      m_pIEventReport(inputs.eventReport),
      m_pGearbox(inputs.gearbox),
      m_pCrossheadPos(inputs.crossheadPos),
      m_pDrillFeedControl(inputs.drillFeedControl),
      m_pRpmAndTorqueCalculator(inputs.rpmAndTorqueCalculator),
      m_pMotorResources(inputs.motorResources),
      m_pDrillDirection(inputs.drillDirection),
      m_pAutoPermissionHandler(inputs.autoPermissionHandler),
      m_pBailingAutomationHandler(inputs.bailingAutomationHandler),
      m_pPolledTimer(inputs.polledTimer),
      m_pBitForceControlParam(inputs.bitForceControlParam),
      m_pDrillCommandBroker(inputs.drillCommandBroker),
      m_pHoleLengthMeasurement(inputs.holeLengthMeasurement),
      m_pAutoTraverse(inputs.autoTraverse),
      m_pTraversePositions(inputs.traversePositions),
      m_pDiagnostics(inputs.diagnostics),
      m_items(items),
      m_quickStopRampTime(quickStopRampTime),
      m_followed(this)
{
    using zel::assert::assertNotNull;
    assertNotNull(m_pDrillDataSupplier, "AutoDrillingFsmData::m_pDrillDataSupplier", __FILE__, __LINE__);
    assertNotNull(m_pIEventReport, "AutoDrillingFsmData::m_pIEventReport", __FILE__, __LINE__);
    assertNotNull(m_pGearbox, "AutoDrillingFsmData::m_pGearbox", __FILE__, __LINE__);
    assertNotNull(m_pCrossheadPos, "AutoDrillingFsmData::m_pCrossheadPos", __FILE__, __LINE__);
    assertNotNull(m_pRpmAndTorqueCalculator, "AutoDrillingFsmData::m_pRpmAndTorqueCalculator", __FILE__, __LINE__);
    assertNotNull(m_pMotorResources, "AutoDrillingFsmData::m_pMotorResources", __FILE__, __LINE__);
    assertNotNull(m_pDrillDirection, "AutoDrillingFsmData::m_pDrillDirection", __FILE__, __LINE__);
    assertNotNull(m_pAutoPermissionHandler, "AutoDrillingFsmData::m_pAutoPermissionHandler", __FILE__, __LINE__);
    assertNotNull(m_pPolledTimer, "AutoDrillingFsmData::m_pPolledTimer", __FILE__, __LINE__);
    assertNotNull(m_pBailingAutomationHandler, "AutoDrillingFsmData::m_pBailingAutomationHandler", __FILE__,
                  __LINE__);

    const AutoDrillingFsmItems& i = m_items;
    // From here on values are held in members and renewed on change. Items that are not followed,
    // such as penRateMPerHour and the collaring max rates, are read from their datapoints at the
    // time of the call.
    m_followed.copy(*i.guiAntiJamOn, m_bGuiAntiJamOn);
    m_followed.copy(*i.reamingOn, m_reamingOn);
    m_followed.copy(*i.emergencyStopActivated, m_bEmergencyStop);
    m_followed.copy(*i.drillingActive, m_bDrillingActive);
    m_followed.copy(*i.penRateControlType, m_penRateControlType);
    copyVector(i.collaringPressAct, m_collaringPressAct);
    copyVector(i.collaringFlowAct, m_collaringFlowAct);
    // The piloting item has to come first in these calls, as the argument position decides the
    // index that element later uses.
    copyModes(i.maxNetForceBeforeRockContactPiloting, i.maxNetForceBeforeRockContactReaming,
              m_maxNetForceBeforeRockContact);
    copyModes(i.rockContactNetForceLevelPiloting, i.rockContactNetForceLevelReaming, m_rockContactNetForceLevel);
    copyVector(i.orderedWob, m_orderedWob);
    copyVector(i.userMaxWob, m_userMaxWob);
    copyVector(i.orderedPenRate, m_orderedPenRate);
    copyVector(i.rampStartForcePerSecond, m_rampStartForcePerSecond);
    m_followed.copy(*i.netForceResetWaitTime, m_netForceResetWaitTime);
    m_followed.copy(*i.netForceResetMaxTime, m_netForceResetMaxTime);
    m_followed.copy(*i.netForceResetMaxDiff, m_netForceResetMaxDiff);
    copyModes(i.workRpmPiloting, i.workRpmReaming, m_workRpm);
    copyModes(i.rampUpTimePiloting, i.rampUpTimeReaming, m_rampUpTime);
    copyModes(i.rampDownTimePiloting, i.rampDownTimeReaming, m_rampDownTime);
    copyModes(i.pilotingStartRpm, i.reamingStartRpm, m_startRpm);
    copyModes(i.reducedTargetNetForcePiloting, i.reducedTargetNetForceReaming, m_reducedTargetNetForce);
    copyModes(i.normalTargetNetForcePiloting, i.normalTargetNetForceReaming, m_normalTargetNetForce);
    copyModes(i.reducedMaxNetForcePiloting, i.reducedMaxNetForceReaming, m_reducedMaxNetForce);
    copyModes(i.normalMaxNetForcePiloting, i.normalMaxNetForceReaming, m_normalMaxNetForce);
    copyModes(i.collaringTargetPenRatePiloting, i.collaringTargetPenRateReaming, m_collaringTargetPenRate);
    copyModes(i.normalTargetPenRatePiloting, i.normalTargetPenRateReaming, m_normalTargetPenRate);
    copyModes(i.distToHoleBottomPiloting, i.distToHoleBottomReaming, m_distToHoleBottom);
    // The target datapoint itself is registered, not a value, so startFastTraverse can write a new
    // target into it later without registering again.
    if (m_pTraversePositions != nullptr) {
        m_pTraversePositions->addPosition(m_items.autoTraverseTarget, false);
    }
}

// The two item types are independent template parameters and both end up in the same pair, so
// swapped arguments compile and would silently exchange the piloting and reaming values.
template <class P, class R>
void AutoDrillingFsmData::copyModes(P* piloting, R* reaming, ModePair& target)
{
    m_followed.copy(*piloting, target[0]);
    m_followed.copy(*reaming, target[1]);
}

// Does for a vector datapoint what copyModes does for two single ones. Element 0 must hold the
// piloting value and element 1 the reaming value, since they are stored under the same indices.
void AutoDrillingFsmData::copyVector(zel::datapoint::FloatVectorDatapoint* datapoint, ModePair& target)
{
    // The lambda keeps a reference to target and runs again after this method has returned, so
    // target must be a member of this object and never a local pair.
    auto refresh = [datapoint, &target]() {
        target[0] = static_cast<double>(datapoint->getElement(0).get());
        target[1] = static_cast<double>(datapoint->getElement(1).get());
    };
    // Both elements share one refresh, so a change to either rereads the two together.
    m_followed.follow(datapoint->getElement(0), refresh);
    m_followed.follow(datapoint->getElement(1), refresh);
}

void AutoDrillingFsmData::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

// Returns the value for the current mode: with the pair {12, 8}, m_reamingOn 0 gives 12 and 1
// gives 8. The mode is a number from a datapoint and is used as an index, so any other value is
// reported and answered with 0.0 instead of reading outside the pair.
double AutoDrillingFsmData::element(const ModePair& vector) const
{
    if (m_reamingOn != 0 && m_reamingOn != 1) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0.0;
    }
    return vector[static_cast<std::size_t>(m_reamingOn)];
}

// The service's publication and its second interface are one operation
// here: either way the event goes to the subscribers.
void AutoDrillingFsmData::publish(const boost::intrusive_ptr<zel::events::Event>& event, bool)
{
    // Without an event service the event is dropped silently.
    if (m_pEventService != nullptr) {
        m_pEventService->publish(event);
    }
}

void AutoDrillingFsmData::reportEvent(std::int32_t eventId)
{
    m_pIEventReport->report(eventId, zel::eventreport::EventReporting::reportingIdent());
}

void AutoDrillingFsmData::reportEventWithState(std::int32_t eventId, bool state)
{
    m_pIEventReport->reportState(eventId, state, zel::eventreport::EventReporting::reportingIdent());
}

// The text is ignored and only the number reaches the datapoint, so each state needs a number of
// its own to be told apart there.
void AutoDrillingFsmData::setDebugState(const char*, double number)
{
    m_items.debugState->set(static_cast<float>(number));
}

bool AutoDrillingFsmData::isAutoDrillingPermitted()
{
    return m_pAutoPermissionHandler->isAutoDrillingPermitted();
}

// A missing bailing handler counts as ok and does not hold up the sequence.
bool AutoDrillingFsmData::isBailingOk()
{
    return m_pBailingAutomationHandler == nullptr || m_pBailingAutomationHandler->isBailingOk();
}

// An unbound item reads as no shutdown.
bool AutoDrillingFsmData::isAutoShutDownActive() const
{
    return m_items.autoShutDownActive != nullptr && m_items.autoShutDownActive->get();
}

double AutoDrillingFsmData::getPenetrationRate() const
{
    return static_cast<double>(m_items.penRateMPerHour->get());
}

// Chooses the item by mode at each call, so a change of mode or of the setting takes effect on the
// next call.
double AutoDrillingFsmData::getCollaringMaxPenRate() const
{
    const zel::datapoint::FloatDatapoint* item =
        isReaming() ? m_items.collaringMaxPenRateReaming : m_items.collaringMaxPenRatePiloting;
    return static_cast<double>(item->get());
}

void AutoDrillingFsmData::setFeedPressurePercent(double percent)
{
    setThrustLeverPercent(*m_pDrillDataSupplier, &IDrillDataSupplier::setFeedPressure, percent);
}

void AutoDrillingFsmData::setFeedFlowPercent(double percent)
{
    setThrustLeverPercent(*m_pDrillDataSupplier, &IDrillDataSupplier::setFeedFlow, percent);
}

void AutoDrillingFsmData::setRotationSpeed(double rpm, double rampTimeSeconds)
{
    m_pDrillDataSupplier->changeRPM(rpm, rampTimeSeconds);
}

// Without a broker the command is dropped, and the caller gets no sign of it.
void AutoDrillingFsmData::sendDrillCommand(std::int32_t command)
{
    if (m_pDrillCommandBroker != nullptr) {
        m_pDrillCommandBroker->postCommand(command);
    }
}

// Must run before setAntiJam changes the datapoint, or restoreAntiJam would write back the changed
// value. There is one slot only, so a second save overwrites the first.
bool AutoDrillingFsmData::saveAntiJam()
{
    m_bAntiJamWasOn = m_items.antiJamOn->get();
    return m_bAntiJamWasOn;
}

void AutoDrillingFsmData::setAntiJam(bool on)
{
    m_items.antiJamOn->set(on);
}

void AutoDrillingFsmData::restoreAntiJam()
{
    m_items.antiJamOn->set(m_bAntiJamWasOn);
}

void AutoDrillingFsmData::setCheckDrillString(bool on)
{
    m_items.checkDrillStringOn->set(on);
}

// Checks both modes, not just the active one, so a bad reaming set also fails while piloting.
bool AutoDrillingFsmData::areParametersConsistent() const
{
    for (std::size_t m = 0; m < 2; ++m) {
        // Each comparison is strict and negated: equal values fail, for example a normal target
        // and a normal max net force both at 50, and so does NaN, which compares false with
        // everything.
        if (!(m_normalTargetPenRate[m] > m_collaringTargetPenRate[m]) ||
            !(m_reducedTargetNetForce[m] < m_normalTargetNetForce[m]) ||
            !(m_reducedTargetNetForce[m] < m_reducedMaxNetForce[m]) ||
            !(m_normalTargetNetForce[m] < m_normalMaxNetForce[m]) || !(m_workRpm[m] > m_startRpm[m])) {
            return false;
        }
    }
    return true;
}

// Clears the ending and error quit flags on stop as well as on start, so a new sequence does not
// inherit them from the last one.
void AutoDrillingFsmData::setSequenceRunning(bool running)
{
    m_bSequenceRunning = running;
    m_bSequenceEnding = false;
    m_bErrorQuitSent = false;
}

// True means that the caller may send the error quit. It is refused while no sequence runs or
// while one is already ending.
bool AutoDrillingFsmData::takeErrorQuit()
{
    if (!m_bSequenceRunning || m_bSequenceEnding) {
        return false;
    }
    // exchange sets the flag and returns its old value in one step, so only the first request gets
    // true; later ones get false until setSequenceRunning clears the flag.
    return !m_bErrorQuitSent.exchange(true);
}

void AutoDrillingFsmData::startFastTraverse(double targetMm, double speedFactor)
{
    if (m_pAutoTraverse == nullptr) {
        return;
    }
    // The target is written before the start, so that the movement does not begin with the target
    // of an earlier traverse.
    m_items.autoTraverseTarget->set(static_cast<float>(targetMm));
    // The sign comes from comparing target and position. With a factor of 0.5 and a target of
    // 5000, a position of 3000 gives +0.5 and one of 6000 gives -0.5, so callers pass a positive
    // factor. An equal position takes the negative sign.
    const double direction = targetMm > m_pCrossheadPos->getPosition() ? 1.0 : -1.0;
    m_pAutoTraverse->start(static_cast<float>(speedFactor * direction), -2, false);
}

// Without an auto traverse the answer stays false, so a start that did nothing is not taken for a
// finished traverse.
bool AutoDrillingFsmData::isFastTraverseDone()
{
    return m_pAutoTraverse != nullptr && m_pAutoTraverse->isTargetReached();
}

void AutoDrillingFsmData::stopFastTraverse()
{
    if (m_pAutoTraverse != nullptr) {
        m_pAutoTraverse->stop(false);
    }
}

} // namespace rb::autoDrilling
