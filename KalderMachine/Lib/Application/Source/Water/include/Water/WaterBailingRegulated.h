// kalder::water::WaterBailingRegulated: the closed-loop bailing valve. While
// active, each cycle regulates the measured flow (DBI_INP_V_BAILING_WATER_FLOW)
// to the wanted flow (DBI_WATER_WANTED_BAILING_FLOW) with a FlowRegulator:
// an error within the dead band (the larger of DBI_BAILING_REG_DEADBAND_LITERS
// and DBI_BAILING_REG_DEADBAND_PERCENT of the measured flow) holds the valve
// and resets the regulator; a result R opens with min + R (max - min) of the
// opening currents or closes likewise with the closing currents. The flow
// keys move the wanted flow by 5.
//
// Like the manual kind it drives the valve only while neither the emergency
// stop nor the forced output is set, and an emergency stop releases the load
// valve.
#ifndef WATER_WATERBAILINGREGULATED_H
#define WATER_WATERBAILINGREGULATED_H

#include <cstdint>

#include "Misc/ILoadValve.h"
#include "Water/BailingValve.h"
#include "Water/FlowRegulator.h"
#include "Water/IWaterBailing.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::water {

class WaterBailingRegulated : public IWaterBailing, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned. The sample time is the cycle time in milliseconds.
    WaterBailingRegulated(ILoadValve* loadValve, zel::datapoint::LongDatapoint* output,
                          zel::datapoint::LongDatapoint* wantedFlow, zel::datapoint::FloatDatapoint* measuredFlow,
                          zel::datapoint::LongDatapoint* minOpen, zel::datapoint::LongDatapoint* maxOpen,
                          zel::datapoint::LongDatapoint* minClose, zel::datapoint::LongDatapoint* maxClose,
                          zel::datapoint::FloatDatapoint* gainP, zel::datapoint::FloatDatapoint* gainI,
                          zel::datapoint::FloatDatapoint* gainD, zel::datapoint::FloatDatapoint* deadbandPercent,
                          zel::datapoint::FloatDatapoint* deadbandLiters, double sampleTimeMs,
                          zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* forcedOutput);
    ~WaterBailingRegulated() override;
    WaterBailingRegulated(const WaterBailingRegulated&) = delete;
    WaterBailingRegulated& operator=(const WaterBailingRegulated&) = delete;

    void execute() override;
    void setActive(bool on) override { m_active = on; }
    bool isActive() override { return m_active; }
    void openValve() override;
    void closeValve() override;
    void increaseFlow() override { m_pWantedFlow->set(m_wantedFlow + 5); }
    void decreaseFlow() override { m_pWantedFlow->set(m_wantedFlow - 5); }
    void stopValve() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // The valve current of a regulator result.
    std::int32_t currentOf(double result) const;

private:
    BailingValve m_valve;
    zel::datapoint::LongDatapoint* m_pWantedFlow;
    zel::datapoint::FloatDatapoint* m_pMeasuredFlow;
    zel::datapoint::LongDatapoint* m_pMinOpen;
    zel::datapoint::LongDatapoint* m_pMaxOpen;
    zel::datapoint::LongDatapoint* m_pMinClose;
    zel::datapoint::LongDatapoint* m_pMaxClose;
    zel::datapoint::FloatDatapoint* m_pGainP;
    zel::datapoint::FloatDatapoint* m_pGainI;
    zel::datapoint::FloatDatapoint* m_pGainD;
    zel::datapoint::FloatDatapoint* m_pDeadbandPercent;
    zel::datapoint::FloatDatapoint* m_pDeadbandLiters;
    std::int32_t m_wantedFlow = 0;
    std::int32_t m_minOpen;
    std::int32_t m_maxOpen;
    std::int32_t m_minClose;
    std::int32_t m_maxClose;
    float m_deadbandPercent = 0.0F;
    float m_deadbandLiters = 0.0F;
    FlowRegulator m_regulator;
    bool m_active = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::water

#endif
