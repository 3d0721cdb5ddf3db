// ModuleInfoProvider.
#include "ZelBasic/ModuleInfoProvider.h"

#include <mutex>
#include <shared_mutex>

#include "ZelBasic/Singleton.h"

namespace zel {
IModuleInfo::~IModuleInfo() = default;
} // namespace zel

namespace {
std::atomic<ModuleInfoProvider*> g_provider{nullptr};
}

// m_default is owned and deleted by the provider; m_info belongs to whoever set it.
ModuleInfoProvider::ModuleInfoProvider() : m_info(nullptr), m_default(new zel::DefaultModuleInfo()) {}

ModuleInfoProvider::~ModuleInfoProvider()
{
    delete m_default;
}

ModuleInfoProvider* ModuleInfoProvider::instance()
{
    return createOnce(g_provider, [] { return new ModuleInfoProvider(); });
}

zel::IModuleInfo* ModuleInfoProvider::getModuleInfo() const
{
    zel::IModuleInfo* info = m_info.load();
    // The fallback means callers get an object even when no module info is registered.
    return info != nullptr ? info : m_default;
}

void ModuleInfoProvider::setModuleInfo(zel::IModuleInfo* info)
{
    // Waits until every holder of m_inUse has let go, so the info is not exchanged while one of
    // them is using it. ModuleInfo's destructor relies on this when it withdraws itself.
    const std::unique_lock<std::shared_mutex> lock(m_inUse);
    m_info.store(info);
}

std::int32_t currentModuleNumber()
{
    return ModuleInfoProvider::instance()->ask([](const zel::IModuleInfo& info) { return info.getModuleNumber(); });
}

std::int32_t currentModuleIndex()
{
    return ModuleInfoProvider::instance()->ask([](const zel::IModuleInfo& info) { return info.getModuleIndex(); });
}
