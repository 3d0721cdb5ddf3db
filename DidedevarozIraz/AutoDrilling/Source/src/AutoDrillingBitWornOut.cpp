/*
 * Reports a worn bit when the averaged penetration rate falls below a minimum. Changes of the
 * three followed items set the averaging length, the limit and whether the detection is on;
 * execute then takes one rate sample per cycle and publishes EvBitWornOut. A pending flag joins
 * the two paths: it makes the next execute start the mean from the current rate.
 */
#include "AutoDrilling/AutoDrillingBitWornOut.h"

#include <vector>

#include "QuorSystem/AutoEvents.h"

namespace rb::autoDrilling {

namespace {

constexpr std::uint32_t kInitialBitWearFilterLength = 10;

} // namespace

AutoDrillingBitWornOut::AutoDrillingBitWornOut(zel::events::IEventService* eventService,
                                               rb::drillControl::IPenetrationRateCalculation* penetrationRate,
                                               zel::datapoint::LongDatapoint* meanTime,
                                               zel::datapoint::FloatDatapoint* minPenetrationRate,
                                               zel::datapoint::BoolDatapoint* lockedDrillingOn)
    : m_pEventService(eventService), m_pPenetrationRate(penetrationRate), m_dpMeanTime(meanTime),
      m_dpMinPenetrationRate(minPenetrationRate), m_dpLockedDrillingOn(lockedDrillingOn),
      m_pFilter(std::make_shared<rigc::signal::FirFilter>(kInitialBitWearFilterLength)), m_followed(this)
{
    // The items are dereferenced here, so none of the three may be null.
    m_followed.follow(*m_dpMeanTime);
    m_followed.follow(*m_dpMinPenetrationRate);
    m_followed.follow(*m_dpLockedDrillingOn);
    m_pFilter->preset(0.0);
}

void AutoDrillingBitWornOut::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_dpMeanTime) {
        const std::int32_t samples = m_dpMeanTime->get();
        // A length of 0 or less keeps the filter in use; it would otherwise divide by zero or turn
        // into a huge unsigned length.
        if (samples <= 0) {
            return;
        }
        const auto length = static_cast<std::uint32_t>(samples);
        // Equal weights that add up to 1: 20 samples get 0.05 each.
        const std::vector<double> coefficients(length, 1.0 / samples);
        const double previous = m_pFilter->lastOutput();
        m_pFilter = std::make_shared<rigc::signal::FirFilter>(coefficients, length);
        m_pFilter->preset(previous);
        m_bPresetPending = true;
    } else if (&datapoint == m_dpMinPenetrationRate) {
        m_minPenetrationRate = m_dpMinPenetrationRate->get();
    } else if (&datapoint == m_dpLockedDrillingOn) {
        m_bEnabled = m_dpLockedDrillingOn->get();
        m_bPresetPending = true;
    }
}

void AutoDrillingBitWornOut::execute()
{
    const double rate = m_pPenetrationRate->getPenetrationRate();
    if (m_bPresetPending) {
        m_pFilter->preset(rate);
        m_bPresetPending = false;
    }
    if (!m_bEnabled) {
        return;
    }
    m_filteredPenetrationRate = m_pFilter->filter(rate);
    // A rate equal to the minimum is not reported. The event is published again in each cycle that
    // stays below it.
    if (m_minPenetrationRate > m_filteredPenetrationRate) {
        m_pEventService->publish(EvBitWornOut::prototype());
    }
}

} // namespace rb::autoDrilling
