#include "ZelGeneral/hw/System.h"

#include <atomic>

#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/Singleton.h"

namespace zel::hw {

namespace {

zel::IModuleInfo* installedModuleInfo()
{
    return ModuleInfoProvider::instance()->getModuleInfo();
}

} // namespace

namespace detail {

class System : public ISystem {
public:
    std::int32_t getModuleNumber(std::int32_t moduleType, std::int32_t moduleIndex) const override
    {
        return installedModuleInfo()->getModuleNumberOf(moduleType, moduleIndex);
    }
    std::int32_t getModuleType(std::int32_t moduleNumber) const override
    {
        return installedModuleInfo()->getModuleTypeOf(moduleNumber);
    }
    std::int32_t getModuleIndex(std::int32_t moduleNumber) const override
    {
        return installedModuleInfo()->getModuleIndexOf(moduleNumber);
    }
    std::int32_t getCurrentModuleType() const override { return installedModuleInfo()->getModuleType(); }
    std::int32_t getCurrentModuleIndex() const override { return installedModuleInfo()->getModuleIndex(); }
    std::int32_t getCurrentModuleNumber() const override { return installedModuleInfo()->getModuleNumber(); }
    bool isSimulated() const override { return false; }
    ZelString getMainNetName() const override { return installedModuleInfo()->getMainNetName(); }
    ZelString getCurrentNetName() const override { return installedModuleInfo()->getCurrentNetName(); }
    ZelString getOwnText() const override { return installedModuleInfo()->getOwnText(); }
    ZelString getOwnSecondText() const override { return installedModuleInfo()->getOwnSecondText(); }
    ZelString getSecondText(std::int32_t moduleNumber) const override
    {
        return installedModuleInfo()->getSecondText(moduleNumber);
    }
    ZelString getFirstMapText(std::int32_t first, std::int32_t second) const override
    {
        return installedModuleInfo()->getFirstMapText(first, second);
    }
    void setFirstMapText(std::int32_t first, std::int32_t second, const ZelString& text) override
    {
        installedModuleInfo()->setFirstMapText(first, second, text);
    }
    bool findFirstMapKeys(const ZelString& text, ZelList<std::int32_t>& keys) const override
    {
        return installedModuleInfo()->findFirstMapKeys(text, keys);
    }
    ZelString getSecondMapText(std::int32_t key) const override
    {
        return installedModuleInfo()->getSecondMapText(key);
    }
    void setSecondMapText(std::int32_t key, const ZelString& text) override
    {
        installedModuleInfo()->setSecondMapText(key, text);
    }
};

} // namespace detail

namespace {

std::atomic<detail::System*> g_hwSystem{nullptr};

} // namespace

ISystem* getSystem()
{
    if (detail::System* made = g_hwSystem.load(std::memory_order_acquire)) {
        return made;
    }
    lockSingletonMutex();
    if (g_hwSystem.load(std::memory_order_acquire) == nullptr) {
        g_hwSystem.store(new detail::System(), std::memory_order_release);
    }
    unlockSingletonMutex();
    return g_hwSystem.load(std::memory_order_acquire);
}

} // namespace zel::hw
