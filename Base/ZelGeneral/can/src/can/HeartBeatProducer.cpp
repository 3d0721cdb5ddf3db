#include "ZelGeneral/can/HeartBeatProducer.h"

#include "Hw/os_shell_time.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/Configuration.h"

namespace {

OSH_Event newStopEvent()
{
    OSH_Event event = nullptr;
    OSH_createEvent(&event);
    return event;
}

constexpr std::int32_t kFirstLetterId = 1;
constexpr std::int32_t kLastLetterId = 10;
constexpr std::int32_t kOperationalId = 11;
constexpr std::int32_t kShutDownId = 12;

} // namespace

HeartBeatProducer::HeartBeatProducer(const HeartBeatTiming& timing)
    : HeartBeatProducer(timing, currentModuleNumber())
{
}

HeartBeatProducer::HeartBeatProducer(const HeartBeatTiming& timing, std::int32_t module)
    : m_timing(timing),
      m_module(module),
      m_state(0),
      m_periodMs(timing.periodMs),
      m_stop(newStopEvent()),
      m_task("HeartBeatProducer", kSetup.priority, kSetup.stackSize, [this] { run(); })
{
}

HeartBeatProducer::~HeartBeatProducer()
{
    m_task.stop([this] { OSH_setEvent(m_stop); });
    OSH_deleteEvent(m_stop);
}

void HeartBeatProducer::run()
{
    if (wait(m_timing.startDelayMs)) {
        return;
    }
    for (;;) {
        send();
        if (wait(m_periodMs.load())) {
            return;
        }
        followConfiguration(Configuration::getCfgId());
    }
}

void HeartBeatProducer::send() const
{
    CanMail heartbeat(CanMailHeader(kNet, canopen::kHeartbeatFunction, false, m_module));
    heartbeat.length = 1;
    heartbeat.data[0] = m_state.load();
    canSend(heartbeat, true);
}

bool HeartBeatProducer::wait(std::uint32_t milliseconds) const
{
    return OSH_waitEventTimeout(m_stop, milliseconds);
}

void HeartBeatProducer::followConfiguration(std::int32_t configurationId)
{
    if (configurationId == 0 || configurationId == kShutDownId) {
        m_state = canopen::kPreOperationalState;
    } else if (configurationId >= kFirstLetterId && configurationId <= kLastLetterId) {
        m_state = static_cast<std::uint8_t>('A' + (configurationId - kFirstLetterId));
    } else if (configurationId == kOperationalId) {
        m_state = canopen::kOperationalState;
        m_periodMs = m_timing.operationalPeriodMs;
    }
}
