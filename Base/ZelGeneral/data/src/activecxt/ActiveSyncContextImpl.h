// The state of a sync-driven active context: its sync thread, its services
// and the step it takes on every phase of the sync cycle.
#ifndef ZELGENERAL_SRC_ACTIVECXT_ACTIVESYNCCONTEXTIMPL_H
#define ZELGENERAL_SRC_ACTIVECXT_ACTIVESYNCCONTEXTIMPL_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/thread/ISyncRunnable.h"
#include "ZelGeneral/thread/ZelSyncWorkerThread.h"
#include "activecxt/ContextParts.h"

class ProcessIdent;

namespace zel::activecxt::detail {

class ActiveSyncContextImpl : public zel::thread::ISyncRunnable {
public:
    ActiveSyncContextImpl(const char* name, const ProcessIdent& ident, const ProcessSetup& setup,
                          zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                          zel::thread::IZelTimerFactory* timerFactory);
    ~ActiveSyncContextImpl() override;
    ActiveSyncContextImpl(const ActiveSyncContextImpl&) = delete;
    ActiveSyncContextImpl& operator=(const ActiveSyncContextImpl&) = delete;

    // The phases, on the sync thread: each dispatches its phase event, takes
    // the waiting mails and delivers all queued events.
    void initEntry() override;
    void initExecute() override;
    void runEntry() override;
    void runExecute() override;
    void postRunExecute() override;

    void start();
    // On the sync thread (destroyed from one of its own phases): a failed
    // check; the sync thread runs that phase on the services, so they stay.
    // The cancel is taken after the phase; no later phase reaches them. The
    // caller then leaves this object to the thread.
    void leaveToOwnThread();

    zel::thread::ZelSyncWorkerThread* getThread() const { return m_thread.get(); }
    const ContextServices& getServices() const { return m_services; }

private:
    void step(const boost::intrusive_ptr<zel::events::Event>& phase);

    std::shared_ptr<zel::thread::ZelSyncWorkerThread> m_thread;
    ContextServices m_services;
    bool m_startsWithSystem;
};

} // namespace zel::activecxt::detail

#endif
