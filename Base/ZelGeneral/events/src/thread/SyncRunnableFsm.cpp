/*
 * Builds the state machine that takes a runnable through its initialisation and its repeated run
 * steps. Top contains Idle and Started; Started contains Init and Run, whose execute states lie
 * one level deeper. The constructor creates the elements, links them and starts the machine; after
 * that the dispatch methods drive it, each with a shared prototype event, while newRunnable()
 * brings in the next runnable.
 */
#include "ZelGeneral/thread/SyncRunnableFsm.h"

#include <boost/intrusive_ptr.hpp>

#include "SyncRunnableFsmElements.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/State.h"
#include "ZelGeneral/thread/SyncRunnableEvents.h"

namespace zel::thread::detail {

namespace {

using zel::fsm::ExternalTransition;
using zel::fsm::IFsm;
using zel::fsm::InitialTransition;
using PlainState = zel::fsm::State<IFsm>;

// Holds the shared event for the time of the dispatch.
template <class Ev>
void dispatchShared(SyncRunnableFsm& fsm)
{
    const boost::intrusive_ptr<zel::events::Event> event(Ev::prototype());
    fsm.dispatch(event);
}

} // namespace

// The machine is given NoLock, so it is up to the callers that their calls do not overlap.
SyncRunnableFsm::SyncRunnableFsm()
    : Fsm("SyncRunnableFsm", 200, nullptr, zel::thread::NoLock()), m_pRunnable(nullptr), m_pStarted(nullptr)
{
    PlainState* const pTop = addElement(new PlainState("Top", nullptr));
    PlainState* const pIdle = addElement(new PlainState("Idle", nullptr));
    PlainState* const pStarted = addElement(new PlainState("Started", nullptr));
    SInit* const pInit = addElement(new SInit(this));
    SInitExecute* const pInitExecute = addElement(new SInitExecute(this));
    SRun* const pRun = addElement(new SRun(this));
    SRunExecute* const pRunExecute = addElement(new SRunExecute(this));
    SPostRunExecute* const pPostRunExecute = addElement(new SPostRunExecute(this));

    pTop->addSubState(pIdle);
    pTop->addSubState(pStarted);
    pStarted->addSubState(pInit);
    pStarted->addSubState(pRun);
    pInit->addSubState(pInitExecute);
    pRun->addSubState(pRunExecute);
    pRun->addSubState(pPostRunExecute);
    // Top begins in Idle, and Started begins in Init. No initial transition is set here for Init
    // and Run; their execute states are reached by events.
    pTop->setInitialTransition(addElement(new InitialTransition<>(pIdle, this)));
    pStarted->setInitialTransition(addElement(new InitialTransition<>(pInit, this)));

    pIdle->addTransition(addElement(new TStart(pStarted, this)));
    // EvNewRunnable has a transition from Idle alone, which leads back to Idle. This is why
    // newRunnable() must leave Started first.
    pIdle->addTransition(addElement(new TNewRunnable(pIdle, this)));
    pIdle->addTransition(addElement(new TCancel(pIdle, this)));
    // Set on Started itself, so that a cancel leads back to Idle from whichever of its inner
    // states is active.
    pStarted->addTransition(addElement(new TCancel(pIdle, this)));
    pInit->addTransition(addElement(new ExternalTransition<EvSync>("Init - EvSync", pInitExecute, nullptr)));
    // Init execute enters itself again on each EvInitExecute, so initialisation can take several
    // steps; EvRun ends it and leads to Run.
    pInitExecute->addTransition(
        addElement(new ExternalTransition<EvInitExecute>("Init execute - EvInitExecute", pInitExecute, nullptr)));
    pInitExecute->addTransition(addElement(new ExternalTransition<EvRun>("Init execute - EvRun", pRun, nullptr)));
    pRun->addTransition(addElement(new ExternalTransition<EvRunExecute>("Run - EvRunExecute", pRunExecute, nullptr)));
    pRunExecute->addTransition(addElement(
        new ExternalTransition<EvPostRunExecute>("Run execute - EvPostRunExecute", pPostRunExecute, nullptr)));
    // Closes the run cycle: Run execute, Post run execute, Run execute and so on. None of these
    // transitions ends it; a cancel on Started does.
    pPostRunExecute->addTransition(addElement(
        new ExternalTransition<EvRunExecute>("Post run execute - EvRunExecute", pRunExecute, nullptr)));

    // Kept for the check in newRunnable(). Like the links above, it is in place before
    // initialize() is called.
    m_pStarted = pStarted;
    setTopState(pTop);
    initialize();
}

void SyncRunnableFsm::dispatchInitEntry() { dispatchShared<EvInitEntry>(*this); }
void SyncRunnableFsm::dispatchInitExecute() { dispatchShared<EvInitExecute>(*this); }
void SyncRunnableFsm::dispatchRunEntry() { dispatchShared<EvRunEntry>(*this); }
void SyncRunnableFsm::dispatchRunExecute() { dispatchShared<EvRunExecute>(*this); }
void SyncRunnableFsm::dispatchPostRunExecute() { dispatchShared<EvPostRunExecute>(*this); }
void SyncRunnableFsm::dispatchCancel() { dispatchShared<EvCancel>(*this); }

void SyncRunnableFsm::newRunnable(ISyncRunnable* runnable)
{
    // A runnable still in progress is cancelled first, which takes the machine to Idle, where the
    // new one can be accepted. In Idle no cancel is sent.
    if (isInState(m_pStarted)) {
        dispatchCancel();
    }
    // Made anew for each call, unlike the shared prototypes, because it carries the runnable.
    dispatch(boost::intrusive_ptr<zel::events::Event>(new EvNewRunnable(runnable)));
}

} // namespace zel::thread::detail
