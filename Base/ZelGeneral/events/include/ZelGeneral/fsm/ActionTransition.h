// zel::fsm::ActionTransition<Ev>: an external transition on Ev whose action
// is a function given with it; without one the transition only changes the
// state.
//
//     sIdle->addTransition(addElement(new ActionTransition<EvStart>(
//         "TStart", sRunning, this, [&actions](const EvStart&) { actions.start(); })));
#ifndef ZELGENERAL_FSM_ACTIONTRANSITION_H
#define ZELGENERAL_FSM_ACTIONTRANSITION_H

#include <functional>
#include <utility>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace zel::fsm {

template <class Ev>
class ActionTransition : public ExternalTransition<Ev> {
public:
    ActionTransition(const ZelString& name, IState* pTarget, IFsm* pFsm,
                     std::function<void(const Ev&)> action = nullptr)
        : ExternalTransition<Ev>(name, pTarget, pFsm), m_action(std::move(action))
    {
    }

protected:
    void action(const Ev& event) override
    {
        if (m_action) {
            m_action(event);
        }
    }

private:
    std::function<void(const Ev&)> m_action;
};

} // namespace zel::fsm

#endif
