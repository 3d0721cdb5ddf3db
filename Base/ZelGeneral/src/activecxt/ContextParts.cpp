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
    // The first creator registered for an id stays; later ones are dropped.
    factory->registerCreator(std::make_shared<TimerMailEvent::Creator>(zel::events::kDefaultEventPriority));
    return factory;
}

} // namespace detail
} // namespace activecxt
} // namespace zel
