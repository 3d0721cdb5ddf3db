#include "Base/quornet/service/detail/QuorNetServiceCreator.h"

#include <exception>

#include "QuorNet/quornet/service/detail/QuorNetServiceBuilder.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/TimeEvent.h"

namespace zel::quornet::service::detail {

namespace {

const char* const kQuorNetServiceCreatorSource = "Base/Base/Source/quornet/service/detail/QuorNetServiceCreator";
constexpr std::int32_t kRetryMs = 2500;

class CyclicCreationEvent : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(CyclicCreationEvent, zel::time::TimeEvent)
public:
    CyclicCreationEvent() : TimeEvent(2, 0) {}
    CyclicCreationEvent(const CyclicCreationEvent& other) = default;
};

} // namespace

class QuorNetServiceCreatorImpl : public zel::time::ITimeEventHandler {
public:
    QuorNetServiceCreatorImpl(zel::time::ITimerService* pTimeService, QuorNetServiceProxy* pQuorNetServiceProxy,
                              const EndPointIp4& endPoint, int maxPeerCount, TaskPriority threadPrio,
                              const std::vector<EndPointIp4>& acceptedPeers)
        : m_timerService(pTimeService),
          m_proxy(pQuorNetServiceProxy),
          m_endPoint(endPoint),
          m_maxPeerCount(maxPeerCount),
          m_threadPrio(threadPrio),
          m_acceptedPeers(acceptedPeers)
    {
        zel::assert::assertNotNull(pTimeService, "pTimeService", kQuorNetServiceCreatorSource, __LINE__);
        zel::assert::assertNotNull(pQuorNetServiceProxy, "pQuorNetServiceProxy", kQuorNetServiceCreatorSource, __LINE__);
        m_timerService->addTimeHandler(this);
        scheduleAttempt();
    }

    ~QuorNetServiceCreatorImpl() override
    {
        m_timerService->removeTimeHandler(this);
    }

    bool handle(const zel::events::Event& event) override
    {
        if (dynamic_cast<const CyclicCreationEvent*>(&event) == nullptr) {
            return false;
        }
        attempt();
        return true;
    }

private:
    void scheduleAttempt() { m_timerService->scheduleTimer(new CyclicCreationEvent(), kRetryMs); }

    void attempt()
    {
        QuorNetServiceBuilder builder;
        builder.set("EndPoint", m_endPoint);
        builder.set("MaxPeerCount", static_cast<std::uint32_t>(m_maxPeerCount));
        builder.set("ThreadPrio", static_cast<std::int32_t>(m_threadPrio));
        builder.set("AcceptedPeers", m_acceptedPeers);
        std::unique_ptr<QuorNetService> built = builder.build();
        const std::string text = m_endPoint.toString();
        if (!built) {
            printHook("Failed to create QuorNet service at [ %s ]", text.c_str());
            scheduleAttempt();
            return;
        }
        printHook("Created QuorNet service at [ %s ]", text.c_str());
        try {
            built->start();
        } catch (const std::exception& e) {
            DebugInfo::reportAssertFormatted(kQuorNetServiceCreatorSource, __LINE__, "Starting the QuorNet service failed: %s", e.what());
            scheduleAttempt();
            return;
        }
        m_proxy->setService(std::shared_ptr<IQuorNetService>(std::move(built)));
    }

    zel::time::ITimerService* m_timerService;
    QuorNetServiceProxy* m_proxy;
    EndPointIp4 m_endPoint;
    int m_maxPeerCount;
    TaskPriority m_threadPrio;
    std::vector<EndPointIp4> m_acceptedPeers;
};

QuorNetServiceCreator::QuorNetServiceCreator(zel::time::ITimerService* pTimeService,
                                             QuorNetServiceProxy* pQuorNetServiceProxy, const EndPointIp4& endPoint,
                                             int maxPeerCount, TaskPriority threadPrio,
                                             const std::vector<EndPointIp4>& acceptedPeers)
    : m_impl(new QuorNetServiceCreatorImpl(pTimeService, pQuorNetServiceProxy, endPoint, maxPeerCount, threadPrio,
                                           acceptedPeers))
{
}

QuorNetServiceCreator::~QuorNetServiceCreator()
{
    m_impl.reset();
}

} // namespace zel::quornet::service::detail
