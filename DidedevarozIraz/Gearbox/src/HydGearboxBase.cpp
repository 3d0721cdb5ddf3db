/*
 * Runs a timed shift without a gear sensor: the target gear counts as engaged once the shift time
 * has passed, and is then stored for the next start.
 */
#include "Gearbox/HydGearboxBase.h"

#include <utility>

namespace rb::gearbox {

HydGearboxBase::HydGearboxBase(zel::datapoint::LongDatapoint& gearMemory, zel::time::ITimerService* timerService,
                               boost::intrusive_ptr<zel::events::Event> timerEvent)
    : m_gearMemory(gearMemory), m_pTimerService(timerService), m_timerEvent(std::move(timerEvent))
{
}

// Called from the derived constructors, since writeOutputs() is theirs. A stored value other than
// 1 or 2 gives no gear.
void HydGearboxBase::restoreGear()
{
    const std::int32_t remembered = m_gearMemory.get();
    m_state = remembered == kGear1 || remembered == kGear2 ? remembered : kNoGear;
    writeOutputs(m_state);
}

void HydGearboxBase::shiftTo(long gear)
{
    if (m_state == gear) {
        return;
    }
    // A new request replaces a running shift and its timer.
    m_pTimerService->cancelTimer(m_timerEvent);
    m_state = kNoGear;
    // Cleared until the shift completes, so an interrupted one is restored as no gear.
    m_gearMemory.set(0);
    m_pendingGear1 = gear == kGear1;
    m_pendingGear2 = gear == kGear2;
    writeOutputs(gear);
    m_pTimerService->scheduleTimer(m_timerEvent, kShiftTimeMs);
}

void HydGearboxBase::stop()
{
    writeOutputs(kNoGear);
    m_pendingGear1 = false;
    m_pendingGear2 = false;
    m_pTimerService->cancelTimer(m_timerEvent);
}

void HydGearboxBase::onShiftTimeElapsed()
{
    if (m_pendingGear1) {
        m_pendingGear1 = false;
        m_state = kGear1;
        m_gearMemory.set(kGear1);
    } else if (m_pendingGear2) {
        m_pendingGear2 = false;
        m_state = kGear2;
        m_gearMemory.set(kGear2);
    }
}

} // namespace rb::gearbox
