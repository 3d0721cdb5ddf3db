#include "ZelGeneral/can/FrameworkHooks.h"

#include <cstdint>
#include <memory>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanAccess.h"
#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/can/CanToProcessMapper.h"
#include "ZelGeneral/can/GlobalCanServiceFactory.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/DataHooks.h"
#include "ZelGeneral/database/DbCanLink.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace {

ICanAccess* dbCanBus()
{
    static CanAccess bus;
    return &bus;
}

std::shared_ptr<zel::can::ICanService> makeDbCanService(const char* name)
{
    return zel::can::GlobalCanServiceFactory::instance()->create(name);
}

void subscribeZelProcess(std::int32_t processId, const CanMailHeader& header)
{
    const std::shared_ptr<CanToProcessMapper> mapper = CanToProcessMapper::instance();
    if (mapper == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    mapper->subscribe(processId, header);
}

void sendZelProcessCanMail(const CanMail& mail)
{
    canSend(mail, false);
}

} // namespace

void installFrameworkHooks()
{
    static const bool installed = [] {
        installDataHooks();
        installDbCanLink({dbCanBus(), &makeDbCanService});
        ZelProcess::installCanFunctions({&subscribeZelProcess, &sendZelProcessCanMail});
        return true;
    }();
    static_cast<void>(installed);
}
