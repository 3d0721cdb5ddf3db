// kalder::stinger::PressureRegulator: owns the stinger pressure valve's
// current (DBI_OUT_R_PRESSURE_CTRL_STINGERS) and the requested pressure
// item. A pressure p becomes the current of the line through
// (min pressure, min current) and (max pressure, max current), saturated at
// the max pressure and capped by the max allowed current; below the min
// pressure the valve is off (0). A ramp moves the set point by
// rate x cycle time per EvExecute and lands on the target once at most two
// steps remain. While the outputs are forced, requests only move the set
// point and a ramp ends at its next step.
//
//     PressureRegulator regulator(out, forced, minI, minP, maxI, maxP, requested, maxAllowed, events, 200.0);
//     regulator.startRamp(20.0, 80.0, 6.0);  // 1.2 bar per 200 ms cycle
#ifndef STINGERS_FSM_PRESSUREREGULATOR_H
#define STINGERS_FSM_PRESSUREREGULATOR_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Stingers/Fsm/IPressureRegulator.h"
#include "Stingers/StingerEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::stinger {

class PressureRegulator : public IPressureRegulator, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned; executionPeriodMs is the cycle of EvExecute.
    PressureRegulator(zel::datapoint::LongDatapoint* currentOutput, zel::datapoint::BoolDatapoint* forcedOutput,
                      zel::datapoint::LongDatapoint* minCurrent, zel::datapoint::FloatDatapoint* minPressure,
                      zel::datapoint::LongDatapoint* maxCurrent, zel::datapoint::FloatDatapoint* maxPressure,
                      zel::datapoint::FloatDatapoint* requestedPressureOutput,
                      zel::datapoint::LongDatapoint* maxAllowedCurrent, zel::events::IEventService* eventService,
                      double executionPeriodMs);
    ~PressureRegulator() override;
    PressureRegulator(const PressureRegulator&) = delete;
    PressureRegulator& operator=(const PressureRegulator&) = delete;

    void setPressure(double pressure) override;
    double getPressure() override { return m_setPoint; }
    bool startRamp(double from, double to, double barPerSecond) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    using ExecuteEvents = boost::mpl::vector<EvExecute>;

    class ExecuteHandler : public zel::events::EventHandler<ExecuteEvents> {
    public:
        explicit ExecuteHandler(PressureRegulator& regulator) : m_regulator(regulator) {}
        using EventHandler::handle;
        void handle(const EvExecute& event) override;

    private:
        PressureRegulator& m_regulator;
    };

    void step();
    std::int32_t computeCurrent(double pressure) const;
    void applyPressure(double pressure);

    zel::datapoint::LongDatapoint* m_pCurrentOutput;
    zel::datapoint::LongDatapoint* m_pMinCurrent;
    zel::datapoint::FloatDatapoint* m_pMinPressure;
    zel::datapoint::LongDatapoint* m_pMaxCurrent;
    zel::datapoint::FloatDatapoint* m_pMaxPressure;
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    zel::datapoint::FloatDatapoint* m_pRequestedPressureOutput;
    zel::datapoint::LongDatapoint* m_pMaxAllowedCurrent;
    zel::events::IEventService* m_pEventService;
    double m_cycleTime;
    double m_setPoint = 0.0;
    bool m_forcedOutput = false;
    std::int32_t m_minCurrent = 0;
    std::int32_t m_maxCurrent = 0;
    double m_minPressure = 0.0;
    double m_maxPressure = 1.0;
    double m_rampStep = 0.0;
    double m_rampTarget = 0.0;
    double m_maxAllowedCurrent = 0.0;
    bool m_rampRunning = false;
    ExecuteHandler m_handler;
    zel::events::EventServiceEntry<ExecuteEvents> m_eventEntry;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::stinger

#endif
