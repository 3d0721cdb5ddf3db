// kalder::water::WaterDumpValveOilCooling: the water through the oil heat
// exchanger (DBI_OUT_R_HEAT_EXCHANGER_WATER_COOLING), one of the water
// components. While the auxiliary or the rotation system runs, each cycle
// switches it by the hotter of the thrust and drive oil temperatures: on at
// or above DBI_WATER_START_COOLING_TEMP, off below DBI_WATER_STOP_COOLING_TEMP,
// unchanged between them; with neither system running it is off. An
// emergency stop closes the valve at once and releases load-valve user 3;
// while it or the forced output (DBI_DRI_FORCED_OUTPUT) is set the valve is
// left alone, as it is until both items have been notified once.
#ifndef WATER_WATERDUMPVALVEOILCOOLING_H
#define WATER_WATERDUMPVALVEOILCOOLING_H

#include <boost/mpl/vector.hpp>

#include "Misc/ILoadValve.h"
#include "QuorSystem/MotorControlEvents.h"
#include "Water/IWaterComponent.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::water {

using OilCoolingEvents =
    boost::mpl::vector<rb::motorcontrol::EvAuxilarySystemStarted, rb::motorcontrol::EvAuxilarySystemStopped,
                       rb::motorcontrol::EvRotationSystemStarted, rb::motorcontrol::EvRotationSystemStopped>;

class WaterDumpValveOilCooling : public IWaterComponent,
                                 public zel::events::EventHandler<OilCoolingEvents>,
                                 public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr int kLoadValveUser = 3;

    // Nothing is owned.
    WaterDumpValveOilCooling(ILoadValve* loadValve, zel::events::IEventService* eventService,
                             zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* forcedOutput,
                             zel::datapoint::BoolDatapoint* output, zel::datapoint::FloatDatapoint* thrustOilTemp,
                             zel::datapoint::FloatDatapoint* driveOilTemp, zel::datapoint::FloatDatapoint* startTemp,
                             zel::datapoint::FloatDatapoint* stopTemp);
    ~WaterDumpValveOilCooling() override;
    WaterDumpValveOilCooling(const WaterDumpValveOilCooling&) = delete;
    WaterDumpValveOilCooling& operator=(const WaterDumpValveOilCooling&) = delete;

    void execute() override { setActive(isCoolingNeeded()); }
    void setActive(bool on) override;
    bool isActive() override { return m_active; }

    using EventHandler::handle;
    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;
    void handle(const rb::motorcontrol::EvRotationSystemStarted& event) override;
    void handle(const rb::motorcontrol::EvRotationSystemStopped& event) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    bool isCoolingNeeded() const;

private:
    ILoadValve* m_pLoadValve;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    zel::datapoint::BoolDatapoint* m_pOutput;
    zel::datapoint::FloatDatapoint* m_pThrustOilTemp;
    zel::datapoint::FloatDatapoint* m_pDriveOilTemp;
    zel::datapoint::FloatDatapoint* m_pStartTemp;
    zel::datapoint::FloatDatapoint* m_pStopTemp;
    bool m_emergencyStop = true;
    bool m_forcedOutput = true;
    bool m_auxSystemRunning = false;
    bool m_rotationSystemRunning = false;
    float m_thrustOilTemp = 0.0F;
    float m_driveOilTemp = 0.0F;
    float m_startTemp = 0.0F;
    float m_stopTemp = 0.0F;
    bool m_active = false;
    zel::events::EventServiceEntry<OilCoolingEvents> m_eventEntry;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::water

#endif
