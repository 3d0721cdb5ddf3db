#include "QuorNet/quornet/service/detail/ServiceEventProcessor.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/util/PooledList.h"

namespace zel {
namespace quornet {
namespace service {
namespace detail {

class ServiceEventProcessorImpl {
public:
    explicit ServiceEventProcessorImpl(const ServiceEventProcessor::Config& config)
        : m_config(config), m_lock("ServiceEventProcessorImpl")
    {
        zel::assert::assertNotNull(config.spNetListeners.get(), "config.spNetListeners", "ServiceEventProcessor",
                                   __LINE__);
        zel::assert::assertNotNull(config.pOsShell, "config.pOsShell", "ServiceEventProcessor", __LINE__);
        zel::assert::assertNotNull(config.pEventThread, "config.pEventThread", "ServiceEventProcessor", __LINE__);
    }

    void dispatch(const LEventPtr& event)
    {
        const bool onWorker = isEventThread();
        for (;;) {
            {
                PolicyLock lock(m_lock);
                if (onWorker || m_queue.size() < m_config.capacity) {
                    m_queue.push_back(event);
                    return;
                }
            }
            m_config.pOsShell->OSH_sleep(10);
        }
    }

    bool isEventThread() const { return m_config.pEventThread->isCurrentThread(); }

    void processEvents()
    {
        for (;;) {
            LEventPtr event;
            {
                PolicyLock lock(m_lock);
                if (m_queue.empty()) {
                    return;
                }
                event = m_queue.front();
                m_queue.pop_front();
            }
            if (event->getEventNumber() != EvCommand::kEventNumber) {
                continue;
            }
            if (const auto* command = dynamic_cast<const EvCommand*>(event.get())) {
                command->getCommand().execute();
            }
        }
    }

private:
    ServiceEventProcessor::Config m_config;
    zel::thread::CriticalSection m_lock;
    zel::util::PooledList<LEventPtr> m_queue;
};

ServiceEventProcessor::ServiceEventProcessor(const Config& config)
    : m_impl(std::make_unique<ServiceEventProcessorImpl>(config))
{
}

ServiceEventProcessor::~ServiceEventProcessor() = default;

void ServiceEventProcessor::dispatch(const LEventPtr& event)
{
    m_impl->dispatch(event);
}

bool ServiceEventProcessor::isEventThread() const
{
    return m_impl->isEventThread();
}

void ServiceEventProcessor::processEvents()
{
    m_impl->processEvents();
}

} // namespace detail
} // namespace service
} // namespace quornet
} // namespace zel
