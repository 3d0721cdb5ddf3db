// zel::fsm::AbstractFsmContext: the base of the machine functions' data
// objects (datapoints, item references and the actions their states call).
// The data object is built with its machine and forwards IFsm to it:
//
//     class PumpData : public AbstractFsmContext {
//     public:
//         explicit PumpData(IFsm* pFsm) : AbstractFsmContext(pFsm) {}
//         void startMotor() { ...; dispatch(new EvMotorStarted); }
//     };
#ifndef ZELGENERAL_FSM_ABSTRACTFSMCONTEXT_H
#define ZELGENERAL_FSM_ABSTRACTFSMCONTEXT_H

#include <boost/mpl/inherit.hpp>

#include "ZelGeneral/fsm/AbstractFsmContextT.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IFsmContext.h"

namespace zel::fsm {

class AbstractFsmContext : public AbstractFsmContextT<boost::mpl::inherit2<IFsm, IFsmContext>::type> {
public:
    // A null machine throws AssertNotNullFailure ("pFsm").
    explicit AbstractFsmContext(IFsm* pFsm) : AbstractFsmContextT(pFsm) {}
};

} // namespace zel::fsm

#endif
