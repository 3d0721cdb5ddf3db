// rb::gearbox::HydGearbox: the hydraulic two-gear gearbox with a shift valve
// per gear: the gear 1 output is on in gear 1 and while shifting to it, the
// gear 2 output likewise for gear 2.
#ifndef GEARBOX_HYDGEARBOX_H
#define GEARBOX_HYDGEARBOX_H

#include "Gearbox/HydGearboxBase.h"
#include "QuorSystem/EventFamily.h"

namespace rb::gearbox {

class HydGearbox : public HydGearboxBase {
public:
    RB_SHARED_TIME_EVENT(EvTimerExpired);

    // The services must not be null (zel::assert::AssertNotNullFailure).
    HydGearbox(zel::datapoint::BoolDatapoint& gear1Output, zel::datapoint::BoolDatapoint& gear2Output,
               zel::datapoint::LongDatapoint& gearMemory, zel::events::IEventService* eventService,
               zel::time::ITimerService* timerService);
    HydGearbox(const HydGearbox&) = delete;
    HydGearbox& operator=(const HydGearbox&) = delete;

private:
    void writeOutputs(long gear) override;

    zel::datapoint::BoolDatapoint& m_gear1Output;
    zel::datapoint::BoolDatapoint& m_gear2Output;
    HydShiftTimer<EvTimerExpired> m_timer;
};

} // namespace rb::gearbox

#endif
