/*
 * Regulates the bit force with a state machine driven by how far the measured force lies from the
 * ordered one. Each regulate() call sorts that difference into one of five bands, has the state
 * for the band entered if it changed, and then has that state act on the valve output. The states
 * share the ramp, the approach flag, the direction of the last hysteresis step and the output
 * through the machine. startControl() leads from idle into a band state, and stopControl() resets
 * the output.
 */
#include "DrillControl/BitForceControlFSM.h"

#include <cmath>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace rb::drillControl::drillFeedControl {

namespace {

using BfcIndex = BitForceControlFSM::StateIndex;

// The state a band leads to from idle.
BfcIndex stateOfBand(int band)
{
    // Indexed by band, from 0, furthest below the ordered force, to 4, furthest above it. The
    // table keeps band numbers independent of the order of the state indices.
    static const BfcIndex kStates[] = {BitForceControlFSM::kBelowRampSetpoint, BitForceControlFSM::kBelowOutside,
                                       BitForceControlFSM::kBelowNear, BitForceControlFSM::kAboveNear,
                                       BitForceControlFSM::kAboveOutside};
    // A band outside 0 to 4 ends up in kAboveOutside: both -1 and 7 use entry 4.
    return kStates[band < 0 || band > 4 ? 4 : band];
}

class BFCStateIdle : public BandSubState<BitForceControlFSM> {
public:
    using BandSubState::BandSubState;
    void onEntry() override
    {
        m_fsm.trace("BFCStateIdle entry\n");
        m_fsm.setStateCode(0);
        m_fsm.setApproach(false);
        // Treated as if the last step went up, so a start below the target adds no hysteresis,
        // while a start in kAboveOutside takes its step down.
        m_fsm.setLastStepUp(true);
    }
    void onStart() override
    {
        const BfcIndex target = stateOfBand(m_fsm.getBand());
        // Coming from idle, the force still has to be brought to the target. Without the flag
        // kBelowNear would only hold the output.
        if (target == BitForceControlFSM::kBelowNear) {
            m_fsm.setApproach(true);
        }
        m_fsm.changeState(target);
    }
};

// One class serves all five bands, with m_self choosing the behaviour. The outside and ramp states
// regulate on each cycle, kBelowNear only during an approach, and kAboveNear holds the output,
// which leaves a dead zone around the target.
class BFCBandState : public BandState<BitForceControlFSM> {
public:
    using BandState::BandState;
    void onEntry() override
    {
        BandState::onEntry();
        switch (m_self) {
        case BitForceControlFSM::kBelowRampSetpoint:
            // The shift must come before startRamp(), because hysteresisStep() stops the ramp.
            shiftUpAfterDownStep();
            m_fsm.startRamp();
            m_fsm.setStateCode(1);
            break;
        case BitForceControlFSM::kBelowOutside:
            shiftUpAfterDownStep();
            m_fsm.setStateCode(2);
            break;
        case BitForceControlFSM::kBelowNear:
            m_fsm.setStateCode(3);
            break;
        case BitForceControlFSM::kAboveNear:
            m_fsm.setStateCode(4);
            m_fsm.setApproach(false);
            break;
        case BitForceControlFSM::kAboveOutside:
            // The step down is taken once per change of direction. With output 50 and hysteresis 4
            // the first entry gives 46; going to kAboveNear and back changes nothing more until a
            // below state has shifted up again.
            if (m_fsm.isLastStepUp()) {
                m_fsm.setLastStepUp(false);
                m_fsm.hysteresisStep(-1);
            }
            m_fsm.setStateCode(5);
            m_fsm.setApproach(false);
            break;
        default:
            break;
        }
    }
    void onExit() override
    {
        // A ramp left running would go on limiting the setpoint in step() after the state has
        // changed.
        if (m_self == BitForceControlFSM::kBelowRampSetpoint) {
            m_fsm.stopRamp();
        }
    }
    void onRegulate() override
    {
        switch (m_self) {
        case BitForceControlFSM::kBelowRampSetpoint:
            m_fsm.step(1.0);
            m_fsm.followRamp();
            break;
        case BitForceControlFSM::kBelowOutside:
            m_fsm.step(1.0);
            break;
        case BitForceControlFSM::kBelowNear:
            // Once the target is met, the output is held here until a new approach begins. Entry
            // from kAboveNear does not begin one.
            if (m_fsm.isApproaching()) {
                m_fsm.step(1.0);
                if (m_fsm.isOnTarget()) {
                    m_fsm.setApproach(false);
                }
            }
            break;
        case BitForceControlFSM::kAboveOutside:
            m_fsm.step(m_fsm.boostFactor());
            break;
        default:
            break;
        }
    }
    void onCheckBand() override
    {
        const int band = m_fsm.getBand();
        // A ramp brings the force closer, so band 1 is reached on the way. Changing to
        // kBelowOutside then would stop the ramp and let the full ordered force through at once.
        if (m_self == BitForceControlFSM::kBelowRampSetpoint && band == 1) {
            return; // the ramp state is left for the near and above bands only
        }
        const BfcIndex target = stateOfBand(band);
        // Entering the same state again would restart its ramp and repeat its trace.
        if (target == m_self) {
            return;
        }
        // Crossing down from kAboveNear means the target was just passed, so the output stays
        // held. From the other states the force still has to be regulated in.
        if (target == BitForceControlFSM::kBelowNear && m_self != BitForceControlFSM::kAboveNear) {
            m_fsm.setApproach(true);
        }
        m_fsm.changeState(target);
    }

private:
    void shiftUpAfterDownStep()
    {
        if (!m_fsm.isLastStepUp()) {
            m_fsm.setLastStepUp(true);
            m_fsm.hysteresisStep(+1);
        }
    }
};

} // namespace

BitForceControlFSM::BitForceControlFSM(FeedPilotReamRegulator& pressureValve, FeedPilotReamRegulator& flowValve,
                                       IBitForceControlParam& param, IDrillDirection& drillDirection,
                                       IThrustCylinderCalculations& calculations,
                                       ruDedu::tools::IDebugLogger& debugLogger, IRBDrillInput& drillInput,
                                       const BitForceControlItems& items, ZelStopWatch::TickSource ticks)
    : BandRegulator(pressureValve, flowValve, items.pressureValveHysteresis, items.flowValveHysteresis,
                    items.reamingOn, debugLogger),
      m_param(param),
      m_drillDirection(drillDirection),
      m_calculations(calculations),
      m_drillInput(drillInput),
      m_items(items),
      m_ramp(ticks)
{
    m_states[kRoot] = std::make_unique<BandRootState<BitForceControlFSM>>(*this);
    m_states[kIdle] = std::make_unique<BFCStateIdle>(*this);
    m_states[kBelowRampSetpoint] =
        std::make_unique<BFCBandState>(*this, kBelowRampSetpoint, "BFCStateBelowRampSetpoint entry\n");
    m_states[kBelowNear] = std::make_unique<BFCBandState>(*this, kBelowNear, "BFCStateBelowNear entry\n");
    m_states[kAboveNear] = std::make_unique<BFCBandState>(*this, kAboveNear, "BFCStateAboveNear entry\n");
    m_states[kBelowOutside] = std::make_unique<BFCBandState>(*this, kBelowOutside, "BFCStateBelowOutside entry\n");
    m_states[kAboveOutside] = std::make_unique<BFCBandState>(*this, kAboveOutside, "BFCStateAboveOutside entry\n");
    const zel::datapoint::DatapointSubscription subscription(false, true, this);
    m_items.useRampSetpoint.getElement(0).subscribe(subscription);
    m_items.useRampSetpoint.getElement(1).subscribe(subscription);
    start({{&m_items.boostFactor, m_boostFactor},
           {&m_items.rampRate, m_rampRate},
           {&m_items.rampBandFactor, m_rampBandFactor}});
}

BitForceControlFSM::~BitForceControlFSM()
{
    // The subscriptions carry a pointer to this object, so both must be gone before it is.
    m_items.useRampSetpoint.getElement(0).unsubscribe(this);
    m_items.useRampSetpoint.getElement(1).unsubscribe(this);
}

void BitForceControlFSM::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    for (int i = 0; i < 2; ++i) {
        if (&datapoint == &m_items.useRampSetpoint.getElement(i)) {
            m_useRampSetpoint[i] = m_items.useRampSetpoint.getElement(i).get();
            return;
        }
    }
    BandRegulator::onDatapointChanged(datapoint);
}

// The order matters: classifyBand() needs the new ordered force, onCheckBand() needs the new band,
// and regulating last lets a newly entered state act in the same cycle.
void BitForceControlFSM::regulate(double orderedForce)
{
    m_orderedForce = orderedForce;
    classifyBand();
    m_states[kRoot]->onCheckBand();
    m_states[kRoot]->onRegulate();
}

void BitForceControlFSM::stopControl(double output)
{
    m_ramp.stop();
    m_states[kRoot]->onStop();
    // Uses the ordered force of the last regulate() call. The band found here is the one idle
    // reads if startControl() continues with onStart().
    classifyBand();
    resetOutput(output);
}

void BitForceControlFSM::startControl(double output)
{
    stopControl(output);
    // Started after the reset, so a hysteresis step taken on entry is not overwritten by it.
    m_states[kRoot]->onStart();
}

void BitForceControlFSM::usePressureValve()
{
    useValve(m_pPressureValveController, m_pressureValveHysteresis);
}

void BitForceControlFSM::useFlowValve()
{
    useValve(m_pFlowValveController, m_flowValveHysteresis);
}

void BitForceControlFSM::log(IDeveloperLogStoreBase* sink)
{
    if (!isLogDue(sink)) {
        return;
    }
    // The eighth value field is always 0.00.
    ZelString text;
    // The setpoints and the measured pressure date from the last step(), so they stand still while
    // the output is held; the forces and raw pressures are read now.
    text.format("BFC:\t%i\t%i\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f", m_stateCode, m_modeIndex,
                m_effectiveSetpoint, m_drillInput.getAbsFilteredNetForce(), m_pressureSetpoint, m_measuredPressure,
                m_drillInput.getRawPressure2(), m_drillInput.getRawPressure1(), m_output, 0.0);
    sink->store(text, 0);
}

// Sorts ordered minus measured force. With a below band of 20, a ramp factor of 3 and an above
// band of 10, a difference of 70 gives band 0 (band 1 if the ramp is not enabled), 30 gives 1, 20
// gives 2, -10 gives 3 and -12 gives 4.
void BitForceControlFSM::classifyBand()
{
    const int i = mode();
    const double d = m_orderedForce - m_drillInput.getAbsFilteredNetForce();
    const double below = m_param.getBelowBand();
    if (d >= 0.0) {
        if (d > below * m_rampBandFactor[i] && m_useRampSetpoint[i] && m_rampAllowed) {
            m_band = 0;
        } else if (d > below) {
            m_band = 1;
        } else {
            m_band = 2;
        }
    } else {
        m_band = d < -m_param.getAboveBand() ? 4 : 3;
    }
    m_onTarget = std::fabs(d) <= m_param.getOnTargetBand();
}

// Corrects the force for the drilling direction before converting it. A corrected force of zero or
// less gives pressure 0.0, as does having no drilling direction.
double BitForceControlFSM::forceToPressure(double force) const
{
    if (m_drillDirection.isDrillingDownwards()) {
        const double c = force - m_drillInput.getNetForceOffset() + m_drillInput.getReservedValue1();
        return c > 0.0 ? m_calculations.calcRodPressure(c) : 0.0;
    }
    if (m_drillDirection.isDrillingUpwards()) {
        const double c = m_drillInput.getNetForceOffset() + force + m_drillInput.getReservedValue2();
        return c > 0.0 ? m_calculations.calcCapPressure(c) : 0.0;
    }
    return 0.0;
}

void BitForceControlFSM::step(double timeFactor)
{
    m_effectiveSetpoint = m_orderedForce;
    if (m_ramp.isRunning()) {
        const double r = m_ramp.getPresentValue();
        // The ramp only ever lowers the setpoint. An ordered force reduced below the ramp value
        // takes effect at once.
        if (m_effectiveSetpoint > r) {
            m_effectiveSetpoint = r;
            m_items.rampSetpointDisplay.set(static_cast<float>(r));
        }
    }
    m_pressureSetpoint = forceToPressure(m_effectiveSetpoint);
    if (m_drillDirection.isDrillingDownwards()) {
        m_measuredPressure = m_drillInput.getRawPressure2();
        m_pController->setActualValue(m_drillInput.getFilteredPressure2());
    } else if (m_drillDirection.isDrillingUpwards()) {
        m_measuredPressure = m_drillInput.getRawPressure1();
        m_pController->setActualValue(m_drillInput.getFilteredPressure1());
    } else {
        // With no direction forceToPressure() has also returned 0.0, so the control error below
        // becomes 0.
        DebugInfo::reportAssert("BitForceControlActions", 257);
        m_measuredPressure = 0.0;
        m_pController->setActualValue(0.0);
    }
    // The error is formed from the raw pressure, while the controller's actual value above is the
    // filtered one.
    m_pController->setControlError(m_pressureSetpoint - m_measuredPressure);
    m_output = m_pController->calculate(timeFactor);
}

double BitForceControlFSM::boostFactor() const
{
    const double force = m_drillInput.getAbsFilteredNetForce();
    // Without two positive forces there is nothing sensible to compare, so the time factor stays
    // neutral.
    if (force <= 0.0 || m_orderedForce <= 0.0) {
        return 1.0;
    }
    return aboveBandBoost(m_boostFactor[mode()], m_orderedForce, force);
}

void BitForceControlFSM::hysteresisStep(int sign)
{
    m_ramp.stop();
    const double y = m_output + sign * hysteresis();
    // The controller is reset to the shifted value as well, so that its next calculation starts
    // from there and does not undo the step.
    m_pController->resetTo(y);
    m_output = y;
}

// Starts half a below band above the measured force, so there is a control error from the
// beginning. With force 100, band 20, ordered 300 and rate 10 per second, it runs from 110 to 300
// in 19000 ms. A rate of zero or less gives duration 0.
void BitForceControlFSM::startRamp()
{
    const int i = mode();
    const double from = m_drillInput.getAbsFilteredNetForce() + 0.5 * m_param.getBelowBand();
    const double to = m_orderedForce;
    std::int32_t durationMs = 0;
    if (m_rampRate[i] > 0.0) {
        durationMs = static_cast<std::int32_t>((to - from) / m_rampRate[i] * 1000.0);
    }
    m_ramp.start(from, to, durationMs);
}

void BitForceControlFSM::followRamp()
{
    // A running ramp keeps its old target. Only after it has ended does a change of the ordered
    // force by more than 1.0 start another.
    if (!m_ramp.isRunning() && std::fabs(m_orderedForce - m_ramp.getTarget()) > 1.0) {
        startRamp();
    }
}

} // namespace rb::drillControl::drillFeedControl
