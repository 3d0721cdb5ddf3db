#include "DrillControl/PenetrationRateControlFSM.h"

#include <cmath>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace rb {
namespace drillControl {
namespace drillFeedControl {

namespace {

using PrcIndex = PenetrationRateControlFSM::StateIndex;

class PRCControlStateRoot : public PenetrationRateControlState {
public:
    using PenetrationRateControlState::PenetrationRateControlState;
    void link() override { setActiveChild(m_fsm.state(PenetrationRateControlFSM::kIdle)); }
};

class PRCStateIdle : public PenetrationRateControlState {
public:
    using PenetrationRateControlState::PenetrationRateControlState;
    void link() override { setParent(m_fsm.state(PenetrationRateControlFSM::kRoot)); }
    void onEntry() override
    {
        m_fsm.trace("PRCStateIdle entry\n");
        m_fsm.setLastStepUp(true);
    }
    void onStop() override {}
    void onStart() override
    {
        m_fsm.classifyBand();
        m_fsm.changeState(m_fsm.stateOfBand());
    }
    void onRegulate() override {}
    void onCheckBand() override {}
};

// A state of one band; below near and above near hold the output.
class PRCBandState : public PenetrationRateControlState {
public:
    PRCBandState(PenetrationRateControlFSM& fsm, PrcIndex self, const char* entryText)
        : PenetrationRateControlState(fsm), m_self(self), m_entryText(entryText)
    {
    }
    void link() override { setParent(m_fsm.state(PenetrationRateControlFSM::kRoot)); }
    void onEntry() override
    {
        m_fsm.trace(m_entryText);
        if (m_self == PenetrationRateControlFSM::kBelowOutside && !m_fsm.isLastStepUp()) {
            m_fsm.setLastStepUp(true);
            m_fsm.hysteresisStep(+1);
        } else if (m_self == PenetrationRateControlFSM::kAboveOutside && m_fsm.isLastStepUp()) {
            m_fsm.setLastStepUp(false);
            m_fsm.hysteresisStep(-1);
        }
    }
    void onStop() override { m_fsm.changeState(PenetrationRateControlFSM::kIdle); }
    void onStart() override {}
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
        if (target != m_self) {
            m_fsm.changeState(target);
        }
    }

private:
    PrcIndex m_self;
    const char* m_entryText;
};

} // namespace

PenetrationRateControlFSM::PenetrationRateControlFSM(
    FeedPilotReamRegulator& pressureValve, FeedPilotReamRegulator& flowValve,
    FeedPilotReamRegulator& collaringFlowValve, ruDedu::tools::IDebugLogger& debugLogger,
    zel::datapoint::FloatVectorDatapoint& minErrorAbsolute, zel::datapoint::FloatVectorDatapoint& minErrorPercent,
    zel::datapoint::FloatVectorDatapoint& deadbandPercent, zel::datapoint::FloatVectorDatapoint& boostFactor,
    zel::datapoint::FloatVectorDatapoint& collaringBoostFactor,
    zel::datapoint::FloatVectorDatapoint& pressureValveHysteresis,
    zel::datapoint::FloatVectorDatapoint& flowValveHysteresis, zel::datapoint::LongDatapoint& reamingOn)
    : m_pPressureValveController(&pressureValve),
      m_pFlowValveController(&flowValve),
      m_pCollaringFlowValveController(&collaringFlowValve),
      m_pController(&pressureValve),
      m_debugLogger(debugLogger),
      m_dpMinErrorAbsolute(minErrorAbsolute),
      m_dpMinErrorPercent(minErrorPercent),
      m_dpDeadbandPercent(deadbandPercent),
      m_dpBoostFactor(boostFactor),
      m_dpCollaringBoostFactor(collaringBoostFactor),
      m_dpPressureValveHysteresis(pressureValveHysteresis),
      m_dpFlowValveHysteresis(flowValveHysteresis),
      m_dpReamingOn(reamingOn),
      m_pHysteresis(m_flowValveHysteresis)
{
    m_states[kRoot] = std::make_unique<PRCControlStateRoot>(*this);
    m_states[kIdle] = std::make_unique<PRCStateIdle>(*this);
    m_states[kBelowNear] = std::make_unique<PRCBandState>(*this, kBelowNear, "PRCStateBelowNear entry\n");
    m_states[kAboveNear] = std::make_unique<PRCBandState>(*this, kAboveNear, "PRCStateAboveNear entry\n");
    m_states[kBelowOutside] = std::make_unique<PRCBandState>(*this, kBelowOutside, "PRCStateBelowOutside entry\n");
    m_states[kAboveOutside] = std::make_unique<PRCBandState>(*this, kAboveOutside, "PRCStateAboveOutside entry\n");
    for (auto& state : m_states) {
        state->setup();
    }
    forEachVector([this](zel::datapoint::FloatVectorDatapoint& vector) {
        vector.getElement(0).subscribe(zel::datapoint::DatapointSubscription(false, true, this));
        vector.getElement(1).subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    });
    m_dpReamingOn.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_fsm.changeState(m_states[kIdle].get());
}

PenetrationRateControlFSM::~PenetrationRateControlFSM()
{
    forEachVector([this](zel::datapoint::FloatVectorDatapoint& vector) {
        vector.getElement(0).unsubscribe(this);
        vector.getElement(1).unsubscribe(this);
    });
    m_dpReamingOn.unsubscribe(this);
}

template <class F>
void PenetrationRateControlFSM::forEachVector(F f)
{
    for (zel::datapoint::FloatVectorDatapoint* vector :
         {&m_dpMinErrorAbsolute, &m_dpMinErrorPercent, &m_dpDeadbandPercent, &m_dpBoostFactor,
          &m_dpCollaringBoostFactor, &m_dpPressureValveHysteresis, &m_dpFlowValveHysteresis}) {
        f(*vector);
    }
}

void PenetrationRateControlFSM::copyPair(zel::datapoint::FloatVectorDatapoint& vector, double (&pair)[2])
{
    pair[0] = vector.getElement(0).get();
    pair[1] = vector.getElement(1).get();
}

void PenetrationRateControlFSM::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    const auto isOf = [&datapoint](zel::datapoint::FloatVectorDatapoint& vector) {
        return &datapoint == &vector.getElement(0) || &datapoint == &vector.getElement(1);
    };
    if (isOf(m_dpMinErrorAbsolute)) {
        copyPair(m_dpMinErrorAbsolute, m_minErrorAbsolute);
    } else if (isOf(m_dpMinErrorPercent)) {
        copyPair(m_dpMinErrorPercent, m_minErrorPercent);
    } else if (isOf(m_dpDeadbandPercent)) {
        copyPair(m_dpDeadbandPercent, m_deadbandPercent);
    } else if (isOf(m_dpBoostFactor)) {
        copyPair(m_dpBoostFactor, m_boostFactor);
    } else if (isOf(m_dpCollaringBoostFactor)) {
        copyPair(m_dpCollaringBoostFactor, m_collaringBoostFactor);
    } else if (isOf(m_dpPressureValveHysteresis)) {
        copyPair(m_dpPressureValveHysteresis, m_pressureValveHysteresis);
    } else if (isOf(m_dpFlowValveHysteresis)) {
        copyPair(m_dpFlowValveHysteresis, m_flowValveHysteresis);
    } else if (&datapoint == &m_dpReamingOn) {
        m_modeIndex = m_dpReamingOn.get();
    }
}

void PenetrationRateControlFSM::stopControl(double output)
{
    m_states[kRoot]->onStop();
    m_output = m_pController->resetTo(output);
}

double PenetrationRateControlFSM::regulate()
{
    classifyBand();
    m_states[kRoot]->onCheckBand();
    m_states[kRoot]->onRegulate();
    return m_output;
}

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
    m_tolerance = (c >= m_minErrorAbsolute[i] || m_collaring) ? c : m_minErrorAbsolute[i];
    m_deadband = measured * m_deadbandPercent[i] / 100.0;
    m_pController->setDeadband(m_deadband);
    m_pController->setActualValue(measured);
    m_onTarget = std::fabs(ordered - measured) <= measured * 0.01;
    return m_onTarget;
}

void PenetrationRateControlFSM::selectController(int type)
{
    switch (type) {
    case 0:
        m_pController = m_pPressureValveController;
        m_pHysteresis = m_pressureValveHysteresis;
        break;
    case 1:
        m_pController = m_pFlowValveController;
        m_pHysteresis = m_flowValveHysteresis;
        break;
    case 2:
        m_pController = m_pCollaringFlowValveController;
        m_pHysteresis = m_flowValveHysteresis;
        break;
    default:
        break;
    }
}

void PenetrationRateControlFSM::log(IDeveloperLogStoreBase* sink)
{
    if (++m_logCounter < 4) {
        return;
    }
    m_logCounter = 0;
    if (sink == nullptr) {
        return;
    }
    ZelString text;
    text.format("PenRate \t%i \t%i \t%.2f \t%.2f \t%.2f", m_band, m_modeIndex, m_ordered, m_measured, m_output);
    sink->store(text, 0);
}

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
    if (m_pController == m_pCollaringFlowValveController) {
        boost = m_collaringBoostFactor[i];
    } else if (m_ordered > 0.0 && m_measured > 0.0) {
        const double k = m_boostFactor[i];
        boost = k * (1.0 - std::exp(-k * (m_measured - m_ordered) / m_ordered));
    }
    m_output = m_pController->calculate(boost);
}

void PenetrationRateControlFSM::hysteresisStep(int sign)
{
    const double h = m_pHysteresis[mode()];
    if (h != 0.0) {
        m_output = m_pController->resetTo(m_output + sign * h);
    }
}

} // namespace drillFeedControl
} // namespace drillControl
} // namespace rb
