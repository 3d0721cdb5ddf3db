// kalder::misc::ExternalAirKey: the external air key's rule, shared by the
// air control with and without water mist. The key (EvExtAirButtonPressed)
// toggles the air while the auxiliary system runs and neither the
// emergency stop (DBI_EMERGENCY_STOP_ACTIVATED) nor the drilling forced
// output (DBI_DRI_FORCED_OUTPUT) is set; the stop of the auxiliary system,
// an emergency stop and the end of the forced output switch it off. The
// owner switches its outputs through switchAir: with the key's new state,
// and with false when the air goes off without the key. The key handles its
// events once the owner has entered it into the event service.
//
// Everything runs on the drill context's thread.
#ifndef MISC_EXTERNALAIRKEY_H
#define MISC_EXTERNALAIRKEY_H

#include <functional>

#include <boost/mpl/vector.hpp>

#include "KMEvents/KMButtonEvents.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::misc {

using ExternalAirKeyEvents = boost::mpl::vector<EvExtAirButtonPressed, rb::motorcontrol::EvAuxilarySystemStarted,
                                                rb::motorcontrol::EvAuxilarySystemStopped>;

class ExternalAirKey : public zel::events::EventHandler<ExternalAirKeyEvents>,
                       public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned; the datapoints are subscribed until the end.
    ExternalAirKey(zel::datapoint::BoolDatapoint* forcedOutput, zel::datapoint::BoolDatapoint* emergencyStop,
                   std::function<void(bool on)> switchAir);
    // Leaves the event service, so that it may end before it.
    ~ExternalAirKey() override;
    ExternalAirKey(const ExternalAirKey&) = delete;
    ExternalAirKey& operator=(const ExternalAirKey&) = delete;

    // The key's events handled from now on; not owned.
    void enter(zel::events::IEventService* eventService) { m_eventEntry.enter(eventService, this); }

    // Whether the key has the air on.
    bool isOn() const { return m_on; }

    using EventHandler::handle;
    void handle(const EvExtAirButtonPressed& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void off();

    bool m_on = false;
    bool m_auxiliarySystemRunning = false;
    bool m_forcedOutput = false;
    bool m_emergencyStop = false;
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    const std::function<void(bool on)> m_switchAir;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<ExternalAirKeyEvents> m_eventEntry;
};

} // namespace kalder::misc

#endif
