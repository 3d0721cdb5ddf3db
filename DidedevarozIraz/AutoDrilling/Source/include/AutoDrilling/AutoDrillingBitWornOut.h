// rb::autoDrilling::AutoDrillingBitWornOut: while locked drilling is on,
// averages the penetration rate over DBI_AUTO_DRILL_BIT_WORNOUT_PENETRATION_
// RATE_MEAN_TIME samples (one a cycle) and publishes EvBitWornOut in every
// cycle in which the average is below DBI_AUTO_DRILL_BIT_WORNOUT_MIN_
// PENETRATION_RATE_PILOT (strictly).
//
// Until the mean time is first notified the average is the raw rate. A
// change of locked drilling presets the average with the next cycle's rate;
// a new mean time (above 0; other values are ignored) starts a new average
// preset with the previous one and, at the next cycle, with the rate.
// The items' notifications arrive on the drill context's thread, where
// execute runs too: the filter is replaced and used there only.
#ifndef AUTODRILLING_AUTODRILLINGBITWORNOUT_H
#define AUTODRILLING_AUTODRILLINGBITWORNOUT_H

#include <memory>

#include "MainDrillFSM/IPenetrationRateCalculation.h"
#include "Signal/FirFilter.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::autoDrilling {

class AutoDrillingBitWornOut : public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned; the subscriptions are withdrawn on destruction.
    AutoDrillingBitWornOut(zel::events::IEventService* eventService,
                           rb::drillControl::IPenetrationRateCalculation* penetrationRate,
                           zel::datapoint::LongDatapoint* meanTime, zel::datapoint::FloatDatapoint* minPenetrationRate,
                           zel::datapoint::BoolDatapoint* lockedDrillingOn);
    AutoDrillingBitWornOut(const AutoDrillingBitWornOut&) = delete;
    AutoDrillingBitWornOut& operator=(const AutoDrillingBitWornOut&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;
    // Once per cycle.
    void execute();

    double getFilteredPenetrationRate() const { return m_filteredPenetrationRate; }

private:
    zel::events::IEventService* m_pEventService;
    rb::drillControl::IPenetrationRateCalculation* m_pPenetrationRate;
    zel::datapoint::LongDatapoint* m_dpMeanTime;
    zel::datapoint::FloatDatapoint* m_dpMinPenetrationRate;
    zel::datapoint::BoolDatapoint* m_dpLockedDrillingOn;
    double m_minPenetrationRate = 0.0;
    double m_filteredPenetrationRate = 0.0;
    bool m_bEnabled = false;
    std::shared_ptr<rigc::signal::FirFilter> m_pFilter;
    bool m_bPresetPending = true;
    zel::datapoint::FollowedDatapoints m_followed;
};

} // namespace rb::autoDrilling

#endif
