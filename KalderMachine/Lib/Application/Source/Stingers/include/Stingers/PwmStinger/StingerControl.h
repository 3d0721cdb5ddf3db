// kalder::stinger::StingerControl: lets a stinger's commands through only
// while the auxiliary system runs (from EvAuxilarySystemStarted to
// EvAuxilarySystemStopped) and no emergency stop is active
// (DBI_EMERGENCY_STOP_ACTIVATED); otherwise every command becomes 0. The
// emergency stop and the auxiliary-system stop drop the output to 0 at
// once. These zeros reach the output item even while the outputs are
// forced.
#ifndef STINGERS_PWMSTINGER_STINGERCONTROL_H
#define STINGERS_PWMSTINGER_STINGERCONTROL_H

#include <boost/mpl/vector.hpp>

#include "QuorSystem/MotorControlEvents.h"
#include "Stingers/PwmStinger/StingerForcedOutput.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::stinger {

using StingerControlEvents =
    boost::mpl::vector<rb::motorcontrol::EvAuxilarySystemStarted, rb::motorcontrol::EvAuxilarySystemStopped>;

class StingerControl : public zel::datapoint::IDatapointSubscriber,
                       public IPwmStinger,
                       public zel::events::EventHandler<StingerControlEvents> {
public:
    // Nothing is owned; a null event service throws AssertNotNullFailure.
    StingerControl(zel::datapoint::BoolDatapoint* emergencyStop, StingerForcedOutput* inner,
                   zel::events::IEventService* eventService);
    ~StingerControl() override;
    StingerControl(const StingerControl&) = delete;
    StingerControl& operator=(const StingerControl&) = delete;

    bool setOutput(int current) override;
    double getPressure() override { return m_pInner->getPressure(); }

    using EventHandler::handle;
    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    StingerForcedOutput* m_pInner;
    zel::events::IEventService* m_pEventService;
    bool m_emergency = false;
    bool m_auxSystemRunning = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<StingerControlEvents> m_eventEntry;
};

} // namespace kalder::stinger

#endif
