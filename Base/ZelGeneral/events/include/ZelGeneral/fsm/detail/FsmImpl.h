// zel::fsm::detail::FsmImpl<Machine, LockPolicy>: the work of a machine. It
// wraps the application's states in a small tree of its own,
//
//     "Top"
//       "Uninitialized"   --NewTopEvent-->  "Uninitialized"   ("U-NewTopEv")
//                         --InitializationEvent [top state set]--> "Initialized" ("U-InitEv")
//       "Initialized"     --NewTopEvent-->  "Uninitialized"   ("I-NewTopEv")
//         <the application's top state>
//
// so that setting the top state and initialising are ordinary transitions of
// the same engine. Events are queued by priority and worked off one at a time
// to completion; an event handed in while the queue is being worked off (from
// a hook of this machine, or released by the deferred-event manager) is only
// queued. Every public operation runs under the machine's lock; with a
// CriticalSection that lock is recursive, so hooks may dispatch into the
// machine that runs them.
//
// An exception from a guard, action, entry or exit hook ends the processing
// at once and reaches the caller of dispatch, initialize or setTopState; the
// machine is left able to process events (the events still queued are worked
// off by the next call), and the current state is the innermost state still
// active.
#ifndef ZELGENERAL_FSM_DETAIL_FSMIMPL_H
#define ZELGENERAL_FSM_DETAIL_FSMIMPL_H

#include <cstdint>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/PriorityEventQueue.h"
#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/AbstractTransition.h"
#include "ZelGeneral/fsm/DeferredEventManager.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/ITransition.h"
#include "ZelGeneral/fsm/State.h"
#include "ZelGeneral/fsm/detail/EventProcessor.h"
#include "ZelGeneral/fsm/detail/FsmEvents.h"
#include "ZelGeneral/fsm/detail/MutableTrace.h"
#include "ZelGeneral/fsm/detail/StateTreeValidator.h"
#include "ZelGeneral/fsm/detail/ThreadingModel.h"

namespace zel::fsm::detail {

template <class Machine, class LockPolicy>
class FsmImpl : public AbstractFsmElement<IFsmElement, Machine> {
public:
    using Trace = MutableTrace<typename ThreadingModelOf<LockPolicy>::Type>;
    using TraceBuffer = typename Trace::Buffer;

    // The private tree is built; no state is entered yet, and the trace
    // records nothing until its mask is changed.
    FsmImpl(Machine* pFsm, unsigned int traceCapacity, const LockPolicy& lock,
            zel::time::ITimeStampProvider* pTimeStampProvider)
        : AbstractFsmElement<IFsmElement, Machine>("FsmImpl", pFsm),
          m_lock(lock),
          m_trace(traceCapacity, pTimeStampProvider, typename Trace::Lock("MutableTrace")),
          m_deferred(pFsm),
          m_processor(m_trace, m_deferred)
    {
        m_trace.setMask(0);
        m_pTop = this->addElement(new State<FsmImpl>("Top", this));
        m_pUninitialized = this->addElement(new State<FsmImpl>("Uninitialized", nullptr));
        m_pInitialized = this->addElement(new InitializedState(this));
        m_pUninitialized->addTransition(this->addElement(new NewTopTransition("U-NewTopEv", m_pUninitialized, this)));
        m_pUninitialized->addTransition(this->addElement(new InitializeTransition(m_pInitialized, this)));
        m_pInitialized->addTransition(this->addElement(new NewTopTransition("I-NewTopEv", m_pUninitialized, this)));
        m_pTop->addSubState(m_pUninitialized);
        m_pTop->addSubState(m_pInitialized);
        m_processor.setCurrentState(m_pUninitialized);
        m_pTop->setShallowHistory(m_pUninitialized);
        m_pTop->setDeepHistory(m_pUninitialized);
    }

    IState* getTopState() const { return m_pTopState; }
    IState* getCurrentState() const { return m_processor.getCurrentState(); }

    bool isInState(const IState* pState) const
    {
        PolicyLock guard(m_lock);
        for (const IState* s = m_processor.getCurrentState(); s != nullptr; s = s->getSuperState()) {
            if (s == pState) {
                return true;
            }
        }
        return false;
    }

    // Replaces the application's top state; an initialised machine exits its
    // states and is uninitialised again. Events still queued are discarded.
    // A null state throws AssertNotNullFailure ("pState").
    void setTopState(IState* pState)
    {
        zel::assert::assertNotNull(pState, "pState", __FILE__, __LINE__);
        PolicyLock guard(m_lock);
        m_queue.push(boost::intrusive_ptr<zel::events::Event>(new NewTopEvent(pState)));
        if (!m_processing) {
            processQueuedEvents();
        }
    }

    // Checks the application's state tree, then enters it down to its
    // innermost initial state. Throws IllegalStateException "Invalid
    // application state hierarchy." without a top state, and the tree
    // check's IllegalStateException for a tree that cannot be run.
    void initialize()
    {
        PolicyLock guard(m_lock);
        if (m_pTopState != nullptr) {
            validateStateTree(m_pTopState);
        }
        m_queue.push(InitializationEvent::prototype());
        if (!m_processing) {
            processQueuedEvents();
        }
        if (!m_pInitialized->isActive()) {
            throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Invalid application state hierarchy.");
        }
    }

    // Queues the event and works the queue off unless that is already
    // being done. Outside that, an uninitialised machine throws
    // IllegalStateException "FSM is not initialized." and queues nothing.
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        PolicyLock guard(m_lock);
        if (!m_processing && !m_pInitialized->isActive()) {
            throw zel::exception::IllegalStateException(__FILE__, __LINE__, "FSM is not initialized.");
        }
        m_queue.push(event);
        if (!m_processing) {
            processQueuedEvents();
        }
    }

    boost::shared_ptr<const TraceBuffer> getTraceBuffer() const { return m_trace.getBuffer(); }

    // The kinds the trace records (TraceKind bits); 0 after construction.
    void setTraceMask(std::uint32_t mask)
    {
        PolicyLock guard(m_lock);
        m_trace.setMask(mask);
    }

private:
    // "Default initial transition": leads to the application's top state
    // while one is set.
    class DefaultInitialTransition : public AbstractTransition<IInitialTransition, zel::events::Event, FsmImpl> {
    public:
        DefaultInitialTransition()
            : AbstractTransition<IInitialTransition, zel::events::Event, FsmImpl>("Default initial transition",
                                                                                   nullptr)
        {
        }
        IState* getTarget() const override { return m_pTarget; }
        void setTarget(IState* pTarget) { m_pTarget = pTarget; }

    private:
        IState* m_pTarget = nullptr;
    };

    class InitializedState : public State<FsmImpl> {
    public:
        explicit InitializedState(FsmImpl* pImpl) : State<FsmImpl>("Initialized", pImpl) {}
        DefaultInitialTransition m_defaultInitialTransition;
    };

    class NewTopTransition : public ExternalTransition<NewTopEvent, 0, FsmImpl> {
    public:
        NewTopTransition(const ZelString& name, IState* pTarget, FsmImpl* pImpl)
            : ExternalTransition<NewTopEvent, 0, FsmImpl>(name, pTarget, pImpl)
        {
        }

    protected:
        void action(const NewTopEvent& event) override { this->getFsm()->replaceTopState(event.getState()); }
    };

    class InitializeTransition : public ExternalTransition<InitializationEvent, 1, FsmImpl> {
    public:
        InitializeTransition(IState* pTarget, FsmImpl* pImpl)
            : ExternalTransition<InitializationEvent, 1, FsmImpl>("Validity guard", "U-InitEv", pTarget, pImpl)
        {
        }

        bool operator()(const InitializationEvent& /*event*/) override
        {
            return this->getFsm()->getTopState() != nullptr;
        }
    };

    void replaceTopState(IState* pState)
    {
        if (m_pTopState != nullptr) {
            m_pInitialized->removeSubState(m_pTopState);
            m_pInitialized->setInitialTransition(nullptr);
        }
        m_pTopState = pState;
        m_pInitialized->addSubState(pState);
        m_pInitialized->m_defaultInitialTransition.setTarget(pState);
        m_pInitialized->setInitialTransition(&m_pInitialized->m_defaultInitialTransition);
        while (!m_queue.empty()) {
            m_queue.pop();
        }
    }

    // Clears the processing flag on every way out.
    class ProcessingScope {
    public:
        explicit ProcessingScope(bool& flag) : m_flag(flag) { m_flag = true; }
        ~ProcessingScope() { m_flag = false; }
        ProcessingScope(const ProcessingScope&) = delete;
        ProcessingScope& operator=(const ProcessingScope&) = delete;

    private:
        bool& m_flag;
    };

    void processQueuedEvents()
    {
        ProcessingScope scope(m_processing);
        while (!m_queue.empty()) {
            const boost::intrusive_ptr<zel::events::Event> event = m_queue.top().getEvent();
            m_queue.pop();
            if (m_deferred.isDeferred(event)) {
                m_deferred.defer(event);
            } else {
                m_processor.processEvent(event);
            }
        }
    }

    State<FsmImpl>* m_pTop = nullptr;
    InitializedState* m_pInitialized = nullptr;
    State<FsmImpl>* m_pUninitialized = nullptr;
    IState* m_pTopState = nullptr;
    zel::events::PriorityEventQueue m_queue;
    bool m_processing = false;
    mutable LockPolicy m_lock;
    Trace m_trace;
    DeferredEventManager m_deferred;
    EventProcessor<Trace> m_processor;
};

} // namespace zel::fsm::detail

#endif
