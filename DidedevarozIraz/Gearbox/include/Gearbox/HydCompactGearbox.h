// rb::gearbox::HydCompactGearbox: the compact hydraulic two-gear gearbox
// with one shift valve, off in gear 1 and on in gear 2 and while shifting
// to it.
#ifndef GEARBOX_HYDCOMPACTGEARBOX_H
#define GEARBOX_HYDCOMPACTGEARBOX_H

#include "Gearbox/HydGearboxBase.h"
#include "QuorSystem/EventFamily.h"

namespace rb::gearbox {

class HydCompactGearbox : public HydGearboxBase {
public:
    RB_SHARED_TIME_EVENT(EvTimerExpired);

    // The services must not be null (zel::assert::AssertNotNullFailure).
    HydCompactGearbox(zel::datapoint::BoolDatapoint& shiftOutput, zel::datapoint::LongDatapoint& gearMemory,
               zel::events::IEventService* eventService, zel::time::ITimerService* timerService);
    HydCompactGearbox(const HydCompactGearbox&) = delete;
    HydCompactGearbox& operator=(const HydCompactGearbox&) = delete;

private:
    void writeOutputs(long gear) override;

    zel::datapoint::BoolDatapoint& m_shiftOutput;
    HydShiftTimer<EvTimerExpired> m_timer;
};

} // namespace rb::gearbox

#endif
