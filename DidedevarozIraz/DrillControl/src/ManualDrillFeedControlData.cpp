/*
 * Links the manual drill feed control's state machine to its surroundings: it caches the
 * parameters, passes events on and carries out what the states ask for. Most parameters come in
 * pairs, one for each value of reamingOn, and mode() selects the one in force. Penetration rates
 * are held back while parameters load and are applied together afterwards. From the rates it
 * decides whether collaring is wanted, and the start methods choose their actuations accordingly.
 * execute() is the cyclic step that runs the regulation and then posts the events on which the
 * states act.
 */
#include "DrillControl/ManualDrillFeedControlData.h"

#include "Base/eventreport/EventReporting.h"
#include "DrillControl/ManualDrillFeedControlEvents.h"
#include "DrillControl/ManualDrillFeedControlHandler.h"
#include "DrillControl/PilotReamPair.h"
#include "DrillControl/SharedEvent.h"
#include "MainDrillFSM/DrillCommands.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"

namespace rb::drillControl::drillFeedControl {

namespace {

const char* const kMdfcSource = "ManualDrillFeedControlData";

} // namespace

void ManualDrillFeedControlData::InternalEventHandler::handle(const EvDrillLengthSensorError& e)
{
    m_data.forward(e);
    m_data.m_pDrillFeedControlFSM->clearStoredActuations();
}

// Sent twice because two transitions of the handler wait for this event: one leads from SError to
// SDFCPending, the other sits on SMain and sets the locked drill flag. If the inner state uses up
// the first copy, the second one still reaches SMain.
void ManualDrillFeedControlData::InternalEventHandler::handle(
    const rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter& e)
{
    m_data.forward(e);
    m_data.forward(e);
}

// Twice for the same reason: one copy can take SDFCActiveDrilling to SDFCPending, the other clears
// the flag on SMain. Resetting m_jamFeedStopped makes the next start take its values from the
// thrust lever again.
void ManualDrillFeedControlData::InternalEventHandler::handle(const rb::drillfsm::EvLockedDrillFeedOff& e)
{
    m_data.forward(e);
    m_data.forward(e);
    m_data.m_jamFeedStopped = 0;
}

void ManualDrillFeedControlData::InternalEventHandler::handle(const rb::drillfsm::EvPenetrationRateControlError& e)
{
    m_data.m_pDrillFeedControlFSM->clearStoredActuations();
    m_data.forward(e);
}

// The developer log is the one pointer input left unchecked, since execute() copes with null.
ManualDrillFeedControlData::ManualDrillFeedControlData(const Inputs& inputs, const ManualDrillFeedControlItems& items)
    : AbstractFsmContext(inputs.handler),
      m_pDrillFeedControlFSM(inputs.drillFeedControl),
      m_pThrustLever(inputs.thrustLever),
      m_pBitForceControlParam(inputs.bitForceParam),
      m_pDrillInput(inputs.drillInput),
      m_pPenetrationRateCalculation(inputs.penetrationRateCalculation),
      m_pEventReport(inputs.eventReport),
      m_pDrillCommandBroker(inputs.drillCommandBroker),
      m_items(items),
      m_option(inputs.drillFeedControlOption),
      m_penRateAllowed(inputs.penetrationRateControlAllowed),
      m_pressureMean(100),
      m_pDeveloperLog(inputs.developerLog),
      m_handler(*this)
{
    using zel::assert::assertNotNull;
    assertNotNull(inputs.drillFeedControl, "ManualDrillFeedControlData::m_pDrillFeedControlFSM", __FILE__, __LINE__);
    assertNotNull(inputs.handler, "ManualDrillFeedControlData::pManualDrillFeedControlHandler", __FILE__, __LINE__);
    assertNotNull(inputs.thrustLever, "ManualDrillFeedControlData::m_pThrustLever", __FILE__, __LINE__);
    assertNotNull(inputs.bitForceParam, "ManualDrillFeedControlData::m_pBitForceControlParam", __FILE__, __LINE__);
    assertNotNull(inputs.drillInput, "ManualDrillFeedControlData::m_pDrillInput", __FILE__, __LINE__);
    assertNotNull(inputs.penetrationRateCalculation, "ManualDrillFeedControlData::m_pPenetrationRateCalculation",
                  __FILE__, __LINE__);
    assertNotNull(inputs.eventService, "ManualDrillFeedControlData::m_pEventService", __FILE__, __LINE__);
    assertNotNull(inputs.eventReport, "ManualDrillFeedControlData::m_pEventReport", __FILE__, __LINE__);
    assertNotNull(inputs.drillCommandBroker, "ManualDrillFeedControlData::m_pDrillCommandBroker", __FILE__, __LINE__);
    followPoints();
    m_eventEntry.enter(inputs.eventService, &m_handler);
    // Gives the mean as many zeros as the size it was created with, so that it starts from 0.0 and
    // not from an empty set.
    for (int i = 0; i < 100; ++i) {
        m_pressureMean.add(0.0);
    }
}

// Both elements of a pair are followed, so the cached values of the mode not in use stay current
// and are ready when reamingOn changes.
void ManualDrillFeedControlData::followPoints()
{
    for (zel::datapoint::FloatVectorDatapoint* vector :
         {&m_items.orderedPenetrationRate, &m_items.userMaxPenetrationRate, &m_items.flowFollowOffset,
          &m_items.collaringPenetrationRate, &m_items.collaringPressureActuation, &m_items.collaringFlowActuation,
          &m_items.antiJamRestartFraction}) {
        m_followed.follow(vector->getElement(0));
        m_followed.follow(vector->getElement(1));
    }
    m_followed.follow(m_items.controlType);
    for (zel::datapoint::BoolVectorDatapoint* vector :
         {&m_items.useRampSetpoint, &m_items.useRampSetpointAtRestart, &m_items.fastFlowDecrease}) {
        m_followed.follow(vector->getElement(0));
        m_followed.follow(vector->getElement(1));
    }
    m_followed.follow(m_items.reamingOn);
    m_followed.follow(m_items.drillFeedControlOn);
    m_followed.follow(m_items.loadingParameters);
    m_followed.follow(m_items.developerLogOn);
}

// Comparing with invert copies the flags when it is false and negates them when it is true.
// useRampSetpointAtRestart is taken negated, because m_noRampAtRestart holds the opposite meaning.
void ManualDrillFeedControlData::takeFlags(zel::datapoint::BoolVectorDatapoint& vector, bool (&pair)[2], bool invert)
{
    pair[0] = vector.getElement(0).get() != invert;
    pair[1] = vector.getElement(1).get() != invert;
}

// Finds the changed point by address and refreshes the matching copy. Pairs are reread as a whole,
// and where the regulation keeps a setting of its own it gets the value for the current mode.
void ManualDrillFeedControlData::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    IDrillFeedControlFsm& dfc = *m_pDrillFeedControlFSM;
    if (isElementOfPair(datapoint, m_items.orderedPenetrationRate)) {
        // While parameters load, a rate could be compared with a maximum that is still old, so
        // rates wait for the end of loading.
        if (m_parametersLoaded) {
            takeOrderedPenetrationRates();
        }
    } else if (isElementOfPair(datapoint, m_items.userMaxPenetrationRate)) {
        if (m_parametersLoaded) {
            applyMaximumPenetrationRates();
        }
    } else if (isElementOfPair(datapoint, m_items.flowFollowOffset)) {
        takePair(m_items.flowFollowOffset, m_flowFollowOffset);
        dfc.setFlowFollowOffset(m_flowFollowOffset[mode()]);
    } else if (isElementOfPair(datapoint, m_items.collaringPressureActuation)) {
        takePair(m_items.collaringPressureActuation, m_collaringPressureActuation);
    } else if (isElementOfPair(datapoint, m_items.collaringFlowActuation)) {
        takePair(m_items.collaringFlowActuation, m_collaringFlowActuation);
    } else if (isElementOfPair(datapoint, m_items.antiJamRestartFraction)) {
        takePair(m_items.antiJamRestartFraction, m_antiJamRestartFraction);
    } else if (&datapoint == &m_items.controlType) {
        dfc.setControlType(m_items.controlType.get());
    } else if (isElementOfPair(datapoint, m_items.useRampSetpoint)) {
        takeFlags(m_items.useRampSetpoint, m_rampSetpoint);
    } else if (isElementOfPair(datapoint, m_items.useRampSetpointAtRestart)) {
        takeFlags(m_items.useRampSetpointAtRestart, m_noRampAtRestart, true);
    } else if (isElementOfPair(datapoint, m_items.fastFlowDecrease)) {
        takeFlags(m_items.fastFlowDecrease, m_fastFlowDecrease);
        dfc.setUseFlowDecreaseAtStart(m_fastFlowDecrease[mode()]);
    } else if (&datapoint == &m_items.reamingOn) {
        // The index must change first, since the calls below select their values by mode.
        m_modeIndex = m_items.reamingOn.get();
        if (m_parametersLoaded) {
            dfc.setOrderedPenetrationRate(m_orderedPenRate[mode()]);
            handOverModeSettings();
        }
        decideCollaring();
    } else if (&datapoint == &m_items.drillFeedControlOn) {
        // Stored actuations are dropped on switching on as well as off, before the states hear of
        // it.
        dfc.clearStoredActuations();
        post(m_items.drillFeedControlOn.get() ? sharedEvent<EvEnableDFC>() : sharedEvent<EvDisableDFC>());
    } else if (isElementOfPair(datapoint, m_items.collaringPenetrationRate)) {
        takePair(m_items.collaringPenetrationRate, m_collaringPenRate);
        if (m_parametersLoaded) {
            decideCollaring();
        }
    } else if (&datapoint == &m_items.loadingParameters) {
        // When loading ends the maximum rates go first, because setOrderedPenetrationRate() checks
        // the ordered rates against them. With the order turned round, a new ordered rate would be
        // cut to the old maximum.
        m_parametersLoaded = !m_items.loadingParameters.get();
        if (m_parametersLoaded) {
            applyMaximumPenetrationRates();
            takeOrderedPenetrationRates();
            handOverModeSettings();
            m_collaringActive = isCollaringWanted();
        }
    } else if (&datapoint == &m_items.developerLogOn) {
        m_developerLogOn = m_items.developerLogOn.get();
        dfc.setDeveloperLogOn(m_developerLogOn);
    }
}

// An ordered rate above the maximum is not stored; the maximum is written to the datapoint instead
// and comes back as a change of that followed point. With a maximum of 2.0, an order of 2.5 is
// rewritten to 2.0, which then passes because 2.0 is not less than 2.0.
void ManualDrillFeedControlData::setOrderedPenetrationRate(double value, int i)
{
    if (m_maxPenRate[i] < value) {
        m_items.orderedPenetrationRate.getElement(i).set(static_cast<float>(m_maxPenRate[i]));
        return;
    }
    m_orderedPenRate[i] = value;
    // The regulation gets the rate of the current mode, which need not be the element just set.
    m_pDrillFeedControlFSM->setOrderedPenetrationRate(m_orderedPenRate[mode()]);
    decideCollaring();
}

void ManualDrillFeedControlData::takeOrderedPenetrationRates()
{
    for (int i = 0; i < 2; ++i) {
        setOrderedPenetrationRate(m_items.orderedPenetrationRate.getElement(i).get(), i);
    }
}

// Lowering a maximum pulls down an ordered rate above it by way of the datapoint; the cached rate
// follows when that change is handled.
void ManualDrillFeedControlData::applyMaximumPenetrationRates()
{
    for (int i = 0; i < 2; ++i) {
        m_maxPenRate[i] = m_items.userMaxPenetrationRate.getElement(i).get();
        if (m_orderedPenRate[i] > m_maxPenRate[i]) {
            m_items.orderedPenetrationRate.getElement(i).set(static_cast<float>(m_maxPenRate[i]));
        }
    }
}

// Needed whenever the mode or the whole parameter set changes, since the regulation holds settings
// for one mode. Actuations stored under the old settings are dropped with them.
void ManualDrillFeedControlData::handOverModeSettings()
{
    m_pDrillFeedControlFSM->setFlowFollowOffset(m_flowFollowOffset[mode()]);
    m_pDrillFeedControlFSM->setUseFlowDecreaseAtStart(m_fastFlowDecrease[mode()]);
    m_pDrillFeedControlFSM->clearStoredActuations();
}

// Collaring applies while its rate lies above the ordered one: 1.0 against an order of 0.6 asks
// for it, an order of 1.0 ends it. Without permitted penetration rate control it is not wanted.
bool ManualDrillFeedControlData::isCollaringWanted() const
{
    return m_collaringPenRate[mode()] > m_orderedPenRate[mode()] && m_penRateAllowed;
}

// Acts on a change of the decision, so repeated calls with the same rates do nothing. Rotation
// control is suppressed for as long as collaring lasts, and the running regulation is told just
// when it is active.
void ManualDrillFeedControlData::decideCollaring()
{
    const bool collaring = isCollaringWanted();
    if (collaring && !m_collaringActive) {
        m_collaringActive = true;
        m_pBitForceControlParam->setRotationControlSuppressed(true);
        if (m_pDrillFeedControlFSM->isActive()) {
            m_pDrillFeedControlFSM->enterCollaring(m_collaringPressureActuation[mode()]);
        }
    } else if (!collaring && m_collaringActive) {
        m_collaringActive = false;
        m_pBitForceControlParam->setRotationControlSuppressed(false);
        // The clearing comes before the storing; the other way round it would follow the store and
        // hit the collaring actuations just kept.
        m_pDrillFeedControlFSM->clearStoredActuations();
        if (m_pDrillFeedControlFSM->isActive()) {
            m_pDrillFeedControlFSM->storeCollaringActuations();
        }
    }
}

void ManualDrillFeedControlData::execute()
{
    // The ordered bit force is set first so that this cycle's regulation already uses it.
    // EvExecuteManDFC comes after the regulation and makes the handler check whether to start or
    // to stop.
    m_pDrillFeedControlFSM->setOrderedBitForce(m_pBitForceControlParam->getOrderedWob());
    m_pDrillFeedControlFSM->execute();
    post(sharedEvent<EvExecuteManDFC2>());
    post(sharedEvent<EvExecuteManDFC>());
    // Logs just while the regulation is inactive, on one call in four: three calls raise the
    // counter to 3 and return, the fourth sets it back to 0 and writes.
    if (!m_developerLogOn || m_pDrillFeedControlFSM->isActive()) {
        return;
    }
    if (++m_logCounter < 4) {
        return;
    }
    m_logCounter = 0;
    ZelString text;
    text.format("MDFC:\t%d\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f", m_modeIndex, m_pThrustLever->getPressure(),
                m_pThrustLever->getFlow(), m_pDrillInput->getAbsFilteredNetForce(), m_pDrillInput->getRawPressure2(),
                m_pDrillInput->getRawPressure1(), m_pPenetrationRateCalculation->getPenetrationRate());
    if (m_pDeveloperLog != nullptr) {
        m_pDeveloperLog->store(text, 0);
    }
}

// Reading has a side effect: the value enters the mean from which a restart after a jam is
// derived. Extra calls would therefore shift that mean.
double ManualDrillFeedControlData::getPressureActuation()
{
    const double value = m_pDrillFeedControlFSM->getPressureActuation();
    m_pressureMean.add(value);
    return value;
}

bool ManualDrillFeedControlData::isBitForceStartReached() const
{
    return m_pBitForceControlParam->getStartRotationControlWob() < m_pDrillInput->getAbsFilteredNetForce();
}

// A minimum of 0 or less switches the check off. Otherwise the force must lie above it: with a
// minimum of 5.0, exactly 5.0 is not sufficient.
bool ManualDrillFeedControlData::isBitForceSufficient() const
{
    const double minimum = m_pBitForceControlParam->getOnRotationControlWob();
    return minimum <= 0.0 || m_pDrillInput->getAbsFilteredNetForce() > minimum;
}

// Picks the start actuations for drilling with bit force. While automatic drilling runs, this and
// the two methods below leave the regulation alone.
void ManualDrillFeedControlData::startBitForceRegulation()
{
    if (m_autoDrillingRunning) {
        return;
    }
    double p = 0.0;
    double f = 0.0;
    if (m_jamFeedStopped == 0) {
        p = m_pThrustLever->getPressure();
        f = m_pThrustLever->getFlow();
    } else if (m_jamFeedStopped == 1) {
        // After a jam stop, pressure and flow both start from a fraction of the mean pressure
        // actuation: a mean of 100 and a fraction of 0.7 give 70 for each.
        p = f = m_pressureMean.mean() * m_antiJamRestartFraction[mode()];
    } else {
        DebugInfo::reportAssert(kMdfcSource, __LINE__);
        return;
    }
    // A restart needs the ramp enabled for this mode, its use at restart disabled, and a last
    // actuation to go back to. If one is missing, a normal start is made.
    if (m_rampSetpoint[mode()] && m_noRampAtRestart[mode()] && m_pDrillFeedControlFSM->hasLastActuation()) {
        m_pDrillFeedControlFSM->restartBitForceControl(p, f);
    } else {
        m_pDrillFeedControlFSM->startBitForceControl(p, f);
    }
}

void ManualDrillFeedControlData::startCollaringRegulation()
{
    if (m_autoDrillingRunning) {
        return;
    }
    // Kept values from an earlier collaring take precedence over the parameters of the current
    // mode.
    if (m_pDrillFeedControlFSM->hasCollaringRestartValues()) {
        m_pDrillFeedControlFSM->restartCollaringControl();
    } else {
        m_pDrillFeedControlFSM->startCollaringControl(m_collaringPressureActuation[mode()],
                                                      m_collaringFlowActuation[mode()]);
    }
}

void ManualDrillFeedControlData::stopRegulation()
{
    if (!m_autoDrillingRunning) {
        m_pDrillFeedControlFSM->stop();
    }
}

// Writes on a change only, so the states can set the same symbol repeatedly without new writes to
// the datapoint.
void ManualDrillFeedControlData::setSymbolStatus(long value)
{
    if (value != m_lastSymbolStatus) {
        m_lastSymbolStatus = value;
        m_items.symbolStatus.set(value);
    }
}

void ManualDrillFeedControlData::reportEvent(long number)
{
    m_pEventReport->report(static_cast<std::int32_t>(number), zel::eventreport::EventReporting::reportingIdent());
}

void ManualDrillFeedControlData::requestStopFeed()
{
    m_pDrillCommandBroker->postCommand(rb::drillfsm::DrillCmd_StopFeedLeaveRotationOn);
}

} // namespace rb::drillControl::drillFeedControl
