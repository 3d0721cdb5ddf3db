// rb::drillControl::drillFeedControl::BandRegulator: what the feed
// controllers' band machines (bit force and penetration rate) share:
//
// - the machine over its states, Machine::kRoot and Machine::kIdle among
//   them; the root starts in idle, every other state is the root's child;
// - the valve regulator in use (the pressure or the flow valve pair) and
//   its hysteresis pair, and the output it last gave;
// - the machine items: vectors with element 0 for pilot drilling and 1 for
//   reaming, each copied into a pair of values, and the reaming item that
//   picks the element in use; all are subscribed with their present values
//   delivered at once;
// - the direction of the last hysteresis step and the log throttle (every
//   fourth call stores a line);
// - the boost of a step above the band.
#ifndef DRILLCONTROL_BANDREGULATOR_H
#define DRILLCONTROL_BANDREGULATOR_H

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "DrillControl/BandControlState.h"
#include "DrillControl/RBPidRegulator.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelState.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

namespace rb::drillControl::drillFeedControl {

// The root of a band machine: it starts in the idle state.
template <class Machine>
class BandRootState : public BandControlState<Machine> {
public:
    using BandControlState<Machine>::BandControlState;
    void link() override { this->setActiveChild(this->m_fsm.state(Machine::kIdle)); }
};

// A state below the root.
template <class Machine>
class BandSubState : public BandControlState<Machine> {
public:
    using BandControlState<Machine>::BandControlState;
    void link() override { this->setParent(this->m_fsm.state(Machine::kRoot)); }
};

// The state of one band: it traces its entry text on entry and goes back to
// idle on a stop.
template <class Machine>
class BandState : public BandSubState<Machine> {
public:
    using Index = typename Machine::StateIndex;
    BandState(Machine& fsm, Index self, const char* entryText)
        : BandSubState<Machine>(fsm), m_self(self), m_entryText(entryText)
    {
    }
    void onEntry() override { this->m_fsm.trace(m_entryText); }
    void onStop() override { this->m_fsm.changeState(Machine::kIdle); }

protected:
    Index m_self;

private:
    const char* m_entryText;
};

// The time factor of a step above the band, with k the mode's boost factor:
// k (1 - e^(-k (measured - ordered) / ordered)). Unless both values are above
// 0, the bit-force control takes 1 instead, and the penetration-rate control
// 1 or, on the collaring valve controller, the collaring boost factor.
inline double aboveBandBoost(double k, double ordered, double measured)
{
    return k * (1.0 - std::exp(-k * (measured - ordered) / ordered));
}

template <class Machine, int kStateCount>
class BandRegulator : public zel::datapoint::IDatapointSubscriber {
public:
    using State = BandControlState<Machine>;

    BandRegulator(const BandRegulator&) = delete;
    BandRegulator& operator=(const BandRegulator&) = delete;

    // Copies a changed pair element or the reaming item.
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override
    {
        for (const ItemPair& item : m_pairs) {
            for (int i = 0; i < 2; ++i) {
                if (&datapoint == &item.vector->getElement(i)) {
                    item.pair[i] = item.vector->getElement(i).get();
                    return;
                }
            }
        }
        if (&datapoint == &m_reamingOn) {
            m_modeIndex = m_reamingOn.get();
        }
    }

    ZelState* getCurrentState() const { return m_fsm.getCurrentState(); }
    State* state(int index) const { return m_states[index].get(); }

    // For the states.
    void changeState(int index) { m_fsm.changeState(m_states[index].get()); }
    void setLastStepUp(bool up) { m_lastStepUp = up; }
    bool isLastStepUp() const { return m_lastStepUp; }
    void trace(const char* text) { m_debugLogger.print("%s", text); }

protected:
    // An item vector and the pair its elements are copied into.
    struct ItemPair {
        zel::datapoint::FloatVectorDatapoint* vector;
        double* pair;
    };

    // Nothing is owned; the flow valve's hysteresis is in use until a valve
    // is chosen.
    BandRegulator(FeedPilotReamRegulator& pressureValve, FeedPilotReamRegulator& flowValve,
                  zel::datapoint::FloatVectorDatapoint& pressureValveHysteresis,
                  zel::datapoint::FloatVectorDatapoint& flowValveHysteresis,
                  zel::datapoint::LongDatapoint& reamingOn, ruDedu::tools::IDebugLogger& debugLogger)
        : m_pPressureValveController(&pressureValve),
          m_pFlowValveController(&flowValve),
          m_pController(&pressureValve),
          m_pHysteresis(m_flowValveHysteresis),
          m_debugLogger(debugLogger),
          m_reamingOn(reamingOn),
          m_pairs{{&pressureValveHysteresis, m_pressureValveHysteresis}, {&flowValveHysteresis, m_flowValveHysteresis}}
    {
    }

    ~BandRegulator() override
    {
        for (const ItemPair& item : m_pairs) {
            item.vector->getElement(0).unsubscribe(this);
            item.vector->getElement(1).unsubscribe(this);
        }
        m_reamingOn.unsubscribe(this);
    }

    // Once the states are made: sets them up, subscribes the items (the
    // machine's own pairs added to the hysteresis pairs) and enters idle.
    void start(std::initializer_list<ItemPair> ownPairs)
    {
        for (auto& state : m_states) {
            state->setup();
        }
        m_pairs.insert(m_pairs.end(), ownPairs);
        const zel::datapoint::DatapointSubscription subscription(false, true, this);
        for (const ItemPair& item : m_pairs) {
            item.vector->getElement(0).subscribe(subscription);
            item.vector->getElement(1).subscribe(subscription);
        }
        m_reamingOn.subscribe(subscription);
        m_fsm.changeState(m_states[Machine::kIdle].get());
    }

    // 0 pilot drilling, 1 reaming.
    int mode() const { return m_modeIndex == 1 ? 1 : 0; }
    void useValve(FeedPilotReamRegulator* controller, double* hysteresis)
    {
        m_pController = controller;
        m_pHysteresis = hysteresis;
    }
    double hysteresis() const { return m_pHysteresis[mode()]; }
    void resetOutput(double output) { m_output = m_pController->resetTo(output); }
    // True on every fourth call when there is a sink to store a line in.
    bool isLogDue(const IDeveloperLogStoreBase* sink)
    {
        if (++m_logCounter < 4) {
            return false;
        }
        m_logCounter = 0;
        return sink != nullptr;
    }

    FeedPilotReamRegulator* m_pPressureValveController;
    FeedPilotReamRegulator* m_pFlowValveController;
    FeedPilotReamRegulator* m_pController;
    double m_pressureValveHysteresis[2] = {0.0, 0.0};
    double m_flowValveHysteresis[2] = {0.0, 0.0};
    double* m_pHysteresis;
    double m_output = 0.0;
    int m_modeIndex = 0;
    std::unique_ptr<State> m_states[kStateCount];

private:
    ruDedu::tools::IDebugLogger& m_debugLogger;
    zel::datapoint::LongDatapoint& m_reamingOn;
    std::vector<ItemPair> m_pairs;
    bool m_lastStepUp = true;
    int m_logCounter = 0;
    ZelFsm m_fsm;
};

} // namespace rb::drillControl::drillFeedControl

#endif
