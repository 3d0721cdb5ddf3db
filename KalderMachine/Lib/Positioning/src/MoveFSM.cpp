/*
 * Turns abort, recover, allocation and cycle calls into state changes. A call enters at the root,
 * whose default handlers pass it down to the active child, and the state there decides. abort and
 * recover store the requester before the event is raised, because the states read it from the
 * machine to answer or to compare it with the abort owner.
 */
#include "KMPositioning/MoveFSM.h"

#include "KMPositioning/KalderPositioningImpl.h"
#include "Pos/ManualPosFSM.h"
#include "ZelGeneral/database/DbParamOrder.h"

void MoveFSMState::onAbort()
{
    // The call through the member pointer is still virtual, so the child's own override runs.
    passToChild(&MoveFSMState::onAbort);
}

void MoveFSMState::onAllocate()
{
    passToChild(&MoveFSMState::onAllocate);
}

void MoveFSMState::onRelease()
{
    passToChild(&MoveFSMState::onRelease);
}

void MoveFSMState::onRecover()
{
    passToChild(&MoveFSMState::onRecover);
}

void MoveFSMState::onCycle()
{
    passToChild(&MoveFSMState::onCycle);
}

class MoveFSM::Root : public MoveFSMState {
public:
    using MoveFSMState::MoveFSMState;
    void setup() override { link(nullptr, fsm().m_idle.get()); }
};

// What Idle and Manual share.
class MoveFSM::CommonFunctions : public MoveFSMState {
public:
    using MoveFSMState::MoveFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void onAbort() override { fsm().changeState(fsm().m_abortedState.get()); }
    void onRelease() override { fsm().changeState(fsm().m_idle.get()); }
    void onRecover() override { fsm().sendReport(fsm().m_requester, kEventBusy); }
};

class MoveFSM::Idle : public CommonFunctions {
public:
    using CommonFunctions::CommonFunctions;
    void entry() override { fsm().m_manual->stop(); }
    void onAllocate() override { fsm().changeState(fsm().m_manualState.get()); }
    // Replaces the shared handler, which would request a change from Idle to itself on a repeated
    // withdrawal.
    void onRelease() override {}
};

class MoveFSM::Manual : public CommonFunctions {
public:
    using CommonFunctions::CommonFunctions;
    void entry() override { fsm().m_manual->startManual(); }
    // Runs on both ways out, release and abort; on an abort the entry of Aborted calls stop as
    // well.
    void exit() override { fsm().m_manual->stopManual(); }
    void onAllocate() override {}
    void onCycle() override { fsm().m_manual->onMoveSync(); }
};

class MoveFSM::Aborted : public MoveFSMState {
public:
    using MoveFSMState::MoveFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void entry() override
    {
        MoveFSM& f = fsm();
        f.m_aborted = true;
        f.m_manual->stop();
        // Copied because the next abort or recover overwrites m_requester, while the owner must
        // last until the recover.
        f.m_abortOwner = f.m_requester;
        f.m_report.setAbort();
        f.sendReport(f.m_abortOwner, kEventSuccess);
    }
    void exit() override
    {
        MoveFSM& f = fsm();
        f.m_aborted = false;
        f.m_report.setRecover();
        // Owner and requester are the same process here, since only the owner's recover leaves
        // this state.
        f.sendReport(f.m_abortOwner, kEventSuccess);
    }
    void onAbort() override { fsm().sendReport(fsm().m_requester, kEventAborted); }
    void onRecover() override
    {
        MoveFSM& f = fsm();
        if (f.m_requester == f.m_abortOwner) {
            // Leads to Idle even if Manual was active before the abort, so manual positioning
            // needs a new allocation to run again.
            f.changeState(f.m_idle.get());
        } else {
            f.sendReport(f.m_requester, kEventAborted);
        }
    }
};

MoveFSM::MoveFSM(KalderPositioningImpl& positioning, ZelStopWatch::TickSource ticks)
    : m_requester(ProcessIdent::kNoProcess),
      m_abortOwner(ProcessIdent::kNoProcess),
      m_sender(positioning.getProcess()),
      m_manual(new ManualPosFSM(positioning, ticks)),
      m_abortedState(new Aborted(*this)),
      m_idle(new Idle(*this)),
      m_manualState(new Manual(*this)),
      m_root(new Root(*this))
{
    // Setup runs only after all states exist, because it links them through the machine's
    // pointers: the children need m_root, and the root needs m_idle.
    m_abortedState->setup();
    m_idle->setup();
    m_manualState->setup();
    m_root->setup();
}

// Defined here, where Root and ManualPosFSM are complete types, as unique_ptr needs to delete
// them.
MoveFSM::~MoveFSM() = default;

void MoveFSM::abort(const ProcessIdent& sender)
{
    // Abort and recover both keep just the process id, so requester and owner are compared in the
    // same form.
    m_requester = ProcessIdent(sender.getProcessId());
    m_root->onAbort();
}

void MoveFSM::recover(const ProcessIdent& sender)
{
    m_requester = ProcessIdent(sender.getProcessId());
    m_root->onRecover();
}

void MoveFSM::setAllocated(bool allocated)
{
    if (allocated) {
        m_root->onAllocate();
    } else {
        m_root->onRelease();
    }
}

void MoveFSM::cycle()
{
    m_root->onCycle();
}

void MoveFSM::handleOrder(const DbParamOrder& order)
{
    // Bypasses the states, so orders reach the manual positioning even while idle or aborted.
    m_manual->handleOrder(order);
}

void MoveFSM::sendReport(const ProcessIdent& receiver, std::int32_t eventId)
{
    m_report.setEventId(eventId);
    // The result is not used: a dropped report is not repeated and the state change stands.
    m_sender.send(receiver, m_report);
}

const char* MoveFSM::getStateName() const
{
    const ZelState* current = getCurrentState();
    if (current == m_manualState.get()) {
        return "Manual";
    }
    if (current == m_abortedState.get()) {
        return "Aborted";
    }
    return "Idle";
}
