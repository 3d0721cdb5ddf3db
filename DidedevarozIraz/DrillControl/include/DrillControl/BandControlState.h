// The state base of the feed controllers' band machines (bit force and
// penetration rate): start, stop, regulate and the band check travel down
// the active sub-states to the state that handles them.
#ifndef DRILLCONTROL_BANDCONTROLSTATE_H
#define DRILLCONTROL_BANDCONTROLSTATE_H

#include "ZelBasic/ZelState.h"

namespace rb {
namespace drillControl {
namespace drillFeedControl {

template <class Machine>
class BandControlState : public ZelState {
public:
    explicit BandControlState(Machine& fsm) : m_fsm(fsm) {}
    void entry() override { onEntry(); }
    void exit() override { onExit(); }
    void setup() override { link(); }

    virtual void onEntry() {}
    virtual void onExit() {}
    virtual void link() {}
    virtual void onStop() { forward(&BandControlState::onStop); }
    virtual void onStart() { forward(&BandControlState::onStart); }
    virtual void onRegulate() { forward(&BandControlState::onRegulate); }
    virtual void onCheckBand() { forward(&BandControlState::onCheckBand); }

protected:
    BandControlState* activeChild() const { return static_cast<BandControlState*>(getActiveChild()); }
    void forward(void (BandControlState::*stimulus)())
    {
        if (BandControlState* child = activeChild()) {
            (child->*stimulus)();
        }
    }

    Machine& m_fsm;
};

} // namespace drillFeedControl
} // namespace drillControl
} // namespace rb

#endif
