#include "IOState.h"

#include "Base/io/IOBase.h"
#include "IoFsm/IOFSM.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"

void IOState::onSyncRegister(IOFSM& fsm)
{
    if (fsm.m_syncSupervision) {
        ++fsm.m_registered;
        ++fsm.m_readyAfterRun;
    }
}

void IOState::onCanMail(IOFSM& fsm, CanMail& mail) { fsm.dispatch(mail); }

void IOState::onParameterChange(IOFSM& fsm, DbParamOrder& order)
{
    fsm.forEachModule(true, [&order](IOBase& module) { module.onParameterChange(order); });
}

IOInitState& IOInitState::instance()
{
    static IOInitState state;
    return state;
}

void IOInitState::onTick(IOFSM& fsm)
{
    fsm.leaveInit();
    fsm.m_state = &IOIdleState::instance();
}

IOIdleState& IOIdleState::instance()
{
    static IOIdleState state;
    return state;
}

void IOIdleState::onPostRunReady(IOFSM& fsm) { fsm.countReady(fsm.m_readyAfterRun, 5); }

void IOIdleState::onCanMail(IOFSM& fsm, CanMail& mail)
{
    if (!fsm.m_master && mail.net == 0 && mail.functionCode == canopen::kSyncFunction && mail.isBroadcast()) {
        fsm.m_missedSyncCount = 0;
        beginCycle(fsm);
        return;
    }
    fsm.dispatch(mail);
}

void IOIdleState::onTick(IOFSM& fsm)
{
    if (fsm.m_master || (fsm.m_net1Cycle && fsm.m_selfStartedPending)) {
        beginCycle(fsm);
    }
}

void IOIdleState::beginCycle(IOFSM& fsm)
{
    fsm.m_selfStartedPending = false;
    fsm.cycleStart();
    fsm.m_state = &IOReadState::instance();
}

IOReadState& IOReadState::instance()
{
    static IOReadState state;
    return state;
}

void IOReadState::onCanMail(IOFSM& fsm, CanMail& mail) { fsm.dispatchInRead(mail); }

void IOReadState::onTick(IOFSM& fsm)
{
    fsm.endOfRead();
    fsm.m_state = &IOCalculationState::instance();
}

IOCalculationState& IOCalculationState::instance()
{
    static IOCalculationState state;
    return state;
}

void IOCalculationState::onSyncReady(IOFSM& fsm) { fsm.countReady(fsm.m_readyInCalculation, 3); }

void IOCalculationState::onTick(IOFSM& fsm)
{
    fsm.writePhase();
    fsm.endOfCycle();
    fsm.m_state = &IOIdleState::instance();
}
