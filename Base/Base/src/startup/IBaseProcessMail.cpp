#include "Base/startup/IBaseProcessMail.h"

#include <atomic>

#include "Base/config/SystemConfiguration.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/can/CanAccess.h"
#include "ZelGeneral/can/ProcessMailReceiver.h"
#include "ZelGeneral/can/ProcessMailSender.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

constexpr const char* kProcessMailSource = "Base/Base/Source/IBaseProcessMail";

std::atomic<bool> g_processMailSetUp{false};

} // namespace

std::vector<std::int32_t> IBaseProcessMail::receiverModules(const SystemConfiguration& configuration,
                                                            std::int32_t ownModule, std::int32_t ownType)
{
    const zel::IModuleInfo& info = *ModuleInfoProvider::instance()->getModuleInfo();
    std::vector<std::int32_t> modules;
    if (ownType != controlunit::kCciType && configuration.isCciActive()) {
        modules.push_back(controlunit::kCciModule);
    }
    ZelList<HwUnitNo> booms;
    if (configuration.getActiveBoomUnits(booms) == 0) {
        DebugInfo::reportAssert(kProcessMailSource, 62);
    }
    for (HwUnitNo boom : booms) {
        const std::int32_t module = info.getModuleNumberOf(controlunit::kBoomType, static_cast<std::int32_t>(boom));
        if (module != ownModule) {
            modules.push_back(module);
        }
    }
    ZelList<std::int32_t> displays;
    configuration.getActiveDisplays(displays);
    for (std::int32_t display : displays) {
        const std::int32_t module = info.getModuleNumberOf(controlunit::kDisplayType, display);
        if (module != ownModule) {
            modules.push_back(module);
        }
    }
    return modules;
}

void IBaseProcessMail::setUp(const SystemConfiguration& configuration)
{
    if (g_processMailSetUp.exchange(true)) {
        DebugInfo::reportAssert(kProcessMailSource, 79);
        return;
    }
    static CanAccess can;
    static const ProcessMailLinks links{can, UnitStatusClient(), *ProcessMap::instance(), *MailServer::instance()};
    new ProcessMailSender(links);
    const zel::IModuleInfo& info = *ModuleInfoProvider::instance()->getModuleInfo();
    for (std::int32_t module : receiverModules(configuration, info.getModuleNumber(), info.getModuleType())) {
        new ProcessMailReceiver(links, module);
    }
}
