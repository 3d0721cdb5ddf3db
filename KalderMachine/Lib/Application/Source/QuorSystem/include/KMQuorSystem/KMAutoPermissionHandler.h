// KMAutoPermissionHandler: the machine permits automatic drilling only in
// the drilling mode (after EvKMModeDrilling, until EvKMModeSetup or
// EvKMModeIdle) and while DBI_AUTO_DRILLING_ENABLED is set. Without the
// machine option USE_AUTO_DRILLING it follows neither and never permits.
// Mode events and item changes arrive on the drill context's thread.
#ifndef KMQUORSYSTEM_KMAUTOPERMISSIONHANDLER_H
#define KMQUORSYSTEM_KMAUTOPERMISSIONHANDLER_H

#include <boost/mpl/vector.hpp>

#include "AutoDrilling/IAutoPermissionHandler.h"
#include "KMEvents/KMModeEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

using KMAutoPermissionModeEvents = boost::mpl::vector<km::EvKMModeSetup, km::EvKMModeDrilling, km::EvKMModeIdle>;

class KMAutoPermissionHandler : public rb::DefaultAutoPermissionHandler,
                                public zel::datapoint::IDatapointSubscriber,
                                public zel::events::EventHandler<KMAutoPermissionModeEvents> {
public:
    // Nothing is owned; a null event service throws AssertNotNullFailure.
    KMAutoPermissionHandler(bool useAutoDrilling, zel::datapoint::BoolDatapoint* autoDrillingEnabled,
                            zel::events::IEventService* eventService);
    ~KMAutoPermissionHandler() override;
    KMAutoPermissionHandler(const KMAutoPermissionHandler&) = delete;
    KMAutoPermissionHandler& operator=(const KMAutoPermissionHandler&) = delete;

    bool isAutoDrillingPermitted() override { return m_enabled && m_drillingMode; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    using EventHandler::handle;
    void handle(const km::EvKMModeSetup&) override { m_drillingMode = false; }
    void handle(const km::EvKMModeDrilling&) override { m_drillingMode = true; }
    void handle(const km::EvKMModeIdle&) override { m_drillingMode = false; }

private:
    bool m_useAutoDrilling;
    zel::datapoint::BoolDatapoint* m_pAutoDrillingEnabled;
    bool m_enabled = false;
    zel::events::IEventService* m_pEventService;
    bool m_drillingMode = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<KMAutoPermissionModeEvents> m_eventEntry;
};

#endif
