// zel::fsm::detail::EventProcessor<Trace>: one step of a machine: for an event
// taken from its queue, finds the first enabled transition from the innermost
// active state outward (a state's internal transitions before its external
// ones, each list in order) and fires it.
//
// An internal transition only runs its action. An external transition from S
// to T exits the active states up to the common ancestor of S and T
// (innermost first), runs its action, enters the states down to T and on
// through the initial transitions (outermost first), and records what the
// histories remember. The current state follows every exit and entry, so
// that after an exception from a hook it is the innermost state still active.
// Every step reports to the trace and to the deferred-event manager.
#ifndef ZELGENERAL_FSM_DETAIL_EVENTPROCESSOR_H
#define ZELGENERAL_FSM_DETAIL_EVENTPROCESSOR_H

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/DeferredEventManager.h"
#include "ZelGeneral/fsm/IGuard.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/ITransition.h"
#include "ZelGeneral/fsm/detail/StateTreeValidator.h"

namespace zel::fsm::detail {

template <class Trace>
class EventProcessor {
public:
    using EventPtr = boost::intrusive_ptr<zel::events::Event>;

    EventProcessor(Trace& trace, DeferredEventManager& deferred) : m_trace(trace), m_deferred(deferred) {}
    EventProcessor(const EventProcessor&) = delete;
    EventProcessor& operator=(const EventProcessor&) = delete;

    IState* getCurrentState() const { return m_pCurrent; }
    void setCurrentState(IState* pState) { m_pCurrent = pState; }

    // Fires the first enabled transition for the event; drops the event when
    // none is enabled.
    void processEvent(const EventPtr& event)
    {
        for (IState* state = m_pCurrent; state != nullptr; state = state->getSuperState()) {
            const unsigned int internals = state->getInternalTransitionCount();
            for (unsigned int i = 0; i < internals; ++i) {
                IInternalTransition* transition = state->getInternalTransition(i);
                if (isTransitionEnabled(transition, event, state, state)) {
                    fireInternalTransition(state, transition, event);
                    return;
                }
            }
            const unsigned int externals = state->getExternalTransitionCount();
            for (unsigned int i = 0; i < externals; ++i) {
                IExternalTransition* transition = state->getExternalTransition(i);
                if (isTransitionEnabled(transition, event, state, transition->getTarget())) {
                    fireExternalTransition(state, transition, event);
                    return;
                }
            }
        }
    }

private:
    bool isTransitionEnabled(IGuardedTransition* transition, const EventPtr& event, IState* source, IState* target)
    {
        if (!transition->isTriggeredBy(*event)) {
            return false;
        }
        m_trace.transitionTriggered(transition, event, source, target);
        const unsigned int guards = transition->getGuardCount();
        for (unsigned int i = 0; i < guards; ++i) {
            IGuard* guard = transition->getGuard(i);
            m_trace.evaluatingGuard(guard, transition);
            const bool result = guard->evaluate(*event);
            m_trace.guardEvaluated(guard, transition, result);
            if (!result) {
                return false;
            }
        }
        return true;
    }

    void fireInternalTransition(IState* state, IInternalTransition* transition, const EventPtr& event)
    {
        m_trace.transitionFiring(transition, event, state, state);
        m_trace.executingTransitionAction(transition, event, state, state);
        transition->executeAction(*event);
        m_trace.transitionActionCompleted(transition, event, state, state);
        m_trace.transitionCompleted(transition, event, state, state);
    }

    void fireExternalTransition(IState* source, IExternalTransition* transition, const EventPtr& event)
    {
        IState* const target = transition->getTarget();
        m_trace.transitionFiring(transition, event, source, target);
        try {
            IState* const leaf = computeEntryPath(target);
            IState* const ancestor = exitToCommonAncestor(source, target, *event);
            m_trace.executingTransitionAction(transition, event, source, target);
            transition->executeAction(*event);
            m_trace.transitionActionCompleted(transition, event, source, target);
            if (m_entryPath.empty()) {
                // The target is the common ancestor itself and has nothing
                // to enter below it: it stays active and becomes current.
                rememberLeaf(ancestor, leaf);
                leaf->setShallowHistory(leaf);
                m_pCurrent = leaf;
            } else {
                enterStates(ancestor, leaf, *event);
            }
        } catch (...) {
            while (m_pCurrent != nullptr && !m_pCurrent->isActive()) {
                m_pCurrent = m_pCurrent->getSuperState();
            }
            throw;
        }
        m_trace.transitionCompleted(transition, event, source, transition->getTarget());
    }

    // Sets the deep history of the state and of every state above it.
    static void rememberLeaf(IState* state, IState* leaf)
    {
        for (IState* s = state; s != nullptr; s = s->getSuperState()) {
            s->setDeepHistory(leaf);
        }
    }

    // Enters the states of the entry path below the common ancestor,
    // outermost first, down to the leaf.
    void enterStates(IState* ancestor, IState* leaf, const zel::events::Event& event)
    {
        if (ancestor != nullptr) {
            ancestor->setShallowHistory(m_entryPath.back());
            rememberLeaf(ancestor, leaf);
        }
        while (m_entryPath.size() > 1) {
            IState* const state = m_entryPath.back();
            m_entryPath.pop_back();
            state->setShallowHistory(m_entryPath.back());
            state->setDeepHistory(leaf);
            enterState(state, event);
        }
        m_entryPath.clear();
        leaf->setShallowHistory(leaf);
        leaf->setDeepHistory(leaf);
        enterState(leaf, event);
    }

    // Fills the entry path, innermost first, from the state reached through
    // the target's initial transitions up to the target, then the target's
    // super state; returns that innermost state. A history target continues
    // at the state it remembers.
    IState* computeEntryPath(IState* target)
    {
        m_entryPath.clear();
        IState* leaf = target;
        for (IInitialTransition* initial = target->getInitialTransition(); initial != nullptr;) {
            IState* const next = initial->getTarget();
            if (next == nullptr || next == leaf) {
                break;
            }
            initial = next->getInitialTransition();
            leaf = next;
        }
        IState* const superState = target->getSuperState();
        for (IState* state = leaf; state != superState; state = state->getSuperState()) {
            if (state == nullptr) {
                throwEntryLeavesTarget(target);
            }
            m_entryPath.push_back(state);
        }
        m_entryPath.push_back(superState);
        return leaf;
    }

    // Exits the active states up to the least common ancestor of source and
    // target and returns it; leaves in the entry path the states to enter
    // below it.
    IState* exitToCommonAncestor(IState* source, IState* target, const zel::events::Event& event)
    {
        IState* const targetSuper = m_entryPath.back();
        m_entryPath.pop_back();
        IState* const sourceSuper = source->getSuperState();
        if (targetSuper == sourceSuper) {
            exitStates(m_pCurrent, source->getDepth(), event);
            return sourceSuper;
        }
        IState* exited;
        IState* entered;
        if (targetSuper != nullptr && sourceSuper != nullptr) {
            if (target == sourceSuper) {
                exitStates(m_pCurrent, source->getDepth(), event);
                m_entryPath.pop_back();
                return target;
            }
            if (targetSuper->getDepth() < sourceSuper->getDepth()) {
                exited = exitStates(m_pCurrent, targetSuper->getDepth() + 1, event);
                entered = targetSuper;
            } else if (sourceSuper->getDepth() < targetSuper->getDepth()) {
                entered = collectSuperStates(targetSuper, source->getDepth() + 1);
                exited = exitStates(m_pCurrent, source->getDepth() + 1, event);
            } else {
                exitStates(m_pCurrent, source->getDepth(), event);
                exited = sourceSuper;
                entered = targetSuper;
            }
        } else {
            entered = collectSuperStates(targetSuper, 0);
            exited = exitStates(m_pCurrent, 0, event);
        }
        while (exited != entered) {
            m_entryPath.push_back(entered);
            exitState(exited, event);
            exited = exited->getSuperState();
            entered = entered->getSuperState();
        }
        return exited;
    }

    // Exits the state and its super states while their depth is at least
    // the minimum; returns the first state not exited.
    IState* exitStates(IState* state, unsigned int minimumDepth, const zel::events::Event& event)
    {
        while (state != nullptr && state->getDepth() >= minimumDepth) {
            exitState(state, event);
            state = state->getSuperState();
        }
        return state;
    }

    // Appends the state and its super states to the entry path while their
    // depth is at least the minimum; returns the first state not appended.
    IState* collectSuperStates(IState* state, unsigned int minimumDepth)
    {
        while (state != nullptr && state->getDepth() >= minimumDepth) {
            m_entryPath.push_back(state);
            state = state->getSuperState();
        }
        return state;
    }

    void exitState(IState* state, const zel::events::Event& event)
    {
        m_trace.stateExit(state);
        state->exit(event);
        m_trace.stateExited(state);
        m_pCurrent = state->getSuperState();
        m_deferred.onExit(state);
    }

    void enterState(IState* state, const zel::events::Event& event)
    {
        m_deferred.onEnter(state);
        m_trace.stateEnter(state);
        m_pCurrent = state;
        state->enter(event);
        m_trace.stateEntered(state);
    }

    Trace& m_trace;
    DeferredEventManager& m_deferred;
    IState* m_pCurrent = nullptr;
    std::vector<IState*> m_entryPath;
};

} // namespace zel::fsm::detail

#endif
