// kalder::misc: a helper of the machine's state machines that are built in
// code: an external transition on one event, named for the trace (a state
// of their list is found by its name with ruDedu::tools::stateNamed).
//
//     state->addTransition(addElement(externalTransition<EvStop>("SRun -> SStopped (EvStop)", stopped, this)));
#ifndef MISC_FSMBUILDING_H
#define MISC_FSMBUILDING_H

#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace kalder::misc {

template <class Ev>
zel::fsm::ExternalTransition<Ev>* externalTransition(const char* name, zel::fsm::IState* target, zel::fsm::IFsm* fsm)
{
    return new zel::fsm::ExternalTransition<Ev>(ZelString(name), target, fsm);
}

} // namespace kalder::misc

#endif
