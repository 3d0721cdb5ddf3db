#include "activecxt/ContextParts.h"

#include "ZelBasic/BoostMemoryPool.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/activecxt/ACTimerService.h"
#include "ZelGeneral/mail/MailEventFactory.h"

namespace zel {
namespace activecxt {
namespace detail {

namespace {

constexpr std::size_t kPoolBlockSize = 4096;

} // namespace

std::shared_ptr<zel::memory::IMemoryPool> makeContextPool()
{
    return std::make_shared<zel::memory::BoostMemoryPool<kPoolBlockSize>>(
        zel::thread::CriticalSection("BoostMemoryPool"));
}

zel::mail::IMailEventFactory* contextMailEventFactory()
{
    zel::mail::SingletonMailEventFactory* factory = zel::mail::SingletonMailEventFactory::instance();
    // The first creator registered for an id stays; later ones are dropped.
    factory->registerCreator(std::make_shared<TimerMailEvent::Creator>(zel::events::kDefaultEventPriority));
    return factory;
}

} // namespace detail
} // namespace activecxt
} // namespace zel
