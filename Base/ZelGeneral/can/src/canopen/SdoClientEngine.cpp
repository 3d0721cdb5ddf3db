#include "ZelGeneral/canopen/SdoClientEngine.h"

#include <utility>

#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/can/GlobalCanServiceFactory.h"
#include "canopen/SdoClientSession.h"

namespace zel::can_open {

SdoClientEngine::SdoClientEngine(const char* name, ISDOMutexProvider& mutexProvider, ZelDataBase* database,
                                 zel::hw::IOsShell* osShell, std::shared_ptr<zel::can::ICanService> service)
    : m_mutexProvider(mutexProvider),
      m_database(database),
      m_osShell(osShell),
      m_transferMutex(name),
      m_service(service != nullptr ? std::move(service) : zel::can::GlobalCanServiceFactory::instance()->create(name))
{
}

SdoClientEngine::~SdoClientEngine() = default;

bool SdoClientEngine::inSession(std::uint16_t net, std::int32_t module, const std::function<bool(SdoLink&)>& transfer)
{
    if (module == -1) {
        return false;
    }
    SdoClientSession session(*m_service, m_transferMutex, m_mutexProvider, net, module);
    return transfer(session.link());
}

} // namespace zel::can_open
