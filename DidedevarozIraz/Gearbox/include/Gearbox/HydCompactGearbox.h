// rb::gearbox::HydCompactGearbox: the compact hydraulic two-gear gearbox
// with one shift valve, off in gear 1 and on in gear 2 and while shifting
// to it.
#ifndef GEARBOX_HYDCOMPACTGEARBOX_H
#define GEARBOX_HYDCOMPACTGEARBOX_H

#include <boost/mpl/vector.hpp>

#include "Gearbox/HydGearboxBase.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

namespace rb {
namespace gearbox {

class HydCompactGearbox : public HydGearboxBase {
public:
    class EvTimerExpired : public zel::time::TimeEvent {
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvTimerExpired, zel::time::TimeEvent)
        EvTimerExpired() : TimeEvent(2, 0) {}
    };

    // The services must not be null (zel::assert::AssertNotNullFailure).
    HydCompactGearbox(zel::datapoint::BoolDatapoint& shiftOutput, zel::datapoint::LongDatapoint& gearMemory,
               zel::events::IEventService* eventService, zel::time::ITimerService* timerService);
    ~HydCompactGearbox() override;
    HydCompactGearbox(const HydCompactGearbox&) = delete;
    HydCompactGearbox& operator=(const HydCompactGearbox&) = delete;

private:
    using Events = boost::mpl::vector<EvTimerExpired>;

    class InternalEventHandler : public zel::events::EventHandler<Events> {
    public:
        explicit InternalEventHandler(HydCompactGearbox& gearbox) : m_gearbox(gearbox) {}
        void handle(const EvTimerExpired&) override { m_gearbox.onShiftTimeElapsed(); }

    private:
        HydCompactGearbox& m_gearbox;
    };

    void writeOutputs(long gear) override;

    zel::datapoint::BoolDatapoint& m_shiftOutput;
    zel::events::IEventService* m_pEventService;
    InternalEventHandler m_handler;
    zel::events::MultiEventSubscription<Events> m_subscription;
};

} // namespace gearbox
} // namespace rb

#endif
