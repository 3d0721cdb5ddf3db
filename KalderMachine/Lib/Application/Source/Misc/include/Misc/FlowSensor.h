// FlowSensor: a hydraulic flow meter evaluated once per cycle (the drill
// context's RunExecuteEvent) into a flow per minute and a volume per cycle,
// both written to their items when given.
//
// Pulse mode: the counter's step (the counter taken back into ±65535) of
// the cycle, or the last accepted step when it is 10000 or more, gives
// pulses / pulses per unit x 0.25; the volume per cycle is the mean of the
// last average-length such values, and the flow its magnitude per minute.
// Analog mode: the analog value is the volume per cycle unless it jumped by
// 10.0 or more; the flow is that per minute.
//
// The average length may come from an item; a new length refills the
// buffer with the present volume per cycle. Lengths are kept within 1 and
// kMaxAverageLength (a failed check beyond). A nominal flow from its item
// (only values above 0) scales getFlowPercent.
#ifndef MISC_FLOWSENSOR_H
#define MISC_FLOWSENSOR_H

#include <cstdint>
#include <vector>

#include <boost/mpl/vector.hpp>

#include "KMEvents/IFlowSensor.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

using FlowSensorEvents = boost::mpl::vector<zel::activecxt::RunExecuteEvent>;

class FlowSensor : public IFlowSensor,
                   public zel::events::EventHandler<FlowSensorEvents>,
                   public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kMaxAverageLength = 1000;

    // Nothing is owned. The outputs and the two parameter items may be null.
    FlowSensor(zel::events::IEventService* eventService, float pulsesPerUnit, bool pulseMode,
               std::int32_t cyclePeriodMs, zel::datapoint::FloatDatapoint* analogInput,
               zel::datapoint::LongDatapoint* counterInput, zel::datapoint::FloatDatapoint* flowOutput,
               zel::datapoint::FloatDatapoint* volumeOutput, std::int32_t averageLength,
               zel::datapoint::FloatDatapoint* nominalFlowInput, zel::datapoint::LongDatapoint* averageLengthInput);
    ~FlowSensor() override;
    FlowSensor(const FlowSensor&) = delete;
    FlowSensor& operator=(const FlowSensor&) = delete;

    float getFlow() override { return m_flow; }
    float getFlowPercent() override { return m_flow * 100.0F / m_nominalFlow; }
    float getVolumePerCycle() override { return m_volumePerCycle; }
    std::size_t averageLength() const { return m_average.size(); }

    using EventHandler::handle;
    void handle(const zel::activecxt::RunExecuteEvent& event) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void pulseStep();
    void analogStep();
    // The length within 1 and kMaxAverageLength.
    static std::size_t boundedLength(std::int32_t length);

    float m_pulsesPerUnit;
    bool m_pulseMode;
    std::int32_t m_cyclePeriodMs;
    float m_cycleMinutes;
    zel::datapoint::FloatDatapoint* m_pAnalogInput;
    zel::datapoint::LongDatapoint* m_pCounterInput;
    zel::datapoint::FloatDatapoint* m_pFlowOutput;
    zel::datapoint::FloatDatapoint* m_pVolumeOutput;
    zel::datapoint::FloatDatapoint* m_pNominalFlowInput;
    zel::datapoint::LongDatapoint* m_pAverageLengthInput;
    std::vector<float> m_average;
    float m_nominalFlow = 1.0F;
    float m_flow = 0.0F;
    float m_volumePerCycle = 0.0F;
    std::int32_t m_previousCounter = 0;
    std::int32_t m_pulses = 0;
    float m_analogValue = 0.0F;
    float m_previousAnalogValue = 0.0F;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<FlowSensorEvents> m_eventEntry;
};

#endif
