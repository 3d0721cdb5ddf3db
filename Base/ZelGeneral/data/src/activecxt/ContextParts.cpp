#include "activecxt/ContextParts.h"

#include "Hw/OsEventPool.h"
#include "ZelBasic/BoostMemoryPool.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ACEventServiceImpl.h"
#include "ZelGeneral/activecxt/ACTimerService.h"
#include "ZelGeneral/database/DbParamOrderMailHandler.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/event/EventDispatcherRegistry.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/log/LogDatapointConfig.h"

namespace zel {
namespace activecxt {
namespace detail {

namespace {

constexpr std::size_t kPoolBlockSize = 4096;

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

DispatcherRegistration::DispatcherRegistration(zel::events::IEventDispatcher* dispatcher, const ProcessIdent& ident)
    : m_dispatcher(dispatcher), m_ident(ident)
{
    zel::events::detail::EventDispatcherRegistry::instance()->registerDispatcher(m_dispatcher, m_ident);
}

DispatcherRegistration::~DispatcherRegistration()
{
    withdraw();
}

void DispatcherRegistration::withdraw()
{
    if (m_dispatcher != nullptr) {
        zel::events::detail::EventDispatcherRegistry::instance()->unregisterDispatcher(m_dispatcher, m_ident);
        m_dispatcher = nullptr;
    }
}

} // namespace detail
} // namespace activecxt
} // namespace zel
