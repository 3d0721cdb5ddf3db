#include "ZelGeneral/can/GlobalCanServiceFactory.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/can/CanService.h"

namespace zel::can {

GlobalCanServiceFactory* GlobalCanServiceFactory::instance()
{
    return Singleton<GlobalCanServiceFactory>::getInstance();
}

std::shared_ptr<CanService> GlobalCanServiceFactory::create(const char* name)
{
    return std::make_shared<CanService>(kMailboxSize, MailboxName{name});
}

} // namespace zel::can
