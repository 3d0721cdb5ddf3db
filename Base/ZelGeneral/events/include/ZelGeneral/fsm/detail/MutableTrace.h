// zel::fsm::detail::MutableTrace<ThreadingModel>: the trace of one machine: a
// ring of the most recent trace events, each taken from the trace's own pool
// of 128-byte blocks and stamped by a time-stamp provider. A kind is recorded
// only while its bit (TraceKind) is set in the mask; a cleared kind costs one
// bit test.
//
// The single-thread variant (SingleThread) has no locking. In the
// multi-thread variant (MultiThread) the ring is locked by the critical
// section given to the constructor and the pool by one of its own, so that a
// reader on another thread may walk the ring while the machine records.
//
// The ring handed out by getBuffer keeps the pool alive, so a reader may hold
// it as long as it likes; a trace event itself must not be kept beyond the
// ring that held it. The events name the machine's states, transitions and
// guards by pointer: their texts may be read only while the machine lives.
#ifndef ZELGENERAL_FSM_DETAIL_MUTABLETRACE_H
#define ZELGENERAL_FSM_DETAIL_MUTABLETRACE_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BoostMemoryPool.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/IGuard.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/ITransition.h"
#include "ZelGeneral/fsm/TraceEvent.h"
#include "ZelGeneral/fsm/detail/ThreadingModel.h"
#include "ZelGeneral/fsm/detail/TraceEvents.h"
#include "ZelGeneral/util/CircularBuffer.h"

namespace zel::fsm::detail {

template <class ThreadingModel>
class MutableTrace {
public:
    using Lock = typename LockOf<ThreadingModel>::Type;
    using EventPtr = boost::intrusive_ptr<TraceEvent<ThreadingModel>>;
    using Buffer = zel::util::CircularBuffer<EventPtr, Lock>;

    // A null provider throws AssertNotNullFailure ("pTimeStampProvider").
    // The mask starts with every kind on.
    MutableTrace(unsigned int capacity, zel::time::ITimeStampProvider* pTimeStampProvider, const Lock& lock)
        : m_storage(boost::make_shared<Storage>(capacity, lock)),
          m_pTimeStampProvider(pTimeStampProvider),
          m_mask(kTraceAll)
    {
        zel::assert::assertNotNull(pTimeStampProvider, "pTimeStampProvider", __FILE__, __LINE__);
    }

    MutableTrace(const MutableTrace&) = delete;
    MutableTrace& operator=(const MutableTrace&) = delete;

    void setMask(std::uint32_t mask) { m_mask = mask; }
    bool isRecording(TraceKind kind) const { return (m_mask & kind) != 0; }

    void stateEnter(IState* pState) { record<StateEnter<ThreadingModel>>(kTraceStateEnter, pState); }
    void stateEntered(IState* pState) { record<StateEntered<ThreadingModel>>(kTraceStateEntered, pState); }
    void stateExit(IState* pState) { record<StateExit<ThreadingModel>>(kTraceStateExit, pState); }
    void stateExited(IState* pState) { record<StateExited<ThreadingModel>>(kTraceStateExited, pState); }

    void transitionTriggered(ITransition* pTransition, const boost::intrusive_ptr<zel::events::Event>& event,
                             IState* pSource, IState* pTarget)
    {
        record<TransitionTriggered<ThreadingModel>>(kTraceTransitionTriggered, pTransition, event, pSource, pTarget);
    }
    void transitionFiring(ITransition* pTransition, const boost::intrusive_ptr<zel::events::Event>& event,
                          IState* pSource, IState* pTarget)
    {
        record<TransitionFiring<ThreadingModel>>(kTraceTransitionFiring, pTransition, event, pSource, pTarget);
    }
    void transitionCompleted(ITransition* pTransition, const boost::intrusive_ptr<zel::events::Event>& event,
                             IState* pSource, IState* pTarget)
    {
        record<TransitionCompleted<ThreadingModel>>(kTraceTransitionCompleted, pTransition, event, pSource, pTarget);
    }
    void executingTransitionAction(ITransition* pTransition, const boost::intrusive_ptr<zel::events::Event>& event,
                                   IState* pSource, IState* pTarget)
    {
        record<ExecutingTransitionAction<ThreadingModel>>(kTraceExecutingTransitionAction, pTransition, event,
                                                          pSource, pTarget);
    }
    void transitionActionCompleted(ITransition* pTransition, const boost::intrusive_ptr<zel::events::Event>& event,
                                   IState* pSource, IState* pTarget)
    {
        record<TransitionActionCompleted<ThreadingModel>>(kTraceTransitionActionCompleted, pTransition, event,
                                                          pSource, pTarget);
    }

    void evaluatingGuard(IGuard* pGuard, ITransition* pTransition)
    {
        record<EvaluatingGuard<ThreadingModel>>(kTraceEvaluatingGuard, pGuard, pTransition);
    }
    void guardEvaluated(IGuard* pGuard, ITransition* pTransition, bool result)
    {
        record<GuardEvaluated<ThreadingModel>>(kTraceGuardEvaluated, pGuard, pTransition, result);
    }

    // The ring; the caller shares its ownership (and that of the pool).
    boost::shared_ptr<const Buffer> getBuffer() const
    {
        return boost::shared_ptr<const Buffer>(m_storage, &m_storage->buffer);
    }

private:
    using Pool = zel::memory::BoostMemoryPool<128, Lock>;

    // The pool and the ring; the ring goes first, returning every block.
    struct Storage {
        Storage(unsigned int capacity, const Lock& lock)
            : pool(Lock("BoostMemoryPool")), buffer(static_cast<std::int32_t>(capacity), lock)
        {
        }
        Pool pool;
        Buffer buffer;
    };

    template <class E, class Element, class... Args>
    void record(TraceKind kind, Element* pElement, const Args&... args)
    {
        if (!isRecording(kind)) {
            return;
        }
        // The block comes from the pool before the provider is asked; a
        // constructor that throws gives it back.
        zel::memory::IMemoryPool* const pool = &m_storage->pool;
        const EventPtr event(new (pool) E(pElement, m_pTimeStampProvider->now(), args...));
        m_storage->buffer.push(event);
    }

    boost::shared_ptr<Storage> m_storage;
    zel::time::ITimeStampProvider* m_pTimeStampProvider;
    std::uint32_t m_mask;
};

} // namespace zel::fsm::detail

#endif
