#include "HelvikBase/SyncSupervisedModule.h"

#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/SyncSupervision.h"
#include "ZelGeneral/can/CanOpenCodes.h"

namespace {

constexpr std::int32_t kSyncSupervisionUnitMs = 10;

} // namespace

SyncSupervisedModule::SyncSupervisedModule(const char* source, std::int32_t postLine, HeartbeatProducer& heartbeat)
    : HeartbeatCanModule(source, postLine, heartbeat),
      m_supervision(false),
      m_supervisionWatch(&ModuleClock::ticks),
      m_silentWhenStopped(false)
{
}

void SyncSupervisedModule::beforeRun() { m_supervision = SyncSupervision::supervisionEnabled(); }

void SyncSupervisedModule::afterPass()
{
    checkOutputs();
    if (m_supervision && getState() != canopen::kStoppedState && m_supervisionWatch.isRunning() &&
        m_supervisionWatch.isExpired()) {
        setState(canopen::kStoppedState);
    }
}

void SyncSupervisedModule::syncHandled()
{
    tickHeartbeat();
    if (getSupervisionTime() > 0) {
        m_supervisionWatch.startWithTimeout(getSupervisionTime() * kSyncSupervisionUnitMs, true);
    }
}
