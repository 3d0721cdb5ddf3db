// kalder::misc::CraneExternalControl: while the crane's own external
// control is active (DBI_INP_V_CRANE_EXTERNAL_CONTROL_ACTIVE) and the
// auxiliary hydraulic system runs, holds the auxiliary valve for the crane
// (user 19) and has the warning lamps flash (source 1); gives both up when
// external control ends or the auxiliary system stops. A crane already
// under external control when the system starts is served only after the
// input toggles.
#ifndef MISC_CRANEEXTERNALCONTROL_H
#define MISC_CRANEEXTERNALCONTROL_H

#include <boost/mpl/vector.hpp>

#include "Gearbox/IAuxValve.h"
#include "Misc/WarningLights.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::misc {

using CraneExternalControlEvents =
    boost::mpl::vector<rb::motorcontrol::EvAuxilarySystemStarted, rb::motorcontrol::EvAuxilarySystemStopped>;

class CraneExternalControl : public zel::events::EventHandler<CraneExternalControlEvents>,
                             public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr long kAuxValveUser = 19;

    // Nothing is owned. The event service is kept only to unregister.
    CraneExternalControl(zel::events::IEventService* eventService, IAuxValve* auxValve,
                         kalder::warninglights::IKMWarningLights* warningLights,
                         zel::datapoint::BoolDatapoint* externalControl);
    ~CraneExternalControl() override;
    CraneExternalControl(const CraneExternalControl&) = delete;
    CraneExternalControl& operator=(const CraneExternalControl&) = delete;

    using EventHandler::handle;
    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    IAuxValve* m_pAuxValve;
    kalder::warninglights::IKMWarningLights* m_pWarningLights;
    zel::datapoint::BoolDatapoint* m_pExternalControl;
    bool m_auxRunning = false;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<CraneExternalControlEvents> m_eventEntry;
};

} // namespace kalder::misc

#endif
