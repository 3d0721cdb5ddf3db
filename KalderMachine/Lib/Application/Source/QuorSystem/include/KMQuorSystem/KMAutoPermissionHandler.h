// KMAutoPermissionHandler: the machine permits automatic drilling only in
// the drilling mode (after EvKMModeDrilling, until EvKMModeSetup or
// EvKMModeIdle; the diesel modes change nothing) and while
// DBI_AUTO_DRILLING_ENABLED is set. Without the machine option
// USE_AUTO_DRILLING it follows neither and never permits.
// Mode events and item changes arrive on the drill context's thread.
#ifndef KMQUORSYSTEM_KMAUTOPERMISSIONHANDLER_H
#define KMQUORSYSTEM_KMAUTOPERMISSIONHANDLER_H

#include "AutoDrilling/IAutoPermissionHandler.h"
#include "KMEvents/KMModeKind.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class KMAutoPermissionHandler : public rb::DefaultAutoPermissionHandler, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned; a null event service throws AssertNotNullFailure.
    KMAutoPermissionHandler(bool useAutoDrilling, zel::datapoint::BoolDatapoint* autoDrillingEnabled,
                            zel::events::IEventService* eventService);
    ~KMAutoPermissionHandler() override;
    KMAutoPermissionHandler(const KMAutoPermissionHandler&) = delete;
    KMAutoPermissionHandler& operator=(const KMAutoPermissionHandler&) = delete;

    bool isAutoDrillingPermitted() override
    {
        return m_enabled && m_mode.kindWithoutDiesel() == km::KMModeKind::kDrilling;
    }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool m_useAutoDrilling;
    zel::datapoint::BoolDatapoint* m_pAutoDrillingEnabled;
    bool m_enabled = false;
    zel::events::IEventService* m_pEventService;
    km::KMModeKind m_mode;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<km::KMModeAnnouncements> m_eventEntry;
};

#endif
