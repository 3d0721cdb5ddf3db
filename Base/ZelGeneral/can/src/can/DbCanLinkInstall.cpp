// The CAN functions' side of the database's link to the bus.
#include <memory>

#include "ZelGeneral/can/CanAccess.h"
#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/can/GlobalCanServiceFactory.h"
#include "ZelGeneral/database/DbCanLink.h"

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

[[maybe_unused]] const bool kDbCanLinkInstalled = (installDbCanLink({dbCanBus(), &makeDbCanService}), true);

} // namespace
