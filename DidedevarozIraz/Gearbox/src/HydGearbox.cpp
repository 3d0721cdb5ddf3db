/*
 * Drives a hydraulic gearbox through one output per gear; HydGearboxBase decides when they are
 * written.
 */
#include "Gearbox/HydGearbox.h"

namespace rb::gearbox {

HydGearbox::HydGearbox(zel::datapoint::BoolDatapoint& gear1Output, zel::datapoint::BoolDatapoint& gear2Output,
                       zel::datapoint::LongDatapoint& gearMemory, zel::events::IEventService* eventService,
                       zel::time::ITimerService* timerService)
    : HydGearboxBase(gearMemory, timerService, EvTimerExpired::prototype()),
      m_gear1Output(gear1Output),
      m_gear2Output(gear2Output),
      m_timer(*this, "HydGearbox", 38, eventService, timerService)
{
    restoreGear();
}

void HydGearbox::writeOutputs(long gear)
{
    // At most one output is on; kNoGear switches both off, which is how stop() and an empty gear
    // memory end up.
    m_gear1Output.set(gear == kGear1);
    m_gear2Output.set(gear == kGear2);
}

} // namespace rb::gearbox
