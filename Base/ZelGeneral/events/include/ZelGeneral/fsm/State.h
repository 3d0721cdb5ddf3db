// zel::fsm::State<Fsm, SubStates>: a state of a hierarchical machine. Machine
// states derive from it and override the entry and exit hooks; Fsm is the
// owner type the hooks work on (see AbstractFsmElement). SubStates is kept
// for the builders' signatures; sub-states are added at run time.
//
//     class Drilling : public State<DrillData> {
//     public:
//         Drilling(DrillData* pData) : State("Drilling", pData) {}
//     protected:
//         void onEntry(const zel::events::Event&) override { getFsm()->startRotation(); }
//     };
//
// Builders link the tree with addSubState, addTransition and
// setInitialTransition, in any order. A state owns neither its sub-states
// nor its transitions.
#ifndef ZELGENERAL_FSM_STATE_H
#define ZELGENERAL_FSM_STATE_H

#include <memory>

#include <boost/mpl/vector.hpp>

#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/ITransition.h"
#include "ZelGeneral/fsm/detail/StateImpl.h"

namespace zel::fsm {

template <class Fsm, class SubStates = boost::mpl::vector<>>
class State : public AbstractFsmElement<IState, Fsm> {
public:
    State(const ZelString& name, Fsm* pFsm)
        : AbstractFsmElement<IState, Fsm>(name, pFsm), m_pImpl(std::make_unique<detail::StateImpl>(this, name))
    {
    }

    IState* getSuperState() const override { return m_pImpl->getSuperState(); }
    void setSuperState(IState* pState) override { m_pImpl->setSuperState(pState); }
    unsigned int getSubStateCount() const override { return m_pImpl->getSubStateCount(); }
    IState* getSubState(unsigned int i) const override { return m_pImpl->getSubState(i); }
    unsigned int getExternalTransitionCount() const override { return m_pImpl->getExternalTransitionCount(); }
    IExternalTransition* getExternalTransition(unsigned int i) const override
    {
        return m_pImpl->getExternalTransition(i);
    }
    unsigned int getInternalTransitionCount() const override { return m_pImpl->getInternalTransitionCount(); }
    IInternalTransition* getInternalTransition(unsigned int i) const override
    {
        return m_pImpl->getInternalTransition(i);
    }
    IInitialTransition* getInitialTransition() const override { return m_pImpl->getInitialTransition(); }
    IState* getDeepHistory() override { return m_pImpl->getDeepHistory(); }
    void setDeepHistory(IState* pState) override { m_pImpl->setDeepHistory(pState); }
    IState* getShallowHistory() override { return m_pImpl->getShallowHistory(); }
    void setShallowHistory(IState* pState) override { m_pImpl->setShallowHistory(pState); }
    unsigned int getDeferredEventCount() const override { return m_pImpl->getDeferredEventCount(); }
    const zel::util::TypeInfo& getDeferredEvent(unsigned int i) const override
    {
        return m_pImpl->getDeferredEvent(i);
    }
    unsigned int getDepth() const override { return m_pImpl->getDepth(); }
    void setDepth(unsigned int depth) override { m_pImpl->setDepth(depth); }
    bool isActive() const override { return m_pImpl->isActive(); }

    void enter(const zel::events::Event& event) override
    {
        m_pImpl->setActive(true);
        onEntry(event);
    }

    void exit(const zel::events::Event& event) override
    {
        m_pImpl->setActive(false);
        onExit(event);
    }

    // Builder operations; see StateImpl.
    bool addSubState(IState* pSubState) { return m_pImpl->addSubState(pSubState); }
    bool removeSubState(IState* pSubState) { return m_pImpl->removeSubState(pSubState); }
    bool addTransition(IExternalTransition* pTransition) { return m_pImpl->addTransition(pTransition); }
    bool addTransition(IInternalTransition* pTransition) { return m_pImpl->addTransition(pTransition); }
    void setInitialTransition(IInitialTransition* pTransition) { m_pImpl->setInitialTransition(pTransition); }
    bool addDeferredEvent(const zel::util::TypeInfo& type) { return m_pImpl->addDeferredEvent(type); }

protected:
    virtual void onEntry(const zel::events::Event& /*event*/) {}
    virtual void onExit(const zel::events::Event& /*event*/) {}

private:
    std::unique_ptr<detail::StateImpl> m_pImpl;
};

} // namespace zel::fsm

#endif
