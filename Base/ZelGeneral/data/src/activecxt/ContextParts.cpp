#include "activecxt/ContextParts.h"

#include <utility>

#include "Hw/OsEventPool.h"
#include "ZelBasic/BoostMemoryPool.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ACMessageEndPoint.h"
#include "ZelGeneral/activecxt/ActiveContextEvents.h"
#include "ZelGeneral/database/DbParamOrderMailHandler.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/datapoint/LogDatapointConfig.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/event/EventDispatcherRegistry.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/eventnet/LocalQuorNode.h"
#include "ZelGeneral/timer/TimerSchedulerAccess.h"

namespace zel::activecxt::detail {

namespace {

constexpr std::size_t kPoolBlockSize = 4096;

zel::mail::IMailEventFactory* contextMailEventFactory()
{
    zel::mail::SingletonMailEventFactory* factory = zel::mail::SingletonMailEventFactory::instance();
    // The creators every context needs, registered by the first context of
    // the program (the first creator registered for an id stays): the timer
    // mails, and the database's change mails for its database datapoints.
    static const bool registered = [factory] {
        factory->registerCreator(std::make_shared<TimerMailEvent::Creator>(zel::events::kDefaultEventPriority));
        factory->registerCreator(
            std::make_shared<DbParamOrderMailEvent::Creator>(zel::events::kDefaultEventPriority));
        return true;
    }();
    static_cast<void>(registered);
    return factory;
}

std::unique_ptr<ACEventServiceImpl> makeEventService(zel::thread::IThread* thread,
                                                     zel::mail::IMailSenderOffice* office,
                                                     zel::datapoint::IGroup* eventLogGroup)
{
    return std::unique_ptr<ACEventServiceImpl>(new ACEventServiceImpl(
        thread, office, Singleton<zel::thread::SingletonOsEventPool>::getInstance(),
        zel::datapoint::SingletonMultiDatapointServer::instance(), zel::events::SystemEventRegistry::instance(),
        eventLogGroup));
}

zel::datapoint::StringDatapoint& addStateDatapoint(zel::datapoint::IDatapointServer& server,
                                                   const ZelString& name, zel::datapoint::IGroup& group)
{
    zel::datapoint::StringDatapoint& state = server.getStringDatapoint(zel::log::LogDatapointConfig(name));
    group.add(&state);
    return state;
}

} // namespace

std::shared_ptr<zel::memory::IMemoryPool> makeContextPool()
{
    using Pool = zel::memory::BoostMemoryPool<kPoolBlockSize>;
    // Events made from the pool may be held beyond the context (a state
    // machine's trace, a deferred event, another context it was handed to):
    // the pool goes only once the last of them has been released.
    return std::shared_ptr<zel::memory::IMemoryPool>(
        new Pool(zel::thread::CriticalSection("BoostMemoryPool")),
        [](zel::memory::IMemoryPool* pool) { static_cast<Pool*>(pool)->release(); });
}

ContextServices::ContextServices(zel::thread::IThread& thread, zel::mail::IPostOffice& office, const ProcessIdent& ident,
                                 std::shared_ptr<zel::memory::IMemoryPool> memoryPool,
                                 zel::datapoint::IGroup* eventLogGroup, zel::thread::IZelTimerFactory* timerFactory)
    : m_memoryPool(std::move(memoryPool)),
      m_filter(std::make_shared<InvocationMessageFilter>(office)),
      m_eventServiceImpl(makeEventService(&thread, m_filter.get(), eventLogGroup)),
      m_eventService(std::make_shared<ACEventServiceProxy>(
          m_eventServiceImpl.get(), zel::events::detail::SystemEventDispatcherProxyFactory::instance())),
      m_registration(m_eventService.get(), ident),
      m_mailService(std::make_shared<ACMailService>(m_eventService.get(), m_filter.get(), contextMailEventFactory(),
                                                    m_memoryPool.get())),
      m_timerService(),
      m_messageService(),
      m_datapointServer(),
      m_eventLogGroup(eventLogGroup),
      m_stateDatapoint(nullptr)
{
    zel::time::ITimeStampProvider* const clock = &zel::time::PerformanceCounter::instance();
    m_messageService = std::make_shared<ACMessageService>(
        &thread, m_eventService.get(),
        std::make_shared<ACMessageEndPoint>(m_eventService.get(), zel::quornet::node::getLocalNode()), clock);
    m_timerService = std::make_shared<ACTimerService>(
        m_mailService.get(), m_eventService.get(), clock, m_memoryPool.get(),
        timerFactory != nullptr ? timerFactory : zel::thread::getTimerFactory(), ident);
    m_datapointServer = std::make_shared<zel::datapoint::ACDatapointServer>(
        zel::datapoint::SingletonMultiDatapointServer::instance(), m_eventService.get(), m_mailService.get(), ident);
    m_stateDatapoint = &addStateDatapoint(*m_datapointServer, thread.getName(), *m_eventLogGroup);
}

ContextServices::~ContextServices()
{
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
}

void ContextServices::markStarted()
{
    m_stateDatapoint->set(ZelString("Started"));
    m_eventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new ThisActiveContextStartedEvent()));
}

std::string ContextServices::getStateText() const
{
    ZelString text;
    m_stateDatapoint->get(text);
    return text.c_str();
}

ContextServices::DispatcherRegistration::DispatcherRegistration(zel::events::IEventDispatcher* dispatcher, const ProcessIdent& ident)
    : m_dispatcher(dispatcher), m_ident(ident)
{
    zel::events::detail::EventDispatcherRegistry::instance()->registerDispatcher(m_dispatcher, m_ident);
}

ContextServices::DispatcherRegistration::~DispatcherRegistration()
{
    withdraw();
}

void ContextServices::DispatcherRegistration::withdraw()
{
    if (m_dispatcher != nullptr) {
        zel::events::detail::EventDispatcherRegistry::instance()->unregisterDispatcher(m_dispatcher, m_ident);
        m_dispatcher = nullptr;
    }
}

} // namespace zel::activecxt::detail
