// The state of a sync-driven active context: its sync thread, its services
// and the step it takes on every phase of the sync cycle.
#ifndef ZELGENERAL_SRC_ACTIVECXT_ACTIVESYNCCONTEXTIMPL_H
#define ZELGENERAL_SRC_ACTIVECXT_ACTIVESYNCCONTEXTIMPL_H

#include <cstdint>
#include <memory>
#include <string>

#include "ZelBasic/IMemoryPool.h"
#include "ZelGeneral/activecxt/ACEventServiceImpl.h"
#include "ZelGeneral/activecxt/ACEventServiceProxy.h"
#include "ZelGeneral/activecxt/ACMailService.h"
#include "ZelGeneral/activecxt/ACMessageService.h"
#include "ZelGeneral/activecxt/ACTimerService.h"
#include "ZelGeneral/activecxt/InvocationMessageFilter.h"
#include "ZelGeneral/datapoint/ACDatapointServer.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/process/ProcessIdent.h"
#include "ZelGeneral/thread/ISyncRunnable.h"
#include "ZelGeneral/thread/ZelSyncWorkerThread.h"
#include "activecxt/ContextParts.h"

namespace zel {
namespace activecxt {
namespace detail {

class ActiveSyncContextImpl : public zel::thread::ISyncRunnable {
public:
    ActiveSyncContextImpl(const char* name, const ProcessIdent& ident, std::int32_t priority,
                          std::int32_t stackSize, std::int32_t mailboxSize, zel::datapoint::IGroup* eventLogGroup,
                          bool startsWithSystem, zel::thread::IZelTimerFactory* timerFactory);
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

    zel::thread::ZelSyncWorkerThread* getThread() const { return m_thread.get(); }
    ACEventServiceProxy* getEventService() const { return m_eventService.get(); }
    ACMailService* getMailService() const { return m_mailService.get(); }
    ACTimerService* getTimerService() const { return m_timerService.get(); }
    ACMessageService* getMessageService() const { return m_messageService.get(); }
    zel::datapoint::ACDatapointServer* getDatapointServer() const { return m_datapointServer.get(); }
    std::string getStateText() const;

private:
    void step(const boost::intrusive_ptr<zel::events::Event>& phase);

    ProcessIdent m_ident;
    std::shared_ptr<zel::thread::ZelSyncWorkerThread> m_thread;
    std::shared_ptr<zel::memory::IMemoryPool> m_memoryPool;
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
};

} // namespace detail
} // namespace activecxt
} // namespace zel

#endif
