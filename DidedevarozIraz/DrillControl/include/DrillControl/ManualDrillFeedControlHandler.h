// rb::drillControl::drillFeedControl::ManualDrillFeedControlHandler: switches
// the drill feed control in and out during manual drilling and shows its
// state in DBI_DRI_DFC_SYMBOL_STATUS (5 off, 0 on and waiting, 1 bit force,
// 2 penetration rate, 3 error).
//
//     SMain (rock contact flag)
//      +- SDisabled            --EvEnableDFC--> SDFCPending
//      +- SDFCPending          start check each cycle --EvStartDFC--> SDFCActiveDrilling
//      +- SDFCActiveDrilling   regulation runs; low bit force: report 505 and stop
//      |                       the feed, once per stay; feed off -> SDFCPending
//      +- SError               supervision errors; left by a new feed or switching off
//          +- SErrorLengthSensor   length sensor failed: stop-feed command
#ifndef DRILLCONTROL_MANUALDRILLFEEDCONTROLHANDLER_H
#define DRILLCONTROL_MANUALDRILLFEEDCONTROLHANDLER_H

#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace rb::drillControl::drillFeedControl {

class ManualDrillFeedControlData;

class ManualDrillFeedControlHandler : public zel::fsm::Fsm<zel::fsm::IFsm> {
public:
    enum StateIndex { kMain, kDFCPending, kDFCActiveDrilling, kDisabled, kError, kErrorLengthSensor, kStateCount };

    ManualDrillFeedControlHandler();

    // Builds the states and transitions over the context and enters SDisabled.
    void build(ManualDrillFeedControlData* data);

    // Null before build.
    zel::fsm::IState* state(StateIndex index) const { return m_states[index]; }

private:
    zel::fsm::IState* m_states[kStateCount] = {};
};

} // namespace rb::drillControl::drillFeedControl

#endif
