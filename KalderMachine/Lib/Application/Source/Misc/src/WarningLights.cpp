/*
 * Flashes two warning lamps while at least one of two sources, horn or crane, asks for it.
 * KMWarningLights keeps one request flag per source and switches the flasher on or off;
 * KMWarningBeaconActions feeds the horn's requests into it. FlashWarningLights alternates an on
 * phase and an off phase with two stopwatches and needs execute() called regularly to move between
 * them.
 */
#include "Misc/WarningLights.h"

#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder::warninglights {

FlashWarningLights::FlashWarningLights(zel::datapoint::BoolDatapoint* leftLamp,
                                       zel::datapoint::BoolDatapoint* rightLamp,
                                       zel::datapoint::BoolDatapoint* forcedOutputInput, std::int32_t onTimeMs,
                                       std::int32_t offTimeMs, ZelStopWatch::TickSource ticks)
    : m_pLeftLamp(leftLamp),
      m_pRightLamp(rightLamp),
      m_pForcedOutputInput(forcedOutputInput),
      m_onPhase(ticks),
      m_offPhase(ticks),
      m_onTimeMs(onTimeMs),
      m_offTimeMs(offTimeMs)
{
    m_pForcedOutputInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

FlashWarningLights::~FlashWarningLights()
{
    // The subscription holds this object's address, so it has to go before the object does.
    m_pForcedOutputInput->unsubscribe(this);
}

void FlashWarningLights::lamps(bool on)
{
    // A forced output owns the lamps, so nothing is written meanwhile, though execute() keeps
    // changing phases.
    if (!m_forced) {
        m_pLeftLamp->set(on);
        m_pRightLamp->set(on);
    }
}

void FlashWarningLights::setActive(bool on)
{
    m_active = on;
    if (on) {
        // The lamps light at once instead of waiting for the next execute().
        lamps(true);
        m_onPhase.startWithTimeout(m_onTimeMs, true);
        return;
    }
    lamps(false);
    m_onPhase.reset();
    m_onPhase.stop();
    m_offPhase.reset();
    m_offPhase.stop();
}

void FlashWarningLights::execute()
{
    if (!m_active) {
        return;
    }
    // With on and off times of 500 and 300 ms, the lamps would be lit for about 500 ms and dark
    // for about 300 ms. The real lengths depend on how often execute() runs, since each phase is
    // timed from the call that notices the previous expiry.
    if (m_onPhase.isExpired()) {
        lamps(false);
        m_onPhase.reset();
        m_onPhase.stop();
        m_offPhase.startWithTimeout(m_offTimeMs, true);
    } else if (m_offPhase.isExpired()) {
        lamps(true);
        m_offPhase.reset();
        m_offPhase.stop();
        m_onPhase.startWithTimeout(m_onTimeMs, true);
    }
}

void FlashWarningLights::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pForcedOutputInput) {
        m_forced = m_pForcedOutputInput->get();
    }
}

KMWarningLights::KMWarningLights(zel::datapoint::BoolDatapoint* emergencyStopInput, IFlashWarningLights* flashLights)
    : m_pFlashLights(flashLights), m_pEmergencyStopInput(emergencyStopInput)
{
    m_pEmergencyStopInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

KMWarningLights::~KMWarningLights()
{
    m_pEmergencyStopInput->unsubscribe(this);
}

void KMWarningLights::switchOn(int source)
{
    // The source indexes m_requests, which is used with 0 and 1 only; other numbers are ignored
    // silently.
    if (source < 0 || source > 1) {
        return;
    }
    m_requests[source] = true;
    m_pFlashLights->setActive(true);
}

void KMWarningLights::switchOff(int source)
{
    if (source < 0 || source > 1) {
        return;
    }
    m_requests[source] = false;
    // The flasher is shared, so ending the horn while the crane still asks leaves the lamps
    // flashing.
    if (!m_requests[0] && !m_requests[1]) {
        m_pFlashLights->setActive(false);
    }
}

void KMWarningLights::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    // Only a report with the emergency stop inactive goes further; an activation changes no
    // request.
    if (&datapoint != m_pEmergencyStopInput || m_pEmergencyStopInput->get()) {
        return;
    }
    // The release ends the horn; a crane still under external control
    // keeps asking.
    m_requests[kHornSource] = false;
    if (!m_requests[kCraneSource]) {
        m_pFlashLights->setActive(false);
    }
}

} // namespace kalder::warninglights

void KMWarningBeaconActions::setHorn(bool on)
{
    if (on) {
        m_pWarningLights->switchOn(kalder::warninglights::IKMWarningLights::kHornSource);
    } else {
        m_pWarningLights->switchOff(kalder::warninglights::IKMWarningLights::kHornSource);
    }
}
