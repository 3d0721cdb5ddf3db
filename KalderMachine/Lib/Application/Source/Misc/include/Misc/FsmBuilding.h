// kalder::misc: helpers of the machine's state machines that are built in
// code and keep their states in a list: an external transition on one
// event, named for the trace, and the lookup of a state by its name.
//
//     state->addTransition(addElement(externalTransition<EvStop>("SRun -> SStopped (EvStop)", stopped, this)));
//     zel::fsm::IState* running = stateNamed(m_states, "SRun");
#ifndef MISC_FSMBUILDING_H
#define MISC_FSMBUILDING_H

#include <vector>

#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace kalder {
namespace misc {

template <class Ev>
zel::fsm::ExternalTransition<Ev>* externalTransition(const char* name, zel::fsm::IState* target, zel::fsm::IFsm* fsm)
{
    return new zel::fsm::ExternalTransition<Ev>(ZelString(name), target, fsm);
}

// The first state of the list with the name, or null.
zel::fsm::IState* stateNamed(const std::vector<zel::fsm::IState*>& states, const char* name);

} // namespace misc
} // namespace kalder

#endif
