/*
 * Regulates the feed output so that the measured penetration rate approaches the ordered one.
 * setValues() stores both rates and derives the tolerance, then regulate() sorts their difference
 * into one of four bands, switches to the state of that band and lets it adjust the output. The
 * two bands near the target hold the output, while the outer ones call the selected valve
 * controller. setValues() has to run before regulate(), since the band depends on the values it
 * stores. Crossing from one outer band to the other adds a hysteresis step to the output.
 */
#include "DrillControl/PenetrationRateControlFSM.h"

#include <cmath>

#include "ZelBasic/ZelString.h"

namespace rb::drillControl::drillFeedControl {

namespace {

using PrcIndex = PenetrationRateControlFSM::StateIndex;

// Idle marks the last step as upward. A first entry into the above-outside band therefore takes a
// downward hysteresis step, while a first entry into below-outside takes none. On start it
// classifies the stored values and goes directly to the matching band.
class PRCStateIdle : public BandSubState<PenetrationRateControlFSM> {
public:
    using BandSubState::BandSubState;
    void onEntry() override
    {
        m_fsm.trace("PRCStateIdle entry\n");
        m_fsm.setLastStepUp(true);
    }
    void onStart() override
    {
        m_fsm.classifyBand();
        m_fsm.changeState(m_fsm.stateOfBand());
    }
};

// A state of one band; below near and above near hold the output.
class PRCBandState : public BandState<PenetrationRateControlFSM> {
public:
    using BandState::BandState;
    // The hysteresis step is taken only when the direction reverses. Going from above outside to
    // above near and back takes no second step; it needs a visit to below outside in between.
    void onEntry() override
    {
        BandState::onEntry();
        if (m_self == PenetrationRateControlFSM::kBelowOutside && !m_fsm.isLastStepUp()) {
            m_fsm.setLastStepUp(true);
            m_fsm.hysteresisStep(+1);
        } else if (m_self == PenetrationRateControlFSM::kAboveOutside && m_fsm.isLastStepUp()) {
            m_fsm.setLastStepUp(false);
            m_fsm.hysteresisStep(-1);
        }
    }
    void onRegulate() override
    {
        if (m_self == PenetrationRateControlFSM::kBelowOutside) {
            m_fsm.plainStep();
        } else if (m_self == PenetrationRateControlFSM::kAboveOutside) {
            m_fsm.boostedStep();
        }
    }
    void onCheckBand() override
    {
        const PrcIndex target = m_fsm.stateOfBand();
        // Changing only to a different state keeps the entry action from running again in every
        // cycle.
        if (target != m_self) {
            m_fsm.changeState(target);
        }
    }
};

} // namespace

// The base class receives the pressure and flow valves; the collaring valve is kept here. start()
// pairs each parameter datapoint with the member array that setValues() and boostedStep() read by
// mode.
PenetrationRateControlFSM::PenetrationRateControlFSM(
    FeedPilotReamRegulator& pressureValve, FeedPilotReamRegulator& flowValve,
    FeedPilotReamRegulator& collaringFlowValve, ruDedu::tools::IDebugLogger& debugLogger,
    zel::datapoint::FloatVectorDatapoint& minErrorAbsolute, zel::datapoint::FloatVectorDatapoint& minErrorPercent,
    zel::datapoint::FloatVectorDatapoint& deadbandPercent, zel::datapoint::FloatVectorDatapoint& boostFactor,
    zel::datapoint::FloatVectorDatapoint& collaringBoostFactor,
    zel::datapoint::FloatVectorDatapoint& pressureValveHysteresis,
    zel::datapoint::FloatVectorDatapoint& flowValveHysteresis, zel::datapoint::LongDatapoint& reamingOn)
    : BandRegulator(pressureValve, flowValve, pressureValveHysteresis, flowValveHysteresis, reamingOn, debugLogger),
      m_pCollaringFlowValveController(&collaringFlowValve)
{
    m_states[kRoot] = std::make_unique<BandRootState<PenetrationRateControlFSM>>(*this);
    m_states[kIdle] = std::make_unique<PRCStateIdle>(*this);
    m_states[kBelowNear] = std::make_unique<PRCBandState>(*this, kBelowNear, "PRCStateBelowNear entry\n");
    m_states[kAboveNear] = std::make_unique<PRCBandState>(*this, kAboveNear, "PRCStateAboveNear entry\n");
    m_states[kBelowOutside] = std::make_unique<PRCBandState>(*this, kBelowOutside, "PRCStateBelowOutside entry\n");
    m_states[kAboveOutside] = std::make_unique<PRCBandState>(*this, kAboveOutside, "PRCStateAboveOutside entry\n");
    start({{&minErrorAbsolute, m_minErrorAbsolute},
           {&minErrorPercent, m_minErrorPercent},
           {&deadbandPercent, m_deadbandPercent},
           {&boostFactor, m_boostFactor},
           {&collaringBoostFactor, m_collaringBoostFactor}});
}

// Unlike stop(), this also sets the output to the given value.
void PenetrationRateControlFSM::stopControl(double output)
{
    m_states[kRoot]->onStop();
    resetOutput(output);
}

// The order matters: the band is classified first, then the state follows it, and only then does
// the state of the new band regulate. An entry step can thus change m_output before the controller
// runs in the same cycle.
double PenetrationRateControlFSM::regulate()
{
    classifyBand();
    m_states[kRoot]->onCheckBand();
    m_states[kRoot]->onRegulate();
    return m_output;
}

// Stops first, so that control starts from the given output and not from a state left over from
// the previous run.
void PenetrationRateControlFSM::startControl(double output)
{
    stopControl(output);
    m_states[kRoot]->onStart();
}

void PenetrationRateControlFSM::stop()
{
    m_states[kRoot]->onStop();
}

bool PenetrationRateControlFSM::setValues(double ordered, double measured)
{
    const int i = mode();
    m_ordered = ordered;
    m_measured = measured;
    m_pController->setControlError(ordered - measured);
    const double c = measured * m_minErrorPercent[i] / 100.0;
    // The tolerance is a percentage of the measured rate with an absolute lower bound, which
    // collaring ignores. With 20 measured, 5 percent and a minimum of 2, c is 1: the tolerance is
    // 2 normally and 1 while collaring.
    m_tolerance = (c >= m_minErrorAbsolute[i] || m_collaring) ? c : m_minErrorAbsolute[i];
    m_deadband = measured * m_deadbandPercent[i] / 100.0;
    m_pController->setDeadband(m_deadband);
    m_pController->setActualValue(measured);
    // On target means within 1 percent of the measured rate. At 10 measured, an order of 10.05 is
    // on target and 10.2 is not; at 0 measured, only an order of 0 is.
    m_onTarget = std::fabs(ordered - measured) <= measured * 0.01;
    return m_onTarget;
}

void PenetrationRateControlFSM::selectController(int type)
{
    // The collaring valve shares the hysteresis of the flow valve. An unknown type leaves the
    // current valve selected.
    switch (type) {
    case 0:
        useValve(m_pPressureValveController, m_pressureValveHysteresis);
        break;
    case 1:
        useValve(m_pFlowValveController, m_flowValveHysteresis);
        break;
    case 2:
        useValve(m_pCollaringFlowValveController, m_flowValveHysteresis);
        break;
    default:
        break;
    }
}

void PenetrationRateControlFSM::log(IDeveloperLogStoreBase* sink)
{
    if (!isLogDue(sink)) {
        return;
    }
    ZelString text;
    text.format("PenRate \t%i \t%i \t%.2f \t%.2f \t%.2f", m_band, m_modeIndex, m_ordered, m_measured, m_output);
    sink->store(text, 0);
}

// Bands run from 0, far too slow, to 3, far too fast. With 10 ordered and a tolerance of 1,
// measured rates of 8, 9.5, 10.5 and 12 give bands 0, 1, 2 and 3. A difference exactly equal to
// the tolerance still counts as near, and no difference at all is band 1.
void PenetrationRateControlFSM::classifyBand()
{
    const double d = m_ordered - m_measured;
    const double t = m_tolerance;
    if (d > t) {
        m_band = 0;
    } else if (d >= 0.0) {
        m_band = 1;
    } else if (d >= -t) {
        m_band = 2;
    } else {
        m_band = 3;
    }
}

PenetrationRateControlFSM::StateIndex PenetrationRateControlFSM::stateOfBand() const
{
    // Indexed by m_band, so the order must match the numbers assigned in classifyBand().
    static const StateIndex kStates[] = {kBelowOutside, kBelowNear, kAboveNear, kAboveOutside};
    return kStates[m_band];
}

void PenetrationRateControlFSM::plainStep()
{
    m_output = m_pController->calculate(1.0);
}

void PenetrationRateControlFSM::boostedStep()
{
    const int i = mode();
    double boost = 1.0;
    // The controller in use decides the boost: the collaring valve takes its configured factor
    // directly. The other valves derive one from both rates, which needs both above 0; otherwise
    // the boost stays 1.0 as in plainStep().
    if (m_pController == m_pCollaringFlowValveController) {
        boost = m_collaringBoostFactor[i];
    } else if (m_ordered > 0.0 && m_measured > 0.0) {
        boost = aboveBandBoost(m_boostFactor[i], m_ordered, m_measured);
    }
    m_output = m_pController->calculate(boost);
}

void PenetrationRateControlFSM::hysteresisStep(int sign)
{
    const double h = hysteresis();
    if (h != 0.0) {
        // The shifted output goes through the controller so that its next calculation continues
        // from there. With an output of 50 and a hysteresis of 2, a sign of -1 asks for 48.
        m_output = m_pController->resetTo(m_output + sign * h);
    }
}

} // namespace rb::drillControl::drillFeedControl
