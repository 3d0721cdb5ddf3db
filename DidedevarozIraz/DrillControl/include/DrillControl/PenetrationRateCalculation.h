// rb::drillControl::PenetrationRateCalculation: how fast the drill
// advances. Once per sync cycle it differentiates the chuck point position
// (the height position, or the crosshead position while the height is not
// usable), smooths the advance and turns it into a rate in m/h and an
// advance per revolution in mm/rev, each short-term and long-term. The
// four values are published to DBI_PEN_RATE_MPERHOUR(_LONGTERM) and
// DBI_PEN_RATE_MMPERREV(_LONGTERM) every DBI_PEN_RATE_GUI_UPDATE_TIME ms.
//
// Only a movement in the feed's direction counts; everything restarts from
// 0 when a feed movement starts and while no position can be read. Rates
// are limited to 500 m/h.
//
//     rate.calculate();   // each cycle, before the hole length
#ifndef DRILLCONTROL_PENETRATIONRATECALCULATION_H
#define DRILLCONTROL_PENETRATIONRATECALCULATION_H

#include <boost/intrusive_ptr.hpp>
#include <boost/mpl/vector.hpp>

#include "DrillControl/PenetrationRateFilter.h"
#include "DrillControl/PenetrationRateMmPerRev.h"
#include "Hw/IZelStopWatch.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "MainDrillFSM/IPenetrationRateCalculation.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "PeripheralDevices/HeightPos.h"
#include "QuorSystem/EventFamily.h"
#include "Signal/ButterworthLowPass.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::drillControl {

class PenetrationRateCalculation : public IPenetrationRateCalculation, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr double kMaxRateMh = 500.0;

    RB_PLAIN_TIME_EVENT(EvTimerExpired);

    // Reports the start of a feed movement.
    class DrillFeedChecker {
    public:
        // The direction must not be null (zel::assert::AssertNotNullFailure).
        explicit DrillFeedChecker(IDrillDirection* pDrillDirection);
        bool hasFeedStarted();

    private:
        IDrillDirection* m_pDrillDirection;
        bool m_lastFeedMoving = false;
    };

    // The collaborators and items, in the order of construction. Nothing is
    // owned. The stop watch times the cycles in microseconds.
    struct Inputs {
        zel::events::IEventService* eventService = nullptr;
        zel::time::ITimerService* timerService = nullptr;
        IHeightPos* heightPos = nullptr;
        ICrossheadPos* crossheadPos = nullptr;
        IPenetrationRateMmPerRev* sensor = nullptr;
        IDrillDirection* drillDirection = nullptr;
        IZelStopWatch* stopWatch = nullptr;
        IPenetrationRateFilter* filterMh = nullptr;
        IPenetrationRateFilter* longTermFilterMh = nullptr;
        IPenetrationRateFilter* filterMmPerRev = nullptr;
        IPenetrationRateFilter* longTermFilterMmPerRev = nullptr;
        // The four published values.
        zel::datapoint::FloatDatapoint* rateMh = nullptr;
        zel::datapoint::FloatDatapoint* rateMhLongTerm = nullptr;
        zel::datapoint::FloatDatapoint* mmPerRev = nullptr;
        zel::datapoint::FloatDatapoint* mmPerRevLongTerm = nullptr;
        zel::datapoint::LongDatapoint* updateTime = nullptr;
        zel::datapoint::FloatDatapoint* positionCutoff = nullptr;
    };

    // A null collaborator or item throws zel::assert::AssertNotNullFailure
    // naming it.
    explicit PenetrationRateCalculation(const Inputs& inputs);
    ~PenetrationRateCalculation() override;
    PenetrationRateCalculation(const PenetrationRateCalculation&) = delete;
    PenetrationRateCalculation& operator=(const PenetrationRateCalculation&) = delete;

    void calculate() override;
    bool isPositionValid() override { return m_pHeightPos->isOk(); }
    double getPenetrationRate() override { return m_rateMh; }
    double getPenetrationRateLongTerm() override { return m_rateMhLongTerm; }
    double getMmPerRev() override { return m_mmPerRev; }
    double getMmPerRevLongTerm() override { return m_mmPerRevLongTerm; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    using Events = boost::mpl::vector<EvTimerExpired>;

    class InternalEventHandler : public zel::events::EventHandler<Events> {
    public:
        explicit InternalEventHandler(PenetrationRateCalculation& owner) : m_owner(owner) {}
        void handle(const EvTimerExpired&) override { m_owner.publish(); }

    private:
        PenetrationRateCalculation& m_owner;
    };

    bool readPosition();
    void reset();
    void publish();
    void applyPositionCutoff();

    zel::time::ITimerService* m_pTimerService;
    IHeightPos* m_pHeightPos;
    ICrossheadPos* m_pCrossheadPos;
    IPenetrationRateMmPerRev* m_pSensor;
    IDrillDirection* m_pDrillDirection;
    IZelStopWatch* m_pStopWatch;
    IPenetrationRateFilter* m_pFilterMh;
    IPenetrationRateFilter* m_pLongTermFilterMh;
    IPenetrationRateFilter* m_pFilterMmPerRev;
    IPenetrationRateFilter* m_pLongTermFilterMmPerRev;
    zel::datapoint::FloatDatapoint& m_rateMhDp;
    zel::datapoint::FloatDatapoint& m_rateMhLongTermDp;
    zel::datapoint::FloatDatapoint& m_mmPerRevDp;
    zel::datapoint::FloatDatapoint& m_mmPerRevLongTermDp;
    zel::datapoint::LongDatapoint& m_updateTimeDp;
    zel::datapoint::FloatDatapoint& m_positionCutoffDp;
    rigc::signal::ButterworthLowPass m_positionFilter{2};
    double m_rateMh = 0.0;
    double m_rateMhLongTerm = 0.0;
    double m_mmPerRev = 0.0;
    double m_mmPerRevLongTerm = 0.0;
    double m_currentPos = 0.0;
    double m_previousPos = 0.0;
    DrillFeedChecker m_feedChecker;
    boost::intrusive_ptr<EvTimerExpired> m_timerEvent;
    InternalEventHandler m_handler;
    zel::datapoint::FollowedDatapoints m_followed{this};
    zel::events::EventServiceEntry<Events> m_eventEntry;
};

} // namespace rb::drillControl

#endif
