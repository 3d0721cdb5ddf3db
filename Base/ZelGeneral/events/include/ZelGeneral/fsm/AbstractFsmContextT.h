// zel::fsm::AbstractFsmContextT<Base>: a machine's data object as the
// machine's stand-in. Base derives from IFsm and IFsmContext; the context
// forwards every IFsm operation to the machine it was given, so the actions
// of the machine's states reach their machine through their owner.
//
// A context used before it has a machine fails each forwarded operation with
// AssertNotNullFailure ("getFsm()"); setFsm with null fails with "pFsm".
#ifndef ZELGENERAL_FSM_ABSTRACTFSMCONTEXTT_H
#define ZELGENERAL_FSM_ABSTRACTFSMCONTEXTT_H

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IFsmContext.h"
#include "ZelGeneral/fsm/IState.h"

namespace zel::fsm {

template <class Base>
class AbstractFsmContextT : public Base {
public:
    // The machine is given later through setFsm.
    AbstractFsmContextT() = default;
    explicit AbstractFsmContextT(IFsm* pFsm) { setFsm(pFsm); }

    const ZelString& getName() const override { return machine()->getName(); }
    IState* getTopState() const override { return machine()->getTopState(); }
    IState* getCurrentState() const override { return machine()->getCurrentState(); }
    bool isInState(const IState* pState) const override { return machine()->isInState(pState); }
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override { machine()->dispatch(event); }

    void setFsm(IFsm* pFsm) override
    {
        zel::assert::assertNotNull(pFsm, "pFsm", __FILE__, __LINE__);
        m_pFsm = pFsm;
    }
    IFsm* getFsm() const override { return m_pFsm; }

private:
    IFsm* machine() const
    {
        zel::assert::assertNotNull(m_pFsm, "getFsm()", __FILE__, __LINE__);
        return m_pFsm;
    }

    IFsm* m_pFsm = nullptr;
};

} // namespace zel::fsm

#endif
