// rb::gearbox::MechGearboxForElectricDrive: the mechanical two-gear gearbox
// of an electric rotation drive. A shift switches on the target gear's
// shift valve and holds the auxiliary valve (user 2); only the sensor of the
// gear being shifted to completes it. Without a confirmation within 20 s the
// gearbox is in fault (event 36), and a late confirmation still completes
// the shift. The gear engaged at start-up is read from the sensors 3 s
// after construction.
#ifndef GEARBOX_MECHGEARBOXFORELECTRICDRIVE_H
#define GEARBOX_MECHGEARBOXFORELECTRICDRIVE_H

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

class MechGearboxForElectricDrive : public MechGearboxBase {
public:
    static constexpr std::int32_t kShiftTimeoutMs = 20000;
    static constexpr std::int32_t kInitialReadMs = 3000;

    RB_SHARED_TIME_EVENT(EvTimeoutTimerExpired);
    RB_SHARED_TIME_EVENT(EvInitializeTimerExpired);

    // The services must not be null (zel::assert::AssertNotNullFailure).
    MechGearboxForElectricDrive(zel::datapoint::BoolDatapoint& gear1Output, zel::datapoint::BoolDatapoint& gear2Output,
                                zel::datapoint::BoolDatapoint& gear1Sensor, zel::datapoint::BoolDatapoint& gear2Sensor,
                                zel::datapoint::FloatDatapoint& ratio1, zel::datapoint::FloatDatapoint& ratio2,
                                zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                                IAuxValve* auxValve, IEventReport* eventReport);
    // Leaves the datapoints and the event service it registered with.
    ~MechGearboxForElectricDrive() override = default;

    void shiftToGear1() override { shiftTo(kGear1); }
    void shiftToGear2() override { shiftTo(kGear2); }
    void stop() override;

private:
    using Events = boost::mpl::vector<EvTimeoutTimerExpired, EvInitializeTimerExpired>;

    class InternalEventHandler : public zel::events::EventHandler<Events> {
    public:
        explicit InternalEventHandler(MechGearboxForElectricDrive& gearbox) : m_gearbox(gearbox) {}
        void handle(const EvTimeoutTimerExpired&) override { m_gearbox.onShiftTimeout(); }
        void handle(const EvInitializeTimerExpired&) override { m_gearbox.onInitializeTimeElapsed(); }

    private:
        MechGearboxForElectricDrive& m_gearbox;
    };

    void shiftTo(long gear);
    void switchOutputsOff();
    // Only the sensor of the gear being shifted to completes the shift; a
    // sensor going off leaves the gear unless a shift to the other is
    // pending.
    void onGearSensor(long gear, bool engaged, bool reportedBefore) override;
    void onShiftTimeout();
    void onInitializeTimeElapsed();

    zel::datapoint::BoolDatapoint& m_gear1Output;
    zel::datapoint::BoolDatapoint& m_gear2Output;
    bool m_pendingGear1 = false;
    bool m_pendingGear2 = false;
    InternalEventHandler m_handler;
    zel::events::EventServiceEntry<Events> m_eventEntry;
};

} // namespace rb::gearbox

#endif
