// rb::gearbox::MechGearboxForHydDrive: the mechanical two-gear gearbox
// behind a hydraulic rotation drive. A shift drives the proportional shift
// output to -1500 (gear 1) or +1500 (gear 2) and holds the auxiliary valve
// (user 2) until a gear sensor reports the gear; without a report within
// 30 s the gearbox is in fault (event 36). The gearbox follows its sensors
// also when no shift runs.
#ifndef GEARBOX_MECHGEARBOXFORHYDDRIVE_H
#define GEARBOX_MECHGEARBOXFORHYDDRIVE_H

#include <boost/mpl/vector.hpp>

#include "Gearbox/IAuxValve.h"
#include "Gearbox/MechGearboxBase.h"
#include "QuorSystem/EventFamily.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::gearbox {

class MechGearboxForHydDrive : public MechGearboxBase {
public:
    static constexpr std::int32_t kShiftOutputGear1 = -1500;
    static constexpr std::int32_t kShiftOutputGear2 = 1500;
    static constexpr std::int32_t kShiftTimeoutMs = 30000;

    RB_SHARED_TIME_EVENT(EvTimeoutTimerExpired);

    // The services must not be null (zel::assert::AssertNotNullFailure).
    MechGearboxForHydDrive(zel::datapoint::LongDatapoint& shiftOutput, zel::datapoint::BoolDatapoint& gear1Sensor,
                           zel::datapoint::BoolDatapoint& gear2Sensor, zel::datapoint::FloatDatapoint& ratio1,
                           zel::datapoint::FloatDatapoint& ratio2, zel::events::IEventService* eventService,
                           zel::time::ITimerService* timerService, IAuxValve* auxValve, IEventReport* eventReport);
    // Leaves the datapoints and the event service it registered with.
    ~MechGearboxForHydDrive() override = default;

    void shiftToGear1() override { shiftTo(kGear1, kShiftOutputGear1); }
    void shiftToGear2() override { shiftTo(kGear2, kShiftOutputGear2); }
    void stop() override;

private:
    using Events = boost::mpl::vector<EvTimeoutTimerExpired>;

    class InternalEventHandler : public zel::events::EventHandler<Events> {
    public:
        explicit InternalEventHandler(MechGearboxForHydDrive& gearbox) : m_gearbox(gearbox) {}
        void handle(const EvTimeoutTimerExpired&) override { m_gearbox.onShiftTimeout(); }

    private:
        MechGearboxForHydDrive& m_gearbox;
    };

    void shiftTo(long gear, std::int32_t output);
    // The shift output to 0 and the auxiliary valve released.
    void switchOutputOff();
    void onGearSensor(long gear, bool engaged, bool reportedBefore) override;
    void onShiftTimeout();

    zel::datapoint::LongDatapoint& m_shiftOutput;
    bool m_gear1Engaged = false;
    bool m_gear2Engaged = false;
    bool m_shifting = false;
    InternalEventHandler m_handler;
    zel::events::EventServiceEntry<Events> m_eventEntry;
};

} // namespace rb::gearbox

#endif
