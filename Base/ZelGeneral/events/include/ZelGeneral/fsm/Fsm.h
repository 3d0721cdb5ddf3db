// zel::fsm::Fsm<I, LockPolicy>: the base of every state machine. I is IFsm
// (or an interface derived from it); LockPolicy is zel::thread::CriticalSection
// (the machine holds a recursive critical section of its own through every
// operation and hook) or zel::thread::NoLock (one thread only).
//
// Building a machine:
//
//     class PumpFsm : public Fsm<> {
//     public:
//         PumpFsm() : Fsm("PumpFsm") {
//             auto* pOff = addElement(new Off(this));
//             auto* pOn = addElement(new On(this));
//             pOff->addTransition(addElement(new ExternalTransition<EvStart>("Off -> On", pOn, this)));
//             ...
//             auto* pTop = addElement(new State<IFsm>("Pump", this));
//             pTop->addSubState(pOff);
//             pTop->addSubState(pOn);
//             pTop->setInitialTransition(addElement(new InitialTransition<>(pOff, this)));
//             setTopState(pTop);
//             initialize();
//         }
//     };
//     pump.dispatch(new EvStart);
//
// Events are worked off one at a time to completion; see detail/FsmImpl.h for
// the queue, the lock, and what happens after an exception.
#ifndef ZELGENERAL_FSM_FSM_H
#define ZELGENERAL_FSM_FSM_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/detail/FsmImpl.h"

namespace zel::fsm {

template <class I = IFsm, class LockPolicy = zel::thread::CriticalSection>
class Fsm : public AbstractFsmElement<I, IFsm> {
    using Impl = detail::FsmImpl<Fsm, LockPolicy>;

public:
    using TraceBuffer = typename Impl::TraceBuffer;

    // The machine's trace keeps the last traceCapacity steps (none are
    // recorded until setTraceMask) stamped by the provider. A
    // CriticalSection machine gets a critical section of its own by default.
    explicit Fsm(const ZelString& name, unsigned int traceCapacity = 200, IFsm* pOwner = nullptr,
                 const LockPolicy& lock = LockPolicy(),
                 zel::time::ITimeStampProvider* pTimeStampProvider = &zel::time::PerformanceCounter::instance())
        : AbstractFsmElement<I, IFsm>(name, pOwner),
          m_pImpl(this->addElement(new Impl(this, traceCapacity, lock, pTimeStampProvider)))
    {
    }

    IState* getTopState() const override { return m_pImpl->getTopState(); }
    IState* getCurrentState() const override { return m_pImpl->getCurrentState(); }
    bool isInState(const IState* pState) const override { return m_pImpl->isInState(pState); }
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override { m_pImpl->dispatch(event); }

    void setTopState(IState* pState) { m_pImpl->setTopState(pState); }
    void initialize() { m_pImpl->initialize(); }
    boost::shared_ptr<const TraceBuffer> getTraceBuffer() const { return m_pImpl->getTraceBuffer(); }
    void setTraceMask(std::uint32_t mask) { m_pImpl->setTraceMask(mask); }

private:
    Impl* m_pImpl;
};

} // namespace zel::fsm

#endif
