// EmergencyRampDownStop: the request of the other machine functions to stop
// drilling with the emergency ramp-down (rb::drillfsm::EvStopDrillingWith-
// EmergencyRampDown, published for instance by the stinger manager) becomes
// the quick stop of the drilling, drill command 0, posted to the drill
// command broker: the same stop that an aborted sequence gives. It takes
// the event both as a handler on the drill context's event service and as
// a subscriber of the published event. Drill context thread only.
#ifndef KMQUORSYSTEM_EMERGENCYRAMPDOWNSTOP_H
#define KMQUORSYSTEM_EMERGENCYRAMPDOWNSTOP_H

#include <boost/mpl/vector.hpp>

#include "MainDrillFSM/DrillFsmEvents.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/EventHandler.h"

using EmergencyRampDownStopEvents = boost::mpl::vector<rb::drillfsm::EvStopDrillingWithEmergencyRampDown>;

class EmergencyRampDownStop : public zel::events::EventHandler<EmergencyRampDownStopEvents> {
public:
    static constexpr int kQuickStopCommand = 0;

    // Nothing is owned; neither may be null (AssertNotNullFailure).
    EmergencyRampDownStop(zel::events::IEventService* eventService, IDrillCommandBroker* drillCommandBroker);
    ~EmergencyRampDownStop() override = default;
    EmergencyRampDownStop(const EmergencyRampDownStop&) = delete;
    EmergencyRampDownStop& operator=(const EmergencyRampDownStop&) = delete;

    using EventHandler::handle;
    void handle(const rb::drillfsm::EvStopDrillingWithEmergencyRampDown& event) override;

private:
    zel::events::IEventService* m_pEventService;
    IDrillCommandBroker* m_pDrillCommandBroker;
    zel::events::EventServiceEntry<EmergencyRampDownStopEvents> m_eventEntry;
};

#endif
