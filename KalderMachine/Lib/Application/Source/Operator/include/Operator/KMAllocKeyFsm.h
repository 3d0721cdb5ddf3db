// km::allockey::KMAllocKeyFsm ("AllocKeyFsm"): which operator panel holds
// the machine and in which operating mode it is. DBI_KM_MACHINE_MODE:
//
//     STop
//       SKMDeallocKey 0        LED 32 off, status-bar symbol -9992
//       SKMAllocKey 1          LED 32 on at the allocating panel, symbol
//                              -9991; announces EvKMModeIdle when left, so
//                              no consumer keeps a mode without a panel
//         SKMIdle 2            EvKMModeIdle
//         SKMModeSetup 3       EvKMModeSetup, LED 41, set-up allocation mail
//                              to the move process (flag 1, 0 on exit)
//         SKMModeDrilling 4    EvKMModeDrilling, LED 42
//         SKMModeDieselDrilling 7   EvKMModeDieselDrilling, LED 42
//
// KMAllocKeyEvent allocates, KMDeallocKeyEvent deallocates from any mode.
// The mode triggers of the data object move between the modes under
// guards on the machine inputs; stopping the auxiliary system (set-up,
// drilling) or the rotation system (drilling) and an execution tick that
// finds the driving power gone return to SKMIdle; diesel drilling becomes
// drilling when the auxiliary or rotation system starts.
//
// Each mode state takes the incoming keys while it is active and routes
// them (KMAllocKeyFsmData.h): idle the common keys; set-up the common,
// set-up and tilt-support keys; drilling hands 56, 57, 89 and 92 on as
// KMKeyEvent and routes the others as common, tilt-support and drilling
// keys; diesel drilling routes all three ways.
#ifndef OPERATOR_KMALLOCKEYFSM_H
#define OPERATOR_KMALLOCKEYFSM_H

#include <vector>

#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace km::allockey {

class KMAllocKeyData;

class KMAllocKeyFsm : public zel::fsm::Fsm<> {
public:
    KMAllocKeyFsm();

    // Once: keeps the data object, builds the machine and enters
    // SKMDeallocKey. The mode states register their key handlers with the
    // drill context's event service.
    void build(KMAllocKeyData& data);

    // The state of that name; null for another.
    zel::fsm::IState* stateNamed(const char* name) const;

private:
    KMAllocKeyData* m_pData = nullptr;
    std::vector<zel::fsm::IState*> m_states;
};

} // namespace km::allockey

#endif
