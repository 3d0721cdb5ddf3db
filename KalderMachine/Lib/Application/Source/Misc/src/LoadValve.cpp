/*
 * Drives a load valve's output current from a set of per-user requests. Requests only set flags;
 * update() has to run repeatedly to turn them into a current, once the delay begun by the
 * auxiliary system's start event has expired. Emergency stop and forced output are mirrored
 * through m_watch, which onDatapointChanged() refreshes.
 */
#include "Misc/LoadValve.h"

#include "Misc/UserRange.h"
#include "ZelBasic/AssertionFailure.h"

LoadValve::LoadValve(zel::events::IEventService* eventService, zel::datapoint::LongDatapoint* output,
                     zel::datapoint::LongDatapoint* loadCurrent, zel::datapoint::BoolDatapoint* forcedOutput,
                     zel::datapoint::BoolDatapoint* emergencyStop, std::int32_t startDelayMs,
                     ZelStopWatch::TickSource ticks)
    : m_pOutput(output),
      m_pLoadCurrent(loadCurrent),
      m_pForcedOutput(forcedOutput),
      m_pEmergencyStop(emergencyStop),
      m_startDelayMs(startDelayMs),
      m_startDelay(ticks),
      m_pEventService(eventService)
{
    zel::assert::assertNotNull(m_pEventService, "LoadValve::m_pEventService", __FILE__, __LINE__);
    m_watch.copy(*m_pLoadCurrent, m_loadCurrent);
    m_watch.copy(*m_pForcedOutput, m_forcedOutputActive);
    // The stop needs an action as well as a mirrored value, so it is followed with a callback
    // instead of copied.
    m_watch.follow(*m_pEmergencyStop, [this] {
        m_emergencyStopActive = m_pEmergencyStop->get();
        if (m_emergencyStopActive) {
            this->emergencyStop();
        }
    });
    m_eventEntry.enter(m_pEventService, this);
}

LoadValve::~LoadValve() = default;

void LoadValve::request(std::int32_t user)
{
    if (isValidUser(user, __LINE__)) {
        m_requests[static_cast<std::size_t>(user)] = true;
    }
}

void LoadValve::release(std::int32_t user)
{
    if (isValidUser(user, __LINE__)) {
        m_requests[static_cast<std::size_t>(user)] = false;
    }
}

bool LoadValve::isRequested(std::int32_t user) const
{
    // An unknown user simply counts as not requesting. The range tests come first so that the
    // array is not indexed with a bad number.
    return user >= 0 && user < kUsers && m_requests[static_cast<std::size_t>(user)];
}

void LoadValve::update()
{
    // One request is enough and more do not add up: with users 0 and 3 requesting, the output is
    // m_loadCurrent once.
    std::int32_t current = 0;
    if (!m_emergencyStopActive && m_startDelay.isExpired()) {
        for (bool requested : m_requests) {
            if (requested) {
                current = m_loadCurrent;
                break;
            }
        }
    }
    if (!m_forcedOutputActive) {
        m_pOutput->set(current);
    }
}

void LoadValve::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void LoadValve::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_startDelay.startWithTimeout(m_startDelayMs, true);
}

void LoadValve::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_startDelay.stop();
    m_startDelay.reset();
}

bool LoadValve::isValidUser(std::int32_t user, std::int32_t line) const
{
    // The line comes from the caller, which keeps request() and release() distinguishable.
    return kalder::misc::isUserInRange(user, kUsers, __FILE__, line);
}

void LoadValve::emergencyStop()
{
    // Users must request again after the stop, and only the start event starts the delay again.
    // The 0 is written here without waiting for the next update().
    m_requests.fill(false);
    m_startDelay.stop();
    m_startDelay.reset();
    if (!m_forcedOutputActive) {
        m_pOutput->set(0);
    }
}
