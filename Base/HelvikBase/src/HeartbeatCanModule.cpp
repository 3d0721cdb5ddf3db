#include "HelvikBase/HeartbeatCanModule.h"

#include <mutex>

#include "ZelGeneral/can/CanMailbox.h"

HeartbeatCanModule::HeartbeatCanModule(const char* source, std::int32_t postLine, HeartbeatProducer& heartbeat)
    : SimulatedCanModule(source, postLine), m_heartbeatSender(heartbeat), m_nmtSeen(false)
{
}

bool HeartbeatCanModule::setState(std::uint8_t state)
{
    std::lock_guard<ZelMutex> guard(lock());
    if (!BasePeripherialModule::setState(state)) {
        return false;
    }
    m_heartbeatSender.setStateByte(state);
    return true;
}

void HeartbeatCanModule::run()
{
    beforeRun();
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
        afterPass();
    }
}

bool HeartbeatCanModule::takeRunOut(ZelStopWatch& watchdog)
{
    if (!watchdog.isRunning() || !watchdog.isExpired()) {
        return false;
    }
    watchdog.stop();
    watchdog.reset();
    return true;
}

bool HeartbeatCanModule::takeFirstNmt()
{
    if (m_nmtSeen) {
        return false;
    }
    m_nmtSeen = true;
    return true;
}
