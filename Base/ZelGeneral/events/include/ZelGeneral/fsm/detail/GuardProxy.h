// zel::fsm::detail::GuardProxy<Ev>: the IGuard through which the machine
// evaluates the built-in guard of a transition built with n = 1. It dies with
// its transition.
#ifndef ZELGENERAL_FSM_DETAIL_GUARDPROXY_H
#define ZELGENERAL_FSM_DETAIL_GUARDPROXY_H

#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IGuard.h"
#include "ZelGeneral/fsm/SingleGuard.h"
#include "ZelGeneral/fsm/detail/EventCast.h"

namespace zel::fsm::detail {

template <class Ev>
class GuardProxy : public AbstractFsmElement<IGuard, IFsm> {
public:
    GuardProxy(const ZelString& name, SingleGuard<Ev>* pGuard)
        : AbstractFsmElement<IGuard, IFsm>(name, nullptr), m_pGuard(pGuard)
    {
    }

    bool evaluate(const zel::events::Event& event) override { return (*m_pGuard)(eventAs<Ev>(event)); }

private:
    SingleGuard<Ev>* m_pGuard;
};

} // namespace zel::fsm::detail

#endif
