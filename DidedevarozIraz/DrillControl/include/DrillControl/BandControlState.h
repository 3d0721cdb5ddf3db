// The state base of the feed controllers' band machines (bit force and
// penetration rate): start, stop, regulate and the band check travel down
// the active sub-states to the state that handles them.
#ifndef DRILLCONTROL_BANDCONTROLSTATE_H
#define DRILLCONTROL_BANDCONTROLSTATE_H

#include "ZelBasic/ZelMachineState.h"

namespace rb::drillControl::drillFeedControl {

template <class Machine>
class BandControlState : public ZelMachineState<Machine> {
public:
    using ZelMachineState<Machine>::ZelMachineState;

    virtual void onStop() { this->forward(&BandControlState::onStop); }
    virtual void onStart() { this->forward(&BandControlState::onStart); }
    virtual void onRegulate() { this->forward(&BandControlState::onRegulate); }
    virtual void onCheckBand() { this->forward(&BandControlState::onCheckBand); }
};

} // namespace rb::drillControl::drillFeedControl

#endif
