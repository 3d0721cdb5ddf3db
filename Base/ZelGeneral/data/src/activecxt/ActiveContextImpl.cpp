#include "activecxt/ActiveContextImpl.h"

#include "ZelBasic/PerformanceCounter.h"
#include "ZelGeneral/activecxt/ACMessageEndPoint.h"
#include "ZelGeneral/activecxt/ActiveContextEvents.h"
#include "ZelGeneral/activecxt/InvocationMessage.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"
#include "ZelGeneral/process/ProcessIdent.h"
#include "ZelGeneral/quornet/node/LocalQuorNode.h"
#include "ZelGeneral/timer/TimerSchedulerAccess.h"

namespace zel {
namespace activecxt {
namespace detail {

ActiveContextImpl::ActiveContextImpl(const char* name, const ProcessIdent& ident, std::int32_t priority,
                                     std::int32_t stackSize, std::int32_t mailboxSize,
                                     zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                                     zel::thread::IZelTimerFactory* timerFactory)
    : m_thread(std::make_shared<zel::thread::ZelWorkerThread>(ident.getProcessId(), ident.getInstance(), priority,
                                                              static_cast<std::uint32_t>(stackSize), mailboxSize,
                                                              name, !startsWithSystem)),
      m_memoryPool(makeContextPool()),
      m_threadOffice(new WorkerThreadPostOffice(m_thread->getMailbox(), m_thread->getProcessIdent())),
      m_filter(std::make_shared<InvocationMessageFilter>(*m_threadOffice)),
      m_eventServiceImpl(makeEventService(m_thread.get(), m_filter.get(), eventLogGroup)),
      m_eventService(std::make_shared<ACEventServiceProxy>(
          m_eventServiceImpl.get(), zel::events::detail::SystemEventDispatcherProxyFactory::instance())),
      m_registration(m_eventService.get(), m_thread->getProcessIdent()),
      m_mailService(std::make_shared<ACMailService>(m_eventService.get(), m_filter.get(), contextMailEventFactory(),
                                                    m_memoryPool.get())),
      m_timerService(),
      m_timeStampProvider(&zel::time::PerformanceCounter::instance()),
      m_messageService(),
      m_datapointServer(),
      m_eventLogGroup(eventLogGroup),
      m_stateDatapoint(nullptr),
      m_startsWithSystem(startsWithSystem),
      m_stopping(false),
      m_loopMutex(),
      m_loopEnded(),
      m_handedOver(false),
      m_loopDone(false)
{
    m_messageService = std::make_shared<ACMessageService>(
        m_thread.get(), m_eventService.get(), std::make_shared<ACMessageEndPoint>(m_eventService.get(), zel::quornet::node::getLocalNode()),
        m_timeStampProvider);
    m_timerService = std::make_shared<ACTimerService>(
        m_mailService.get(), m_eventService.get(), m_timeStampProvider, m_memoryPool.get(),
        timerFactory != nullptr ? timerFactory : zel::thread::getTimerFactory(), m_thread->getProcessIdent());
    m_datapointServer = std::make_shared<zel::datapoint::ACDatapointServer>(
        zel::datapoint::SingletonMultiDatapointServer::instance(), m_eventService.get(), m_mailService.get(),
        m_thread->getProcessIdent());
    m_stateDatapoint = &addStateDatapoint(*m_datapointServer, m_thread->getName(), *m_eventLogGroup);
}

ActiveContextImpl::~ActiveContextImpl()
{
    stopLoop();
    m_eventServiceImpl->takeOverFromStoppedThread();
    m_registration.withdraw();
    m_eventLogGroup->remove(m_stateDatapoint);
    m_datapointServer.reset();
    m_messageService.reset();
    m_timerService.reset();
    m_mailService.reset();
    m_eventService.reset();
    m_eventServiceImpl.reset();
    m_filter.reset();
    m_threadOffice.reset();
    m_thread.reset();
    m_memoryPool.reset();
}

void ActiveContextImpl::stopLoop()
{
    std::unique_lock<std::mutex> lock(m_loopMutex);
    if (!m_handedOver || m_loopDone) {
        return;
    }
    m_stopping.store(true);
    lock.unlock();
    m_filter->sendUrgent(InvocationMessage());
    m_thread->start();
    lock.lock();
    m_loopEnded.wait(lock, [this] { return m_loopDone; });
}

void ActiveContextImpl::start()
{
    if (!m_startsWithSystem) {
        m_thread->start();
    }
    {
        std::lock_guard<std::mutex> lock(m_loopMutex);
        m_thread->execute(this, nullptr);
        m_handedOver = true;
    }
    m_stateDatapoint->set(ZelString("Started"));
    m_eventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new ThisActiveContextStartedEvent()));
}

std::string ActiveContextImpl::getStateText() const
{
    ZelString text;
    m_stateDatapoint->get(text);
    return text.c_str();
}

void ActiveContextImpl::runPass()
{
    survive(m_thread->getName(), [this] { m_mailService->processMails(); });
    // The events behind one whose handler threw are delivered at once, not
    // left waiting for the next mail.
    while (!m_stopping.load() && !survive(m_thread->getName(), [this] { m_eventService->processEvents(); })) {
    }
}

void ActiveContextImpl::run()
{
    m_eventServiceImpl->bindToCurrentThread();
    while (!m_stopping.load()) {
        runPass();
    }
    std::lock_guard<std::mutex> lock(m_loopMutex);
    m_loopDone = true;
    m_loopEnded.notify_all();
}

} // namespace detail
} // namespace activecxt
} // namespace zel
