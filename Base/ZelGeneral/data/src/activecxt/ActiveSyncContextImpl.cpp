#include "activecxt/ActiveSyncContextImpl.h"

#include "ZelBasic/PerformanceCounter.h"
#include "ZelGeneral/activecxt/ACMessageEndPoint.h"
#include "ZelGeneral/activecxt/ActiveContextEvents.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"
#include "ZelGeneral/quornet/node/LocalQuorNode.h"
#include "ZelGeneral/timer/TimerSchedulerAccess.h"

namespace zel {
namespace activecxt {
namespace detail {

namespace {

constexpr std::int32_t kSyncGroup = 0;

// The phase event of one step, an object of this context's own: the sync
// pulse runs the steps of every context of the group at once, and the
// dispatch stamps the event it is given.
template <class Phase>
boost::intrusive_ptr<zel::events::Event> phaseEvent()
{
    return boost::intrusive_ptr<zel::events::Event>(new Phase());
}

} // namespace

ActiveSyncContextImpl::ActiveSyncContextImpl(const char* name, const ProcessIdent& ident, std::int32_t priority,
                                             std::int32_t stackSize, std::int32_t mailboxSize,
                                             zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                                             zel::thread::IZelTimerFactory* timerFactory)
    : m_ident(ident),
      m_thread(std::make_shared<zel::thread::ZelSyncWorkerThread>(
          ident.getProcessId(), ident.getInstance(), priority, static_cast<std::uint32_t>(stackSize), mailboxSize,
          name, kSyncGroup, !startsWithSystem)),
      m_memoryPool(makeContextPool()),
      m_filter(std::make_shared<InvocationMessageFilter>(*m_thread->getPostOffice())),
      m_eventServiceImpl(makeEventService(m_thread.get(), m_filter.get(), eventLogGroup)),
      m_eventService(std::make_shared<ACEventServiceProxy>(
          m_eventServiceImpl.get(), zel::events::detail::SystemEventDispatcherProxyFactory::instance())),
      m_registration(m_eventService.get(), m_ident),
      m_mailService(std::make_shared<ACMailService>(m_eventService.get(), m_filter.get(), contextMailEventFactory(),
                                                    m_memoryPool.get())),
      m_timerService(),
      m_timeStampProvider(&zel::time::PerformanceCounter::instance()),
      m_messageService(),
      m_datapointServer(),
      m_eventLogGroup(eventLogGroup),
      m_stateDatapoint(nullptr),
      m_startsWithSystem(startsWithSystem)
{
    m_messageService = std::make_shared<ACMessageService>(
        m_thread.get(), m_eventService.get(), std::make_shared<ACMessageEndPoint>(m_eventService.get(), zel::quornet::node::getLocalNode()),
        m_timeStampProvider);
    m_timerService = std::make_shared<ACTimerService>(
        m_mailService.get(), m_eventService.get(), m_timeStampProvider, m_memoryPool.get(),
        timerFactory != nullptr ? timerFactory : zel::thread::getTimerFactory(), m_ident);
    m_datapointServer = std::make_shared<zel::datapoint::ACDatapointServer>(
        zel::datapoint::SingletonMultiDatapointServer::instance(), m_eventService.get(), m_mailService.get(),
        m_ident);
    m_stateDatapoint = &addStateDatapoint(*m_datapointServer, m_thread->getName(), *m_eventLogGroup);
}

ActiveSyncContextImpl::~ActiveSyncContextImpl()
{
    // Returns only once no phase runs; none follows.
    m_thread->cancel();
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
    m_memoryPool.reset();
    m_thread.reset();
}

void ActiveSyncContextImpl::start()
{
    if (!m_startsWithSystem) {
        m_thread->start();
    }
    m_thread->execute(this);
    m_stateDatapoint->set(ZelString("Started"));
    m_eventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new ThisActiveContextStartedEvent()));
}

std::string ActiveSyncContextImpl::getStateText() const
{
    ZelString text;
    m_stateDatapoint->get(text);
    return text.c_str();
}

void ActiveSyncContextImpl::step(const boost::intrusive_ptr<zel::events::Event>& phase)
{
    const ZelString& name = m_thread->getName();
    survive(name, [&] { m_eventService->dispatch(phase); });
    survive(name, [this] { m_mailService->processWaitingMails(); });
    // The events behind one whose handler threw are delivered in this
    // phase too.
    while (!survive(name, [this] { m_eventService->processEvents(); })) {
    }
}

void ActiveSyncContextImpl::initEntry()
{
    step(phaseEvent<InitEntryEvent>());
}

void ActiveSyncContextImpl::initExecute()
{
    step(phaseEvent<InitExecuteEvent>());
}

void ActiveSyncContextImpl::runEntry()
{
    step(phaseEvent<RunEntryEvent>());
}

void ActiveSyncContextImpl::runExecute()
{
    step(phaseEvent<RunExecuteEvent>());
}

void ActiveSyncContextImpl::postRunExecute()
{
    step(phaseEvent<PostRunExecuteEvent>());
}

} // namespace detail
} // namespace activecxt
} // namespace zel
