#include "HelvikBase/SyncSupervisedModule.h"

#include <mutex>

#include "HelvikBase/ModuleClock.h"
#include "HelvikBase/SyncSupervision.h"
#include "ZelGeneral/can/CanMailbox.h"

namespace {

constexpr std::int32_t kSyncSupervisionUnitMs = 10;

} // namespace

SyncSupervisedModule::SyncSupervisedModule(const char* source, std::int32_t postLine, ModuleHeartbeat& heartbeat)
    : SimulatedCanModule(source, postLine),
      m_heartbeatSender(heartbeat),
      m_nmtSeen(false),
      m_supervision(false),
      m_supervisionWatch(&ModuleClock::ticks)
{
}

bool SyncSupervisedModule::setState(std::uint8_t state)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (!BasePeripherialModule::setState(state)) {
        return false;
    }
    m_heartbeatSender.setStateByte(state);
    return true;
}

void SyncSupervisedModule::run()
{
    m_supervision = SyncSupervision::supervisionEnabled();
    CanMail mail;
    for (;;) {
        if (CanMailbox::receiveTimeout(getMailbox(), mail, kReceiveWaitMs)) {
            std::lock_guard<ZelMutex> guard(lock());
            if (isConnected()) {
                handle(mail);
            }
        } else if (isConnected()) {
            std::lock_guard<ZelMutex> guard(lock());
            m_heartbeatSender.tick();
        }
        checkOutputs();
        if (m_supervision && getState() != kStopped && m_supervisionWatch.isRunning() &&
            m_supervisionWatch.isExpired()) {
            setState(kStopped);
        }
    }
}

void SyncSupervisedModule::syncHandled()
{
    m_heartbeatSender.tick();
    if (getSupervisionTime() > 0) {
        m_supervisionWatch.startWithTimeout(getSupervisionTime() * kSyncSupervisionUnitMs, true);
    }
}

bool SyncSupervisedModule::takeFirstNmt()
{
    if (m_nmtSeen) {
        return false;
    }
    m_nmtSeen = true;
    return true;
}
