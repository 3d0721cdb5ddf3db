// zel::fsm::AbstractGuardedTransition<I, Ev, n, Fsm, Filter>: a transition
// that reacts to events of type Ev and of every type derived from it, and
// fires only when all its guards agree, evaluated in the order added.
//
// n = 0: no built-in guard; constructor (name, owner).
// n = 1: the transition is its own first guard: it implements
//        bool operator()(const Ev&), and the constructor (guard name, name,
//        owner) registers it under the guard name.
//
// Further guards are added with addGuard; the transition does not own them.
// Filter decides which events trigger the transition; the default lets
// through an Ev and every event derived from Ev.
#ifndef ZELGENERAL_FSM_ABSTRACTGUARDEDTRANSITION_H
#define ZELGENERAL_FSM_ABSTRACTGUARDEDTRANSITION_H

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include <boost/mpl/empty_base.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/SingleInheritanceLookupFilterPolicy.h"
#include "ZelGeneral/fsm/AbstractTransition.h"
#include "ZelGeneral/fsm/IGuard.h"
#include "ZelGeneral/fsm/SingleGuard.h"
#include "ZelGeneral/fsm/detail/GuardProxy.h"
#include "ZelGeneral/fsm/detail/IndexCheck.h"

namespace zel::fsm {

template <class I, class Ev, int n, class Fsm,
          class Filter = zel::events::SingleInheritanceLookupFilterPolicy<const Ev, const zel::events::Event>>
class AbstractGuardedTransition
    : public AbstractTransition<I, Ev, Fsm>,
      public std::conditional_t<n == 1, detail::SingleGuard<Ev>, boost::mpl::empty_base> {
    static_assert(n == 0 || n == 1, "a transition has no or one built-in guard");

public:
    template <int m = n, std::enable_if_t<m == 0, int> = 0>
    AbstractGuardedTransition(const ZelString& name, Fsm* pFsm) : AbstractTransition<I, Ev, Fsm>(name, pFsm)
    {
    }

    template <int m = n, std::enable_if_t<m == 1, int> = 0>
    AbstractGuardedTransition(const ZelString& guardName, const ZelString& name, Fsm* pFsm)
        : AbstractTransition<I, Ev, Fsm>(name, pFsm)
    {
        m_ownedGuards.push_back(std::make_shared<detail::GuardProxy<Ev>>(guardName, this));
        m_guards.push_back(m_ownedGuards.back().get());
    }

    unsigned int getGuardCount() const override { return static_cast<unsigned int>(m_guards.size()); }

    // An index not below the guard count throws
    // AssertIndexWithinBoundsFailure ("i").
    IGuard* getGuard(unsigned int i) const override
    {
        detail::checkIndex(__FILE__, __LINE__, i, getGuardCount());
        return m_guards[i];
    }

    bool isTriggeredBy(const zel::events::Event& event) const override { return Filter::lookup(event) != nullptr; }

    // Appends the guard (not owned) unless it is already there. A null guard
    // throws AssertNotNullFailure ("pGuard").
    void addGuard(IGuard* pGuard)
    {
        zel::assert::assertNotNull(pGuard, "pGuard", __FILE__, __LINE__);
        if (std::find(m_guards.begin(), m_guards.end(), pGuard) == m_guards.end()) {
            m_guards.push_back(pGuard);
        }
    }

private:
    std::vector<IGuard*> m_guards;
    std::vector<std::shared_ptr<IGuard>> m_ownedGuards;
};

} // namespace zel::fsm

#endif
