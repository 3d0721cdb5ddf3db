// MoveFSM: decides whether the manual positioning may run. Allocation mails
// grant and withdraw it; AbortOrder mails abort and recover it and are
// answered with an AbortReport to the requester:
//
//     Root ── Idle      (initial; entry: manual positioning stopped)
//          ├─ Manual    (entry / exit: manual positioning started / ended;
//          │             every cycle runs it)
//          └─ Aborted   (entry: stopped, the requester owns the abort,
//                        EV_AUT_SUCCESS abort to it; exit: EV_AUT_SUCCESS
//                        recover to the owner)
//
// A recover from another process than the abort owner, and a second abort,
// get EV_AUT_ABORTED; a recover while not aborted gets EV_AUT_BUSY. An
// allocation while aborted is ignored. Reports are sent without waiting.
#ifndef KMPOSITIONING_MOVEFSM_H
#define KMPOSITIONING_MOVEFSM_H

#include <memory>

#include "Alloc/AllocationMails.h"
#include "Hw/ZelStopWatch.h"
#include "KMPositioning/DroppingMailSender.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelState.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;
class KalderPositioningImpl;
class ManualPosFSM;
class MoveFSM;

class MoveFSMState : public ZelState {
public:
    explicit MoveFSMState(MoveFSM& fsm) : m_fsm(fsm) {}

    virtual void onAbort();
    virtual void onAllocate();
    virtual void onRelease();
    virtual void onRecover();
    virtual void onCycle();

protected:
    MoveFSM& fsm() const { return m_fsm; }
    MoveFSMState* child() const { return static_cast<MoveFSMState*>(getActiveChild()); }
    // What a state does not handle itself goes to its active child, where
    // there is one.
    void passToChild(void (MoveFSMState::*event)()) const
    {
        if (MoveFSMState* const active = child()) {
            (active->*event)();
        }
    }
    void link(ZelState* parent, ZelState* initial)
    {
        setParent(parent);
        setActiveChild(initial);
    }

private:
    MoveFSM& m_fsm;
};

class MoveFSM : public ZelFsm {
public:
    static constexpr std::int32_t kEventSuccess = -199000;
    static constexpr std::int32_t kEventAborted = -198993;
    static constexpr std::int32_t kEventBusy = -198996;

    // The positioning is not owned. A null tick source is the system's.
    explicit MoveFSM(KalderPositioningImpl& positioning, ZelStopWatch::TickSource ticks = nullptr);
    ~MoveFSM();

    void abort(const ProcessIdent& sender);
    void recover(const ProcessIdent& sender);
    void setAllocated(bool allocated);
    void cycle();
    void handleOrder(const DbParamOrder& order);

    const char* getStateName() const;
    bool isAborted() const { return m_aborted; }
    const ProcessIdent& getAbortOwner() const { return m_abortOwner; }
    ManualPosFSM& getManualPositioning() { return *m_manual; }
    std::uint32_t getDroppedReports() const { return m_sender.getDroppedCount(); }

private:
    class Root;
    class CommonFunctions;
    class Idle;
    class Manual;
    class Aborted;

    void sendReport(const ProcessIdent& receiver, std::int32_t eventId);

    ProcessIdent m_requester;
    ProcessIdent m_abortOwner;
    bool m_aborted = false;
    DroppingMailSender m_sender;
    AbortReport m_report;
    std::unique_ptr<ManualPosFSM> m_manual;
    std::unique_ptr<ZelState> m_abortedState;
    std::unique_ptr<ZelState> m_idle;
    std::unique_ptr<ZelState> m_manualState;
    std::unique_ptr<Root> m_root;
};

#endif
