// The state of an asynchronous active context: its thread, its services and
// its run loop.
#ifndef ZELGENERAL_SRC_ACTIVECXT_ACTIVECONTEXTIMPL_H
#define ZELGENERAL_SRC_ACTIVECXT_ACTIVECONTEXTIMPL_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "ZelBasic/IMemoryPool.h"
#include "ZelGeneral/activecxt/ACEventServiceImpl.h"
#include "ZelGeneral/activecxt/ACEventServiceProxy.h"
#include "ZelGeneral/activecxt/ACMailService.h"
#include "ZelGeneral/activecxt/ACMessageService.h"
#include "ZelGeneral/activecxt/ACTimerService.h"
#include "ZelGeneral/activecxt/InvocationMessageFilter.h"
#include "ZelGeneral/activecxt/WorkerThreadPostOffice.h"
#include "ZelGeneral/datapoint/ACDatapointServer.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/thread/IRunnable.h"
#include "ZelGeneral/thread/ZelWorkerThread.h"
#include "activecxt/ContextParts.h"

class ProcessIdent;

namespace zel {
namespace activecxt {
namespace detail {

class ActiveContextImpl : public zel::thread::IRunnable {
public:
    ActiveContextImpl(const char* name, const ProcessIdent& ident, std::int32_t priority, std::int32_t stackSize,
                      std::int32_t mailboxSize, zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                      zel::thread::IZelTimerFactory* timerFactory);
    ~ActiveContextImpl() override;
    ActiveContextImpl(const ActiveContextImpl&) = delete;
    ActiveContextImpl& operator=(const ActiveContextImpl&) = delete;

    // The run loop, on the context's thread.
    void run() override;
    void start();
    // On the context's thread: the loop ends after the pass that runs,
    // without anyone waiting for it; the caller then leaves this object to
    // the thread.
    void stopFromOwnThread() { m_stopping.store(true); }

    zel::thread::ZelWorkerThread* getThread() const { return m_thread.get(); }
    ACEventServiceProxy* getEventService() const { return m_eventService.get(); }
    ACMailService* getMailService() const { return m_mailService.get(); }
    ACTimerService* getTimerService() const { return m_timerService.get(); }
    ACMessageService* getMessageService() const { return m_messageService.get(); }
    zel::datapoint::ACDatapointServer* getDatapointServer() const { return m_datapointServer.get(); }
    std::string getStateText() const;

private:
    void runPass();
    void stopLoop();

    std::shared_ptr<zel::thread::ZelWorkerThread> m_thread;
    std::shared_ptr<zel::memory::IMemoryPool> m_memoryPool;
    std::unique_ptr<WorkerThreadPostOffice> m_threadOffice;
    std::shared_ptr<InvocationMessageFilter> m_filter;
    std::unique_ptr<ACEventServiceImpl> m_eventServiceImpl;
    std::shared_ptr<ACEventServiceProxy> m_eventService;
    DispatcherRegistration m_registration;
    std::shared_ptr<ACMailService> m_mailService;
    std::shared_ptr<ACTimerService> m_timerService;
    zel::time::ITimeStampProvider* m_timeStampProvider;
    std::shared_ptr<ACMessageService> m_messageService;
    std::shared_ptr<zel::datapoint::ACDatapointServer> m_datapointServer;
    zel::datapoint::IGroup* m_eventLogGroup;
    zel::datapoint::StringDatapoint* m_stateDatapoint;
    bool m_startsWithSystem;

    std::atomic<bool> m_stopping;
    std::mutex m_loopMutex;
    std::condition_variable m_loopEnded;
    bool m_handedOver;
    bool m_loopDone;
};

} // namespace detail
} // namespace activecxt
} // namespace zel

#endif
