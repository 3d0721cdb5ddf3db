// km::diagnostics::CollisionProtection: keeps the crosshead from running
// into the pipe loader arm. The drill conditions ask it before the feed
// moves (isFeedBlocked) or drilling starts (isStartBlocked); it answers
// from the arm position, the crosshead position and the two feed limits,
// raises the collision warning while it blocks, keeps the warning up for
// 5 s after the last block, and reports when the protection is switched
// off (the log event in every mode, the display event only while
// drilling).
//
// ReportStateFilter (the report filter the machine functions share)
// forwards an event state only when it differs from the last one
// forwarded for that id.
#ifndef KMDIAGNOSTICS_COLLISIONPROTECTION_H
#define KMDIAGNOSTICS_COLLISIONPROTECTION_H

#include <cstdint>
#include <map>

#include <boost/mpl/vector.hpp>

#include "KMEvents/KMModeKind.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "Pipeloader/PipeloaderPosition.h"
#include "QuorSystem/EventFamily.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace km::diagnostics {

class ReportStateFilter {
public:
    // The report defaults to the program's event reporting.
    explicit ReportStateFilter(rb::IEventReport* eventReport = nullptr);
    void reportState(std::int32_t eventId, bool state, const ProcessIdent& source);

private:
    rb::IEventReport* m_pEventReport;
    std::map<std::int32_t, bool> m_last;
};

class ICollisionProtection {
public:
    virtual bool isFeedBlocked(long feedCommand) = 0;
    virtual bool isStartBlocked() = 0;

protected:
    ~ICollisionProtection() = default;
};

class CollisionProtection : public ICollisionProtection, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kWarningTimeMs = 5000;
    static constexpr double kDrillCenterTolerance = 5.0;
    static constexpr double kFeedMargin = 100.0;

    RB_SHARED_TIME_EVENT(EvShowWarningTimerExpired);

    using HandledEvents = boost::mpl::vector<EvShowWarningTimerExpired>;

    class InternalEventHandler : public zel::events::EventHandler<HandledEvents> {
    public:
        explicit InternalEventHandler(CollisionProtection* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const EvShowWarningTimerExpired&) override { m_pOwner->warning(false); }

    private:
        CollisionProtection* m_pOwner;
    };

    // Nothing handed in is owned. The reports go to the program's event
    // reporting unless another report is given.
    CollisionProtection(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                        kalder::pipeloader::IPipeloaderPosition* pipeloaderPosition, ICrossheadPos* crossheadPos,
                        zel::datapoint::BoolDatapoint* emergencyModeInput, zel::datapoint::BoolDatapoint* disabledInput,
                        zel::datapoint::LongDatapoint* lowerLimitInput, zel::datapoint::LongDatapoint* upperLimitInput,
                        zel::datapoint::BoolDatapoint* directionInput, std::int32_t warningEvent,
                        std::int32_t disabledDisplayEvent, std::int32_t disabledLogEvent,
                        rb::IEventReport* eventReport = nullptr);
    ~CollisionProtection() override;
    CollisionProtection(const CollisionProtection&) = delete;
    CollisionProtection& operator=(const CollisionProtection&) = delete;

    bool isFeedBlocked(long feedCommand) override;
    bool isStartBlocked() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool crossheadBlocked(double margin) const;
    void warning(bool active);
    void restartWarning();
    void updateDisabledDisplay();

    kalder::pipeloader::IPipeloaderPosition* m_pPipeloaderPosition;
    zel::time::ITimerService* m_pTimerService;
    zel::events::IEventService* m_pEventService;
    ICrossheadPos* m_pCrossheadPos;
    zel::datapoint::BoolDatapoint* m_pEmergencyModeInput;
    zel::datapoint::BoolDatapoint* m_pDisabledInput;
    zel::datapoint::LongDatapoint* m_pLowerLimitInput;
    zel::datapoint::LongDatapoint* m_pUpperLimitInput;
    zel::datapoint::BoolDatapoint* m_pDirectionInput;
    std::int32_t m_warningEvent;
    std::int32_t m_disabledDisplayEvent;
    std::int32_t m_disabledLogEvent;
    bool m_emergencyMode = false;
    bool m_disabled = false;
    long m_lowerLimit = 0;
    long m_upperLimit = 0;
    bool m_upwards = false;
    ReportStateFilter m_reportFilter;
    km::KMModeKind m_mode{[this] { updateDisabledDisplay(); }};
    InternalEventHandler m_handler;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<km::KMModeAnnouncements> m_modeEntry;
    zel::events::EventServiceEntry<HandledEvents> m_eventEntry;
};

} // namespace km::diagnostics

#endif
