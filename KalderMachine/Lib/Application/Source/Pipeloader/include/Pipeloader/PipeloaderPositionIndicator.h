// kalder::pipeloader::PipeloaderPositionIndicator: the pipe loader's
// position events for the operator, in drilling mode only (tolerance 5):
// zoom in position (at either end), swing in position (at the drill center,
// or at the plunge position with the plunge mechanism) and free from the
// crosshead. With DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE set it shows only
// the emergency-mode event. Each is reported when it changes; leaving
// drilling mode reports every active one inactive. Changes of the
// emergency-mode item go to the event log once the system is up.
#ifndef PIPELOADER_PIPELOADERPOSITIONINDICATOR_H
#define PIPELOADER_PIPELOADERPOSITIONINDICATOR_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "KMEvents/KMModeKind.h"
#include "Pipeloader/PipeloaderPosition.h"
#include "QuorSystem/IEventReport.h"
#include "QuorSystem/RBSystemEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::pipeloader {

using PipeloaderIndicatorEvents = boost::mpl::vector<rb::EvSystemUpAndRunning>;

class PipeloaderPositionIndicator : public zel::events::EventHandler<PipeloaderIndicatorEvents>,
                                    public zel::datapoint::IDatapointSubscriber {
public:
    struct EventIds {
        std::int32_t zoomInPos;
        std::int32_t swingInPos;
        std::int32_t freeFromCrosshead;
        std::int32_t emergencyMode;
        std::int32_t emergencyModeEventLog;
    };

    // Null collaborators throw AssertNotNullFailure with the member's name.
    PipeloaderPositionIndicator(zel::events::IEventService* eventService, rb::IEventReport* eventReport,
                                IPipeloaderPosition* position, const EventIds& events,
                                zel::datapoint::BoolDatapoint* emergencyMode, bool plungeMechanism);
    ~PipeloaderPositionIndicator() override;
    PipeloaderPositionIndicator(const PipeloaderPositionIndicator&) = delete;
    PipeloaderPositionIndicator& operator=(const PipeloaderPositionIndicator&) = delete;

    void update();

    using EventHandler::handle;
    void handle(const rb::EvSystemUpAndRunning&) override { m_systemUp = true; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    // Reports the indicator when its value differs from the reported one.
    void show(bool& reported, bool value, std::int32_t eventId);

    zel::events::IEventService* m_pEventService;
    rb::IEventReport* m_pEventReport;
    IPipeloaderPosition* m_pPipeloaderPosition;
    EventIds m_events;
    zel::datapoint::BoolDatapoint* m_pEmergencyModePoint;
    bool m_plungeMechanism;
    bool m_zoomInPosReported = false;
    bool m_swingInPosReported = false;
    bool m_freeFromCrossheadReported = false;
    bool m_emergencyModeReported = false;
    bool m_emergencyMode = false;
    bool m_systemUp = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
    km::KMModeKind m_mode{[this] { update(); }};
    zel::events::EventServiceEntry<km::KMModeAnnouncements> m_modeEntry;
    zel::events::EventServiceEntry<PipeloaderIndicatorEvents> m_eventEntry;
};

} // namespace kalder::pipeloader

#endif
