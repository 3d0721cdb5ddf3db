// The state of an asynchronous active context: its thread, its services and
// its run loop.
#ifndef ZELGENERAL_SRC_ACTIVECXT_ACTIVECONTEXTIMPL_H
#define ZELGENERAL_SRC_ACTIVECXT_ACTIVECONTEXTIMPL_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "ZelBasic/IMemoryPool.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/thread/IRunnable.h"
#include "ZelGeneral/thread/WorkerThreadPostOffice.h"
#include "ZelGeneral/thread/ZelWorkerThread.h"
#include "activecxt/ContextParts.h"

class ProcessIdent;

namespace zel::activecxt::detail {

class ActiveContextImpl : public zel::thread::IRunnable {
public:
    ActiveContextImpl(const char* name, const ProcessIdent& ident, const ProcessSetup& setup,
                      zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                      zel::thread::IZelTimerFactory* timerFactory);
    ~ActiveContextImpl() override;
    ActiveContextImpl(const ActiveContextImpl&) = delete;
    ActiveContextImpl& operator=(const ActiveContextImpl&) = delete;

    // The run loop, on the context's thread.
    void run() override;
    void start();
    // On the context's thread (destroyed by one of its own handlers): a
    // failed check; the loop ends after the pass that runs, without anyone
    // waiting for it, and keeps what it uses; the caller then leaves this
    // object to the thread.
    void leaveToOwnThread();

    zel::thread::ZelWorkerThread* getThread() const { return m_thread.get(); }
    const ContextServices& getServices() const { return m_services; }

private:
    void runPass();
    void stopLoop();

    // The pool outlives the thread: mails from it may wait in its mailbox.
    std::shared_ptr<zel::memory::IMemoryPool> m_memoryPool;
    std::shared_ptr<zel::thread::ZelWorkerThread> m_thread;
    std::unique_ptr<WorkerThreadPostOffice> m_threadOffice;
    ContextServices m_services;
    bool m_startsWithSystem;

    std::atomic<bool> m_stopping;
    std::mutex m_loopMutex;
    std::condition_variable m_loopEnded;
    bool m_handedOver;
    bool m_loopDone;
};

} // namespace zel::activecxt::detail

#endif
