// km::diagnostics::OilLeakageFlowSensorCylinder: the oil leakage client of
// the stinger cylinders. Each cycle (sample) it takes the top stinger flow
// meter's volume; while a stinger is commanded, the movement's flow is
// summed, and once it is above the start volume
// (DBI_OIL_LEAK_STINGER_START_VOLUME) the cylinders take up (extending) or
// give back (retracting) the flow times the cylinders' factor. The
// direction is the larger magnitude of the eight stinger outputs' positive
// and negative extremes (a tie retracts). The volume stays within ±A.
#ifndef KMDIAGNOSTICS_OILLEAKAGEFLOWSENSORCYLINDER_H
#define KMDIAGNOSTICS_OILLEAKAGEFLOWSENSORCYLINDER_H

#include <cstdint>
#include <vector>

#include "Diagnostics/OilLeakage/OilLeakageClient.h"
#include "Stingers/Fsm/IPwmStingerManagerFsmData.h"
#include "Stingers/Fsm/PwmStingerManagerData.h"
#include "Stingers/Fsm/StingerInput.h"
#include "KMEvents/IFlowSensor.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace km::diagnostics {

class OilLeakageFlowSensorCylinder : public rb::diagnostics::oilLeakage::OilLeakageClient,
                                     public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned; a null flow sensor throws AssertNotNullFailure
    // ("OilLeakageFlowSensorCylinder::m_pFlowSensor").
    OilLeakageFlowSensorCylinder(const ZelString& name, IFlowSensor* flowSensor,
                                 const std::vector<zel::datapoint::LongDatapoint*>& stingerOutputs,
                                 zel::datapoint::FloatDatapoint* startVolume,
                                 zel::datapoint::BoolDatapoint* debugLogging,
                                 zel::datapoint::FloatDatapoint* flowMeter, float volumeA, float volumeB,
                                 std::int32_t logPeriod);
    ~OilLeakageFlowSensorCylinder() override;
    OilLeakageFlowSensorCylinder(const OilLeakageFlowSensorCylinder&) = delete;
    OilLeakageFlowSensorCylinder& operator=(const OilLeakageFlowSensorCylinder&) = delete;

    // Once, after the stinger manager is built: its two stinger inputs say
    // whether a stinger is commanded.
    void setStingerManager(kalder::stinger::PwmStingerManagerData* manager);
    void setStingerInputs(kalder::stinger::IStingerInput* top, kalder::stinger::IStingerInput* base);

    void reset() override { m_volume = 0.0F; }
    float getLeakage() override { return m_volume; }
    float getFilteredValue() override { return m_volume; }
    void sample() override;
    float getSensorValue() override { return m_cycleVolume; }
    std::int32_t getRawValue() override { return static_cast<std::int32_t>(m_flowRate); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    // One of the stinger manager's two lever inputs.
    class ManagerInput : public kalder::stinger::IStingerInput {
    public:
        explicit ManagerInput(bool top) : m_top(top) {}
        void setManager(kalder::stinger::IPwmStingerManagerFsmData* manager) { m_pManager = manager; }
        void update() override {}
        kalder::stinger::StingerInputState getInput() override
        {
            return m_top ? m_pManager->getTopInput() : m_pManager->getBaseInput();
        }

    private:
        bool m_top;
        kalder::stinger::IPwmStingerManagerFsmData* m_pManager = nullptr;
    };

    std::int32_t direction() const;
    bool isCommanded() const;

    IFlowSensor* m_pFlowSensor;
    std::vector<zel::datapoint::LongDatapoint*> m_stingerOutputs;
    zel::datapoint::FloatDatapoint* m_pStartVolume;
    zel::datapoint::BoolDatapoint* m_pDebugLogging;
    zel::datapoint::FloatDatapoint* m_pFlowMeter;
    ManagerInput m_managerTop{true};
    ManagerInput m_managerBase{false};
    kalder::stinger::IStingerInput* m_pTopInput = nullptr;
    kalder::stinger::IStingerInput* m_pBaseInput = nullptr;
    float m_volumeA;
    float m_extendFactor;
    float m_retractFactor;
    float m_volume = 0.0F;
    float m_startFlow = 0.0F;
    float m_startVolume = 0.0F;
    float m_cycleVolume = 0.0F;
    float m_flowRate = 0.0F;
    bool m_debugLogging = false;
    std::int32_t m_logPeriod;
    std::int32_t m_logCounter = 0;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace km::diagnostics

#endif
