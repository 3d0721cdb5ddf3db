/*
 * Drives a hydraulic gearbox through one output, on for gear 2 and off otherwise; the shift
 * sequence is in HydGearboxBase.
 */
#include "Gearbox/HydCompactGearbox.h"

namespace rb::gearbox {

HydCompactGearbox::HydCompactGearbox(zel::datapoint::BoolDatapoint& shiftOutput,
                                     zel::datapoint::LongDatapoint& gearMemory,
                                     zel::events::IEventService* eventService, zel::time::ITimerService* timerService)
    : HydGearboxBase(gearMemory, timerService, EvTimerExpired::prototype()),
      m_shiftOutput(shiftOutput),
      m_timer(*this, "HydCompactGearbox", 36, eventService, timerService)
{
    restoreGear();
}

void HydCompactGearbox::writeOutputs(long gear)
{
    // No gear and gear 1 write the same value, so stop() switches to the gear 1 position.
    m_shiftOutput.set(gear == kGear2);
}

} // namespace rb::gearbox
